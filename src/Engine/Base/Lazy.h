#pragma once

#include <functional>
#include <stdexcept>

namespace Ember {

/// A dependency that is fetched at each use: it closes a cycle, or names a service that is constructed later.
template <class T>
class Lazy {
public:
    Lazy() = default;
    Lazy(T& object) : _find([&object] { return &object; }) {}
    /// `find` gives null for as long as the object does not exist.
    explicit Lazy(std::function<T*()> find) : _find(std::move(find)) {}

    T* Find() const { return _find ? _find() : nullptr; }
    explicit operator bool() const { return Find() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Find();
        if (!object)
            throw std::logic_error("A service was used before it was constructed");
        return *object;
    }

private:
    std::function<T*()> _find;
};

} // namespace Ember
