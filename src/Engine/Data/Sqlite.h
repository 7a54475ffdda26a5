#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Ember {

/// One connection to an SQLite file. Failures are std::runtime_error. Use it from one thread at a time.
class SqliteDatabase {
public:
    /// A row's columns as text; NULL reads as "".
    using Row = std::vector<std::string>;

    /// Creates the file when it is missing.
    explicit SqliteDatabase(const std::filesystem::path& path);

    /// Runs one statement and returns its rows. The texts are bound to its parameters in order of appearance.
    std::vector<Row> Execute(std::string_view sql, std::initializer_list<std::string_view> parameters = {});

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Ember
