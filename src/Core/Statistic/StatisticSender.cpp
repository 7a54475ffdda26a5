/*
 * Moves statistic records from the calling threads through a stored queue to the server. Execute
 * only appends to _handedIn under the mutex; the sender thread runs LoopSend, which takes that
 * list over, writes it to the database and posts from _unsent. A row is removed after a successful
 * post, so what one run leaves stored is loaded by the next.
 */
#include "Core/Statistic/StatisticSender.h"

#include "Core/Statistic/StatisticChannel.h"
#include "Core/Utils/MD5.h"
#include "Engine/Base/SignalStack.h"

#include <condition_variable>
#include <span>
#include <utility>

namespace Ember {
namespace {

constexpr int CyclesBeforeRetry = 5;

/// False when it was told to stop.
bool Sleep(std::chrono::milliseconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is constantly false, so a spurious wake-up does not end the wait; only the
    // timeout or a stop request does.
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

} // namespace

StatisticSender::StatisticSender(std::unique_ptr<IStatisticDatabase> database, StatisticChannel& channel,
                                 Options options, const EngineLogger& logger)
    : _database(std::move(database)),
      _channel(channel),
      _options(std::move(options)),
      _logger(logger),
      _internetAvailable(_options.IsOnline()),
      _thread([this](const std::stop_token& stop) {
          const SignalStack stack; // so that the log survives an overflow of this thread's stack
          LoopSend(stop);
      }) {}

void StatisticSender::Execute(std::string type, std::string body) {
    const std::scoped_lock lock(_mutex);
    // IsOnline runs while _mutex is held, so it must not call Execute itself: that would lock the
    // same mutex twice.
    _internetAvailable = _options.IsOnline();
    _handedIn.push_back({std::move(type), std::move(body)});
}

// Bypasses the queue: nothing is stored here, and this class does not retry the post.
Task<bool> StatisticSender::SendDeleteEventToServer(std::string name, std::string body) {
    return _channel.SendOnce(std::move(name), std::move(body));
}

void StatisticSender::SetActive(bool active) {
    _channel.SetActive(active);
}

void StatisticSender::LoopSend(const std::stop_token& stop) {
    _unsent = _database->GetAllRows();
    _logger.Log("Events count from db: {}", _unsent.size());
    while (Sleep(_options.Cycle, stop)) {
        const bool isOnline = _internetAvailable;
        StoreHandedIn();
        if (isOnline)
            SendPass(stop);
        RestoreIfLost();
    }
    // Records handed in since the last cycle still reach the database before the thread ends.
    StoreHandedIn();
    RestoreIfLost();
}

void StatisticSender::StoreHandedIn() {
    std::vector<PendingStatistic> records;
    {
        const std::scoped_lock lock(_mutex);
        // The swap keeps the lock short, so callers of Execute do not wait for hashing or database
        // work.
        records.swap(_handedIn);
    }
    // Marks where the new records begin. With 3 unsent and 2 handed in, first is 3 and only
    // entries 3 and 4 are written.
    const std::size_t first = _unsent.size();
    for (PendingStatistic& record : records) {
        try {
            record.Hash = MD5::CreateMD5(record.Data);
            _unsent.push_back(std::move(record));
        } catch (const std::exception& error) {
            _logger.LogWarn("Statistic loop add to database error: {}", error.what());
        }
    }
    try {
        if (!_database->AddAllToDatabase(std::span(_unsent).subspan(first)))
            _mustRestore = true;
    } catch (const std::exception& error) {
        _logger.LogWarn("Statistic loop add to database error: {}", error.what());
    }
}

// Waits until the pass is over, when every record that is not sent yet is in the list again.
void StatisticSender::RestoreIfLost() {
    try {
        if (_mustRestore)
            _mustRestore = !_database->AddMissingToDatabase(_unsent);
    } catch (const std::exception& error) {
        _logger.LogWarn("Statistic loop add to database error: {}", error.what());
    }
}

void StatisticSender::SendPass(const std::stop_token& stop) {
    std::vector<PendingStatistic> kept;
    // Emptying _unsent first lets StoreHandedIn append new arrivals to it without disturbing this
    // loop.
    for (PendingStatistic& record : std::exchange(_unsent, {})) {
        // A pass over a slow server is long. What arrives meanwhile is made safe now, and sent in the next one.
        StoreHandedIn();
        if (stop.stop_requested() || !TrySend(record, stop))
            kept.push_back(std::move(record));
    }
    // Older records go back in front: if A and B were unsent, only A was accepted and C arrived
    // meanwhile, the list becomes B, C.
    _unsent.insert(_unsent.begin(), std::move_iterator(kept.begin()), std::move_iterator(kept.end()));
}

bool StatisticSender::TrySend(PendingStatistic& record, const std::stop_token& stop) {
    // A refused post sets 5, the next five passes count down to 0, and the sixth posts again.
    // Offline cycles run no pass and so do not count.
    if (record.DelayToTryAgain > 0) {
        --record.DelayToTryAgain;
        return false;
    }
    try {
        if (_channel.SendRequest(record.Type, _channel.Counted(record.Data), stop).Success) {
            _database->RemoveRowByHash(record.Hash);
            return true;
        }
        record.DelayToTryAgain = CyclesBeforeRetry;
    } catch (const std::exception& error) {
        _logger.LogWarn("Statistic loop send error: {}", error.what());
    }
    return false;
}

} // namespace Ember
