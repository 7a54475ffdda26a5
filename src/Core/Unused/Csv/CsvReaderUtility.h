#pragma once

#include "Core/Unused/Csv/CsvTable.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Data/Json.h"

#include <functional>

// Reads CSV text into described records: each member takes the column of its name. A missing column, a field that does
// not convert or a key that occurs twice fails the whole read.
namespace Ember::CsvReaderUtility {

std::string Trimmed(std::string_view field);
bool ParseFlag(std::string_view field);
/// The data lines without their blank fields, trimmed. A line with nothing left is dropped.
std::vector<CsvTable::Row> ReadFilledRows(std::string_view text);

template <class Key, class Value>
void AddOnce(OrderedMap<Key, Value>& map, const Key& key, Value value) {
    if (!map.TryAdd(key, std::move(value)))
        throw std::invalid_argument("Two CSV lines have the same key");
}

template <class T>
T ReadRecord(const CsvTable& table, const CsvTable::Row& row) {
    T record{};
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&]<class Member>(Member) {
        const std::string& field = table.Field(row, Member::name);
        auto& value = record.*Member::pointer;
        using Value = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>)
            value = field;
        else if constexpr (std::is_same_v<Value, bool>)
            value = ParseFlag(field);
        else
            value = JsonAs<Value>(Trimmed(field));
    });
    return record;
}

/// The first data line.
template <class T>
T ReadFile(std::string_view text) {
    const CsvTable table(text);
    if (table.Rows().empty())
        throw std::invalid_argument("The CSV text has no data line");
    return ReadRecord<T>(table, table.Rows().front());
}

template <class T>
std::vector<T> ReadFileToList(std::string_view text) {
    const CsvTable table(text);
    std::vector<T> records;
    for (const CsvTable::Row& row : table.Rows())
        records.push_back(ReadRecord<T>(table, row));
    return records;
}

template <class Key, class T>
OrderedMap<Key, T> ReadFileToDictionary(std::string_view text, const std::function<Key(const T&)>& keyOf) {
    OrderedMap<Key, T> records;
    for (const T& record : ReadFileToList<T>(text))
        AddOnce(records, keyOf(record), record);
    return records;
}

template <class Key, class Value>
OrderedMap<Key, Value> ReadStringToDictionary(std::string_view text,
                                              const std::function<Key(const CsvTable::Row&)>& keyOf,
                                              const std::function<Value(const CsvTable::Row&)>& valueOf) {
    OrderedMap<Key, Value> values;
    for (const CsvTable::Row& row : ReadFilledRows(text))
        AddOnce(values, keyOf(row), valueOf(row));
    return values;
}

} // namespace Ember::CsvReaderUtility
