#include "Core/Statistic/SqLiteController.h"

#include "Engine/Base/Log.h"
#include "Engine/Data/Sqlite.h"

#include <stdexcept>

namespace Ember {
namespace {

/// Throws for a file that is damaged or holds some other table of that name.
std::unique_ptr<SqliteDatabase> OpenQueue(const std::filesystem::path& file) {
    auto database = std::make_unique<SqliteDatabase>(file);
    database->Execute("PRAGMA journal_mode = OFF");
    if (const std::string verdict = database->Execute("PRAGMA quick_check(1)").at(0).at(0); verdict != "ok")
        throw std::runtime_error(verdict);
    database->Execute("CREATE TABLE IF NOT EXISTS userTable "
                      "(id INTEGER PRIMARY KEY AUTOINCREMENT, eventType TEXT, eventData TEXT, eventHash TEXT)");
    database->Execute("SELECT id, eventType, eventData, eventHash FROM userTable LIMIT 1");
    return database;
}

} // namespace

SqLiteController::SqLiteController(const std::filesystem::path& file) {
    try {
        _connection = OpenQueue(file);
        return;
    } catch (const std::exception& error) {
        Log::Warning("The statistics queue is damaged and is made anew: {}", error.what());
    }
    try {
        std::filesystem::remove(file);
        _connection = OpenQueue(file);
    } catch (const std::exception& error) {
        Log::Warning("The statistics queue cannot be made, so records are sent from memory: {}", error.what());
    }
}

SqLiteController::~SqLiteController() = default;

bool SqLiteController::Insert(const PendingStatistic& record) {
    if (!_connection || record.Type.empty() || record.Data.empty())
        return false;
    try {
        _connection->Execute(
            "INSERT INTO userTable(eventType, eventData, eventHash) VALUES(@eventType, @eventData, @eventHash)",
            {record.Type, record.Data, record.Hash});
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

bool SqLiteController::AddToDatabase(const PendingStatistic& record) {
    const std::scoped_lock lock(_mutex);
    return Insert(record);
}

void SqLiteController::AddAllToDatabase(std::span<const PendingStatistic> records) {
    const std::scoped_lock lock(_mutex);
    if (!_connection || records.empty())
        return;
    try {
        _connection->Execute("BEGIN");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return;
    }
    for (const PendingStatistic& record : records)
        Insert(record);
    try {
        _connection->Execute("COMMIT");
    } catch (const std::exception& error) {
        // The records are still in the sender's memory; only their copy on disk is lost.
        Log::Error("{}", error.what());
        try {
            _connection->Execute("ROLLBACK");
        } catch (const std::exception& stillOpen) {
            Log::Error("{}", stillOpen.what());
        }
    }
}

std::vector<PendingStatistic> SqLiteController::GetAllRows() {
    std::vector<PendingStatistic> records;
    try {
        const std::scoped_lock lock(_mutex);
        if (_connection)
            for (auto& row : _connection->Execute("SELECT eventType, eventData, eventHash FROM userTable ORDER BY id"))
                records.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return records;
}

void SqLiteController::RemoveRowByHash(const std::string& hash) {
    const std::scoped_lock lock(_mutex);
    if (_connection)
        _connection->Execute("DELETE FROM userTable WHERE eventHash = @eventHash", {hash});
}

std::string SqLiteController::GetAllEventTypesFromDatabase() {
    try {
        const std::scoped_lock lock(_mutex);
        return _connection ? _connection->Execute("SELECT group_concat(eventType) FROM userTable").at(0).at(0) : "";
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        return {};
    }
}

void SqLiteController::Disconnect() {
    const std::scoped_lock lock(_mutex);
    _connection.reset();
}

} // namespace Ember
