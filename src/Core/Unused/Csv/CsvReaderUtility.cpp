/*
 * Cleans CSV text for its readers: fields lose the blanks around them, and flags are read
 * strictly, so an empty or unknown word throws.
 */
#include "Core/Unused/Csv/CsvReaderUtility.h"

namespace Ember::CsvReaderUtility {

std::string Trimmed(std::string_view field) {
    constexpr std::string_view Blanks = " \t";
    const auto first = field.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // For "  ab " the first is 2 and the last 3, so 3 - 2 + 1 = 2 characters are kept.
    return std::string(field.substr(first, field.find_last_not_of(Blanks) - first + 1));
}

bool ParseFlag(std::string_view field) {
    const std::string word = Trimmed(field);
    if (word == "1" || SameKeyInAnyCase(word, "true"))
        return true;
    if (word == "0" || SameKeyInAnyCase(word, "false"))
        return false;
    throw std::invalid_argument("The CSV field \"" + word + "\" is not a flag");
}

std::vector<CsvTable::Row> ReadFilledRows(std::string_view text) {
    const CsvTable table(text);
    std::vector<CsvTable::Row> rows;
    for (const CsvTable::Row& line : table.Rows()) {
        CsvTable::Row row;
        for (const std::string& field : line) {
            // Empty fields are dropped and later ones move left: "a,,b" gives two fields, so an
            // index here is not a column number.
            if (std::string trimmed = Trimmed(field); !trimmed.empty())
                row.push_back(std::move(trimmed));
        }
        if (!row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Ember::CsvReaderUtility
