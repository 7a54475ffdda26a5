#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Ember {

class HttpTransferState;

/// Carries all transfers of one client, so that no name look-up or handshake ever costs the game a frame.
class HttpTransferThread {
public:
    HttpTransferThread();
    /// Cancels what is under way and returns at once.
    ~HttpTransferThread();
    HttpTransferThread(const HttpTransferThread&) = delete;
    HttpTransferThread& operator=(const HttpTransferThread&) = delete;

    void Add(std::shared_ptr<HttpTransferState> transfer);

private:
    void Run(const std::stop_token& stop);
    std::vector<std::shared_ptr<HttpTransferState>> TakeAdded();

    void* _multi;
    std::mutex _mutex;
    std::vector<std::shared_ptr<HttpTransferState>> _added;
    std::jthread _thread;
};

} // namespace Ember
