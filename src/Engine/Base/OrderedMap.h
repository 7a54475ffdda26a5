/*
 * Keeps the entries in a linked list, which gives the order, and finds them through a sorted index
 * from key to list iterator. Every entry has exactly one index element, so adding and removing
 * must change both containers. Lookups go through the index, while iteration and comparison use
 * the list alone.
 */
#pragma once

#include "Engine/Base/Lookup.h"

#include <initializer_list>
#include <list>
#include <map>

namespace Ember {

/// A map that is walked in insertion order. Entries keep their addresses until they are removed.
template <class Key, class Value>
class OrderedMap {
    using List = std::list<std::pair<const Key, Value>>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = typename List::value_type;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    // A key that occurs twice keeps its first place and takes its last value.
    OrderedMap(std::initializer_list<value_type> entries) { SetAll(entries); }
    // Copying member by member would leave the index with iterators into the other map's list, so
    // the entries are added anew.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the argument by value serves copy and move alike. Swapping lists keeps their
    // iterators valid, so each index still fits the list that it travels with.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    bool Contains(const Key& key) const { return _index.contains(key); }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    /// Throws, with the key in the text, when there is no such entry.
    Value& At(const Key& key) { return ValueAt(_index, key, "the map")->second; }
    const Value& At(const Key& key) const { return ValueAt(_index, key, "the map")->second; }

    /// Adds the entry unless the key is taken, and tells which.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    /// Adds the entry, or replaces the value where it stands.
    Value& Set(const Key& key, Value value) {
        // Replacing assigns to the value in place, so the entry keeps both its position and its
        // address.
        Value* existing = Find(key);
        return existing ? (*existing = std::move(value)) : Append(key, std::move(value));
    }

    Value& GetOrAdd(const Key& key) {
        Value* existing = Find(key);
        // A new value is built from no arguments, so numbers start at zero.
        return existing ? *existing : Append(key);
    }

    bool Remove(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end())
            return false;
        // Copied out first, because erasing the index element invalidates found.
        const iterator entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    void Clear() { *this = OrderedMap(); }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Order counts: the same entries added in a different order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    template <class... Args>
    Value& Append(const Key& key, Args&&... args) {
        // Builds key and value inside the list node, so GetOrAdd also works for a Value that can
        // be neither copied nor moved.
        _entries.emplace_back(std::piecewise_construct, std::tie(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, std::prev(_entries.end()));
        return _entries.back().second;
    }

    template <class Entries>
    void SetAll(const Entries& entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    List _entries;
    std::map<Key, iterator> _index;
};

} // namespace Ember
