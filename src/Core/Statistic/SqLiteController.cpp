#include "Core/Statistic/SqLiteController.h"

#include "Engine/Base/Log.h"
#include "Engine/Data/Sqlite.h"

#include <set>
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

/// The queue in the file, made anew when the file is damaged; null when even that fails.
std::unique_ptr<SqliteDatabase> OpenOrMakeAnew(const std::filesystem::path& file) {
    try {
        return OpenQueue(file);
    } catch (const std::exception& error) {
        Log::Warning("The statistics queue is damaged and is made anew: {}", error.what());
    }
    try {
        std::filesystem::remove(file);
        return OpenQueue(file);
    } catch (const std::exception& error) {
        Log::Warning("The statistics queue cannot be made, so records are sent from memory: {}", error.what());
    }
    return nullptr;
}

} // namespace

SqLiteController::SqLiteController(const std::filesystem::path& file)
    : _file(file), _connection(OpenOrMakeAnew(file)) {}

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

bool SqLiteController::AddAllToDatabase(std::span<const PendingStatistic> records) {
    const std::scoped_lock lock(_mutex);
    return StoreAll(records);
}

bool SqLiteController::AddMissingToDatabase(std::span<const PendingStatistic> records) {
    const std::scoped_lock lock(_mutex);
    if (!_connection)
        return true;
    std::set<std::string> stored;
    try {
        for (auto& row : _connection->Execute("SELECT eventHash FROM userTable"))
            stored.insert(std::move(row[0]));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
    std::vector<PendingStatistic> missing;
    for (const PendingStatistic& record : records)
        if (stored.insert(record.Hash).second)
            missing.push_back(record);
    return StoreAll(missing);
}

bool SqLiteController::StoreAll(std::span<const PendingStatistic> records) {
    if (!_connection || records.empty())
        return true;
    bool isWhole = true;
    try {
        _connection->Execute("BEGIN");
        for (const PendingStatistic& record : records) {
            if (record.Type.empty() || record.Data.empty())
                continue; // stored by nobody, and no failure
            isWhole = Insert(record) && isWhole;
        }
        _connection->Execute("COMMIT");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        isWhole = false;
    }
    if (isWhole)
        return true;
    // A rollback needs the journal that the queue does without: what the failed write left is found out by opening
    // the file again, which also ends the transaction.
    _connection.reset();
    _connection = OpenOrMakeAnew(_file);
    return false;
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
