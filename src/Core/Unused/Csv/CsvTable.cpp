/*
 * Parses in one pass: the constructor hands a shrinking view of the text to helpers that remove
 * what they read from its front. The first line that is not empty becomes the header, which Field
 * later searches to turn a column name into a row index.
 */
#include "Core/Unused/Csv/CsvTable.h"

#include <algorithm>
#include <stdexcept>

namespace Ember {
namespace {

bool Skip(std::string_view& text, char expected) {
    const bool found = text.starts_with(expected);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeField(std::string_view& text) {
    std::string field;
    // Each round reads one quoted stretch. A quote directly after the closing one is kept and also
    // opens the next round, so "a""b" gives a"b.
    while (Skip(text, '"')) {
        field += TakeUntil(text, "\"");
        if (!Skip(text, '"'))
            throw std::invalid_argument("A quoted CSV field is never closed");
        if (text.starts_with('"'))
            field += '"';
    }
    return field += TakeUntil(text, ",\r\n");
}

} // namespace

CsvTable::CsvTable(std::string_view text) {
    while (!text.empty()) {
        if (Skip(text, '\r') || Skip(text, '\n'))
            continue;
        // A line that is read yields at least one field, so an empty header means that no line
        // came before.
        Row& row = _header.empty() ? _header : _rows.emplace_back();
        do
            row.push_back(TakeField(text));
        while (Skip(text, ','));
    }
}

const std::string& CsvTable::Field(const Row& row, std::string_view column) const {
    const auto index = static_cast<std::size_t>(std::ranges::find(_header, column) - _header.begin());
    // A name that is not found gives the header's size as index, so it fails here together with a
    // row that is too short.
    if (index >= std::min(_header.size(), row.size()))
        throw std::out_of_range("The CSV line has no field " + std::string(column));
    return row[index];
}

} // namespace Ember
