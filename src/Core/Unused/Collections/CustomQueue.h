#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace Ember {

/// A queue that can be jumped. Reading an empty queue gives an empty T.
template <class T>
class CustomQueue {
public:
    void Enqueue(T item) { _list.push_back(std::move(item)); }
    void EnqueueToFront(T item) { _list.push_front(std::move(item)); }

    T Dequeue() {
        if (_list.empty()) {
            return T{};
        }
        T item = std::move(_list.front());
        _list.pop_front();
        return item;
    }

    T Peek() const { return _list.empty() ? T{} : _list.front(); }
    void Clear() { _list.clear(); }
    std::size_t Count() const { return _list.size(); }

private:
    std::deque<T> _list;
};

} // namespace Ember
