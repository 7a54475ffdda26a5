/*
 * Keeps entries in a deque of optionals and finds a key by comparing it with each filled slot in
 * turn, so a lookup costs time in line with the number of slots. Removing empties a slot and notes
 * its index in a stack of free ones, from which the next new key is served. Iterators hold the map
 * and an index rather than an address, which is why they outlast changes made during a walk.
 */
#pragma once

#include "Engine/Base/Lookup.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace Ember {

/// A small map that is walked by slot, where a new entry takes the most recently freed one. Entries never move, and
/// may be added and removed during a walk.
template <class Key, class Value>
class SlotMap {
public:
    using value_type = std::pair<const Key, Value>;

    template <class Map, class Entry>
    class Iterator {
    public:
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Map& map) : _map(&map) { SkipFreeSlots(); }

        Entry& operator*() const { return *_map->_slots[_slot]; }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_slot;
            SkipFreeSlots();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator&) const = default;

    private:
        void SkipFreeSlots() {
            // An entry added during a walk into a slot before this one is not met by that walk.
            while (_slot < _map->_slots.size() && !_map->_slots[_slot])
                ++_slot;
            // Every finished walk turns into the default iterator, map and index alike, so that
            // the defaulted comparison finds it equal to end().
            if (_slot >= _map->_slots.size())
                *this = Iterator();
        }

        Map* _map = nullptr; // null at the end
        std::size_t _slot = 0;
    };
    using iterator = Iterator<SlotMap, value_type>;
    using const_iterator = Iterator<const SlotMap, const value_type>;

    bool Contains(const Key& key) const { return SlotOf(key) < _slots.size(); }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const std::size_t slot = SlotOf(key);
        return slot < _slots.size() ? &_slots[slot]->second : nullptr;
    }

    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (!value)
            ThrowMissingKey(key);
        return *value;
    }

    /// Adds the entry, or replaces the value where it stands.
    Value& Set(const Key& key, Value value) {
        // Assigning in place keeps the slot and the address, so pointers from Find stay good.
        if (Value* existing = Find(key))
            return *existing = std::move(value);
        if (_freeSlots.empty())
            return _slots.emplace_back(std::in_place, key, std::move(value))->second;
        // With slots 0, 1 and 2 filled, removing 0 and then 1 leaves the stack {0, 1}: the next
        // new key takes slot 1, the one after it slot 0.
        const std::size_t slot = _freeSlots.back();
        _freeSlots.pop_back();
        return _slots[slot].emplace(key, std::move(value)).second;
    }

    bool Remove(const Key& key) {
        const std::size_t slot = SlotOf(key);
        if (slot == _slots.size())
            return false;
        // The key may be the entry's own, since it is not read after this. The slot stays in the
        // deque, so other indices hold.
        _slots[slot].reset();
        _freeSlots.push_back(slot);
        return true;
    }

    void Clear() {
        _slots.clear();
        _freeSlots.clear();
    }

    bool empty() const { return size() == 0; }
    std::size_t size() const { return _slots.size() - _freeSlots.size(); }
    iterator begin() { return iterator(*this); }
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(*this); }
    const_iterator end() const { return {}; }

private:
    std::size_t SlotOf(const Key& key) const {
        // A missing key gives _slots.size(), which the callers test for. Free slots must be passed
        // over before their key is read.
        const auto found = std::ranges::find_if(_slots, [&](const auto& slot) { return slot && slot->first == key; });
        return static_cast<std::size_t>(found - _slots.begin());
    }

    std::deque<std::optional<value_type>> _slots;
    std::vector<std::size_t> _freeSlots;
};

} // namespace Ember
