#pragma once

#include "Engine/Net/HttpMessages.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace Ember {

/// What a transfer's owner and the transfer thread share. The first outcome stands.
class HttpTransferState {
public:
    explicit HttpTransferState(HttpRequest request) : Request(std::move(request)) {}

    const HttpRequest Request;
    std::atomic<std::int64_t> ReceivedBytes = 0;

    void Complete(HttpResponse response);
    void Fail(HttpFailure failure, const std::string& message);
    bool IsDone() const;
    /// Blocks until there is an outcome, then hands over the response or throws the failure.
    HttpResponse Take();

private:
    mutable std::mutex _mutex;
    std::condition_variable _done;
    std::optional<HttpResponse> _response;
    std::optional<std::pair<HttpFailure, std::string>> _failure;
};

/// One request under way. Dropping it aborts the request.
class HttpTransfer {
public:
    explicit HttpTransfer(std::shared_ptr<HttpTransferState> state) : _state(std::move(state)) {}
    ~HttpTransfer() { Cancel(); }
    HttpTransfer(HttpTransfer&&) noexcept = default;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;

    bool IsDone() const { return _state->IsDone(); }
    std::int64_t ReceivedBytes() const { return _state->ReceivedBytes; }
    /// Ends the transfer at once as cancelled, unless it is done. Callable from any thread.
    void Cancel();
    /// The response, once. Blocks while the transfer is not done; throws `HttpError` when it failed.
    HttpResponse Take() { return _state->Take(); }

private:
    std::shared_ptr<HttpTransferState> _state;
};

} // namespace Ember
