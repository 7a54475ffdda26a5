/*
 * Passes one outcome from the transfer thread to whoever waits for it. `Complete`, `Fail` and
 * `Cancel` may race; under the mutex the first one in sets the outcome and the later ones change
 * nothing. `Take` sleeps on the condition variable until then.
 */
#include "Engine/Net/HttpTransfer.h"

namespace Ember {

void HttpTransferState::Complete(HttpResponse response) {
    const std::scoped_lock lock(_mutex);
    if (!_response && !_failure)
        _response = std::move(response);
    _done.notify_all();
}

void HttpTransferState::Fail(HttpFailure failure, const std::string& message) {
    const std::scoped_lock lock(_mutex);
    if (!_response && !_failure)
        _failure.emplace(failure, message);
    _done.notify_all();
}

bool HttpTransferState::IsDone() const {
    const std::scoped_lock lock(_mutex);
    return _response || _failure;
}

HttpResponse HttpTransferState::Take() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _response || _failure; });
    if (_failure)
        throw HttpError(_failure->first, _failure->second);
    // The optional stays set after the move, so `IsDone` remains true, but the contents are gone
    // for a second call.
    return std::move(*_response);
}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        // The request held so far is aborted before its state is let go, as in the destructor.
        Cancel();
        _state = std::move(other._state);
    }
    return *this;
}

void HttpTransfer::Cancel() {
    // A moved-from transfer has no state, and its destructor still comes through here.
    if (_state)
        _state->Fail(HttpFailure::Cancelled, "The request was cancelled.");
}

} // namespace Ember
