#pragma once

#include "Core/Statistic/SqLiteController.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/Task.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Ember {

class StatisticChannel;

/// Keeps every record in the queue file until the server has accepted it, and posts them from a thread of its own.
class StatisticSender {
public:
    struct Options {
        std::function<bool()> IsOnline; // called on whichever thread hands a record in
        std::chrono::milliseconds Cycle = std::chrono::seconds(1);
    };

    StatisticSender(std::unique_ptr<IStatisticDatabase> database, StatisticChannel& channel, Options options,
                    const EngineLogger& logger);
    /// Aborts the post in flight and stores what was handed in.
    ~StatisticSender() = default;

    /// Queues a record and returns at once. Any thread.
    void Execute(std::string type, std::string body);

    Task<bool> SendDeleteEventToServer(std::string name, std::string body);
    void SetActive(bool active);
    std::string GetAllEventTypesFromDatabase() { return _database->GetAllEventTypesFromDatabase(); }
    void Disconnect() { _database->Disconnect(); }

private:
    void LoopSend(const std::stop_token& stop);
    void StoreHandedIn();
    /// Hands the unsent records in again when a failed write of the queue may have cost some of their rows.
    void RestoreIfLost();
    void SendPass(const std::stop_token& stop);
    bool TrySend(PendingStatistic& record, const std::stop_token& stop);

    const std::unique_ptr<IStatisticDatabase> _database;
    StatisticChannel& _channel;
    const Options _options;
    TypedLogger<StatisticSender> _logger;

    std::mutex _mutex;
    std::vector<PendingStatistic> _handedIn;
    // As it was when the last record was handed in; the heartbeat record keeps it fresh.
    std::atomic<bool> _internetAvailable;

    std::vector<PendingStatistic> _unsent; // the thread's own
    bool _mustRestore = false;             // the thread's own
    std::jthread _thread;
};

} // namespace Ember
