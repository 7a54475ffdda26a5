/*
 * Runs one libcurl multi handle on a thread of its own. `Add` queues a shared state and wakes the
 * loop; `Run` wraps each state in a `RunningTransfer`, drives the handle, records results and
 * drops whatever has an outcome. Cancelling only marks the shared state, and the loop notices that
 * on its next round. Apart from the wake-up call, the multi handle is used by other threads only
 * before the loop starts and after it is joined.
 */
#include "Engine/Net/HttpTransferThread.h"

#include "Engine/Base/SignalStack.h"
#include "Engine/Net/HttpTransfer.h"

#include <curl/curl.h>

#include <list>
#include <utility>

namespace Ember {
namespace {

// Cancelling does not wake the poll, so this bounds the delay until the loop sees it.
constexpr int BusyPollMilliseconds = 50; // how long an abandoned transfer may keep its connection
// Can be long, because both a new transfer and the shutdown wake the poll.
constexpr int IdlePollMilliseconds = 60'000;
constexpr long StallSeconds = 30;
constexpr long MaxRedirects = 10;

bool IsLoopback(const std::string& host) {
    // libcurl reports an IPv6 host with its brackets.
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

/// A transfer while the library carries it.
class RunningTransfer {
public:
    RunningTransfer(CURLM* multi, std::shared_ptr<HttpTransferState> state)
        : _multi(multi), _easy(curl_easy_init()), _state(std::move(state)) {
        const HttpRequest& request = _state->Request;
        // Lets `FinishEnded` get from the library's handle back to this object, whose address must
        // therefore not change.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // A redirect must not take a verified request off TLS.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, curl_strnequal(request.Url.c_str(), "https:", 6) ? "https" : "http,https");
        // An empty proxy also overrides one named in the environment. `HttpClient::Start` has
        // already parsed this address, so `HostOfUrl` does not throw on this thread.
        if (IsLoopback(HostOfUrl(request.Url)))
            Set(CURLOPT_PROXY, "");
        // Zero means no limit to libcurl. The stall rule then takes over: less than one byte a
        // second for 30 seconds ends the transfer, also as a time-out.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, request.Timeout.count() == 0 ? StallSeconds : 0L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // never wait for a name look-up that hangs
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_WRITEFUNCTION, &RunningTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.Method == HttpMethod::Post) {
            // The explicit size lets the body hold zero bytes. libcurl does not copy the body; it
            // stays valid because `_state` keeps the request alive.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.data());
            _headers = curl_slist_append(_headers, ("Content-Type: " + request.ContentType).c_str());
            // An empty value removes the header, so that a large body is not held back waiting for
            // a "100 Continue".
            _headers = curl_slist_append(_headers, "Expect:");
            Set(CURLOPT_HTTPHEADER, _headers);
        }
        curl_multi_add_handle(_multi, _easy);
    }

    // The handle leaves the multi before it is cleaned up, and the header list, which libcurl only
    // points to, is freed after it. The final `Fail` counts only for a transfer without an
    // outcome, as at shutdown, and releases anyone blocked in `Take`.
    ~RunningTransfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
        _state->Fail(HttpFailure::Cancelled, "The request was cancelled.");
    }

    RunningTransfer(const RunningTransfer&) = delete;
    RunningTransfer& operator=(const RunningTransfer&) = delete;

    bool IsDone() const { return _state->IsDone(); }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            // The buffer stays empty when libcurl has no details, and the general text for the
            // code is used.
            _state->Fail(result == CURLE_OPERATION_TIMEDOUT ? HttpFailure::Timeout : HttpFailure::Transport,
                         *_errorText ? _errorText : curl_easy_strerror(result));
            return;
        }
        long status = 0;
        // This pointer belongs to the handle and is null when the server sent no content type. A
        // 404 also arrives here and completes as a response.
        const char* type = nullptr;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_TYPE, &type);
        _state->Complete({static_cast<int>(status), std::move(_body), type ? type : ""});
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so the argument must already have the
    // option's exact type: `long`, `curl_off_t` or a pointer. Hence the `L` suffixes and casts.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<RunningTransfer*>(self);
        transfer._body.append(data, size);
        transfer._state->ReceivedBytes += static_cast<std::int64_t>(size);
        // Any other count would make libcurl abort the transfer.
        return size;
    }

    CURLM* _multi;
    CURL* _easy;
    std::shared_ptr<HttpTransferState> _state;
    curl_slist* _headers = nullptr;
    std::string _body;
    char _errorText[CURL_ERROR_SIZE] = {};
};

// Only records outcomes. The transfers are destroyed later in `Run`, because removing a handle
// would invalidate the message being read.
void FinishEnded(CURLM* multi) {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<RunningTransfer*>(transfer)->Finish(message->data.result);
    }
}

CURLM* OpenMulti() {
    // Runs once per process, and its result is kept: after a failure every later call throws as
    // well.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw HttpError(HttpFailure::Transport, "The HTTP library could not be started.");
    return multi;
}

} // namespace

// `_thread` is the last member, so the multi handle, mutex and queue exist before `Run` starts
// using them.
HttpTransferThread::HttpTransferThread()
    : _multi(OpenMulti()), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

HttpTransferThread::~HttpTransferThread() {
    // The order matters: the stop is requested before the wake-up, so the woken loop sees it, and
    // the join ends `Run`, whose list detaches its transfers from the multi. Only then are the
    // states never picked up failed and the multi freed.
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
    for (const auto& transfer : TakeAdded())
        transfer->Fail(HttpFailure::Cancelled, "The request was cancelled.");
    curl_multi_cleanup(_multi);
}

void HttpTransferThread::Add(std::shared_ptr<HttpTransferState> transfer) {
    {
        const std::scoped_lock lock(_mutex);
        _added.push_back(std::move(transfer));
    }
    // A wake-up sent while the loop is not polling is kept and ends its next poll at once, so no
    // transfer waits out the idle time.
    curl_multi_wakeup(_multi);
}

std::vector<std::shared_ptr<HttpTransferState>> HttpTransferThread::TakeAdded() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_added, {});
}

void HttpTransferThread::Run(const std::stop_token& stop) {
    const SignalStack stack; // so that the log survives an overflow of this thread's stack
    // A list, because libcurl holds pointers to its elements and these must not move when others
    // come or go.
    std::list<RunningTransfer> running;
    while (!stop.stop_requested()) {
        for (auto& transfer : TakeAdded())
            running.emplace_back(_multi, std::move(transfer));
        int active = 0;
        curl_multi_perform(_multi, &active);
        FinishEnded(_multi);
        // Comes after `FinishEnded`, so this takes out both the transfers that just ended and
        // those cancelled by their owner.
        running.remove_if([](const RunningTransfer& transfer) { return transfer.IsDone(); });
        curl_multi_poll(_multi, nullptr, 0, running.empty() ? IdlePollMilliseconds : BusyPollMilliseconds, nullptr);
    }
}

} // namespace Ember
