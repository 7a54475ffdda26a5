/*
 * Runs SQL over one owned connection: a statement is prepared, bound, stepped to its end and
 * finalized within a single call. Any unexpected result code goes to Fail, which copies the
 * connection's latest error message before unwinding finalizes the statement.
 */
#include "Engine/Data/Sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Ember {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // lets Fail read its message and still gets it closed.
    _connection.reset(connection);
    if (result != SQLITE_OK)
        Fail();
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Execute(std::string_view sql,
                                                         std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a view need not end in a null byte. Only the first statement in
    // the text is compiled.
    if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK)
        Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const std::string_view text : parameters) {
        const char* bytes = text.empty() ? "" : text.data(); // a null pointer would bind NULL
        // Parameters count from 1. SQLITE_STATIC makes no copy, so the texts must outlive the
        // statement, which ends with this call. Surplus texts are an error; parameters without a
        // text stay NULL.
        if (sqlite3_bind_text64(statement, ++position, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
            Fail();
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back(static_cast<std::size_t>(sqlite3_column_count(statement)));
        int column = 0;
        for (std::string& cell : row) {
            // The text is fetched before its size, since fetching may convert the value: the
            // integer 42 arrives as "42" with 2 bytes.
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column)))
                cell.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
            ++column;
        }
    }
    if (result != SQLITE_DONE)
        Fail();
    return rows;
}

void SqliteDatabase::Fail() const {
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace Ember
