/*
 * Turns a request into a transfer that a single background thread carries, and offers three ways
 * to await it. `Send` and `SendAsync` both go through `Start`, then collect the outcome with
 * `Take`, which returns the response or throws the recorded failure.
 */
#include "Engine/Net/HttpClient.h"

#include "Engine/Base/Scheduler.h"
#include "Engine/Net/HttpTransfer.h"
#include "Engine/Net/HttpTransferThread.h"

namespace Ember {

HttpClient::HttpClient(Scheduler& scheduler) : _scheduler(scheduler) {}

// Defined here because `HttpTransferThread` is only a forward declaration in the header, and
// `unique_ptr` needs the complete type to delete it.
HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Start(HttpRequest request) {
    auto state = std::make_shared<HttpTransferState>(std::move(request));
    try {
        // Checked only for its exception: a bad address becomes the transfer's failure and
        // surfaces in `Take`, not here.
        HostOfUrl(state->Request.Url);
        // When the constructor throws, `call_once` leaves the flag unset, so the next request
        // tries again.
        std::call_once(_started, [this] { _thread = std::make_unique<HttpTransferThread>(); });
        _thread->Add(state);
    } catch (const HttpError& error) {
        state->Fail(error.Failure(), error.what());
    }
    return HttpTransfer(std::move(state));
}

HttpResponse HttpClient::Send(HttpRequest request, const std::stop_token& stop) {
    HttpTransfer transfer = Start(std::move(request));
    // Declared after `transfer` and so destroyed before it: the callback never touches a dead
    // transfer. A stop requested earlier runs it right here, and `Take` then throws `Cancelled`.
    const std::stop_callback abort(stop, [&transfer] { transfer.Cancel(); });
    return transfer.Take();
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    HttpTransfer transfer = Start(std::move(request));
    // Waits one frame even when the transfer has already failed; after the loop `Take` cannot
    // block.
    do {
        co_await _scheduler.NextFrame(token);
    } while (!transfer.IsDone());
    co_return transfer.Take();
}

} // namespace Ember
