#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ember {

/// Comma-separated text cut into fields. A quoted field may hold commas, line breaks and doubled quotes.
class CsvTable {
public:
    using Row = std::vector<std::string>;

    /// The first line is the header; empty lines are skipped. Throws on a quote that is never closed.
    explicit CsvTable(std::string_view text);

    const std::vector<Row>& Rows() const { return _rows; }
    /// Throws when the header has no such column, or the row ends before it.
    const std::string& Field(const Row& row, std::string_view column) const;

private:
    Row _header;
    std::vector<Row> _rows;
};

} // namespace Ember
