#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Ember {

class SqliteDatabase;

/// A statistic record that the server has not accepted yet.
struct PendingStatistic {
    std::string Type; // the record's server name
    std::string Data;
    std::string Hash{};
    int DelayToTryAgain = 0; // online cycles to sit out
};

/// Where unsent statistic records outlive the process. Callable from any thread.
class IStatisticDatabase {
public:
    virtual ~IStatisticDatabase() = default;

    /// False when nothing was stored.
    virtual bool AddToDatabase(const PendingStatistic& record) = 0;
    /// Stores each record as AddToDatabase does, in one write where the store can make it one. False when the write
    /// failed and may have cost rows stored before: the caller then hands in again what it still holds.
    virtual bool AddAllToDatabase(std::span<const PendingStatistic> records) {
        for (const PendingStatistic& record : records)
            AddToDatabase(record);
        return true;
    }
    /// Stores those of the records whose hash no row has yet; false as for AddAllToDatabase.
    virtual bool AddMissingToDatabase(std::span<const PendingStatistic> records) = 0;
    /// Oldest first.
    virtual std::vector<PendingStatistic> GetAllRows() = 0;
    /// Throws when it fails.
    virtual void RemoveRowByHash(const std::string& hash) = 0;
    /// The types of all rows, joined by ",".
    virtual std::string GetAllEventTypesFromDatabase() = 0;
    virtual void Disconnect() = 0;
};

/// The queue file. It has no journal, so a kill inside a write may damage it: a damaged file is replaced by an empty
/// one, and when even that fails the queue stores nothing.
class SqLiteController final : public IStatisticDatabase {
public:
    explicit SqLiteController(const std::filesystem::path& file);
    ~SqLiteController() override;

    bool AddToDatabase(const PendingStatistic& record) override;
    /// One transaction, so that a long list costs the disk one flush and not one for each row. Without a journal a
    /// failed transaction cannot be rolled back, so the file is then opened again, and made anew when it is damaged.
    bool AddAllToDatabase(std::span<const PendingStatistic> records) override;
    bool AddMissingToDatabase(std::span<const PendingStatistic> records) override;
    std::vector<PendingStatistic> GetAllRows() override;
    void RemoveRowByHash(const std::string& hash) override;
    std::string GetAllEventTypesFromDatabase() override;
    void Disconnect() override;

private:
    bool Insert(const PendingStatistic& record);
    bool StoreAll(std::span<const PendingStatistic> records);

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::unique_ptr<SqliteDatabase> _connection; // null when there is no usable file
};

} // namespace Ember
