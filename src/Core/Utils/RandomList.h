#pragma once

#include "Core/Extensions/ListExtensions.h"

namespace Ember {

/// Draws every element of a list once, in random order, and then starts over with the list as it is by then.
template <class T>
class RandomList {
public:
    /// The list must outlive this.
    RandomList(const std::vector<T>& source, Random& seed) : _originalList(source), _random(seed.NextBits()) {
        Refill();
    }
    RandomList(std::vector<T>&&, Random&) = delete;

    /// Throws when the list is empty.
    T GetRandomElement() {
        if (_shuffledList.empty())
            Refill();
        if (_shuffledList.empty())
            throw std::out_of_range("There is nothing to draw");
        const auto drawn = _shuffledList.begin() + _random.Range(0, static_cast<int>(_shuffledList.size()));
        T element = std::move(*drawn);
        _shuffledList.erase(drawn);
        return element;
    }

    void ShuffleList() { ListExtensions::Shuffle(_shuffledList, _random); }
    const T& GetItem(std::size_t index) const { return _originalList.at(index); }

    /// -1 for an element that the list does not have.
    int IndexOf(const T& element) const {
        const auto found = std::ranges::find(_originalList, element);
        return found != _originalList.end() ? static_cast<int>(found - _originalList.begin()) : -1;
    }

private:
    void Refill() {
        _shuffledList = _originalList;
        ShuffleList();
    }

    const std::vector<T>& _originalList;
    std::vector<T> _shuffledList;
    Random _random;
};

} // namespace Ember
