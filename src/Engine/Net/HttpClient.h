#pragma once

#include "Engine/Base/Task.h"
#include "Engine/Net/HttpMessages.h"

#include <memory>
#include <mutex>
#include <stop_token>

namespace Ember {

class HttpTransfer;
class HttpTransferThread;
class Scheduler;

/// HTTP and verified HTTPS. Any status is an answer; a request that gets none fails with `HttpError`.
class HttpClient {
public:
    explicit HttpClient(Scheduler& scheduler);
    /// Aborts every request under way, without waiting for the network.
    ~HttpClient();

    /// For a caller that follows the progress itself. Any thread.
    HttpTransfer Start(HttpRequest request);
    /// Blocks the calling thread. Any thread.
    HttpResponse Send(HttpRequest request, const std::stop_token& stop = {});
    /// Resumes in the first step after the answer. Cancelling or dropping the task aborts the request.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});

private:
    Scheduler& _scheduler;
    std::once_flag _started;
    std::unique_ptr<HttpTransferThread> _thread; // made by the first request, so an offline game has none
};

} // namespace Ember
