#pragma once

#include "Core/Server/ServerContext.h"
#include "Core/Server/TaskQueue.h"
#include "Core/Server/UniHttpClient.h"
#include "Core/Utils/Logger.h"
#include "Engine/Data/Json.h"
#include "Engine/Platform/WallClock.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace Ember {

class IServerController;

enum class RequestModuleType { None, Time, Levelcap, Events, Clans, Locale, BattlePass, Segmentation, Sync, Profile };
enum class RequestType { EngineWebRequest = 1, HttpClient = 2, HttpWebRequest = 3 };

/// The facts of one request, filled in as it goes.
struct RequestStataObject {
    RequestModuleType ModuleType = RequestModuleType::None;
    Ember::RequestType RequestType = RequestType::HttpClient;
    int StatusCode = 0;
    int Version = 0;
    int TimeoutTime = 0;     // seconds
    float StartSendTime = 0; // ms since the request controller was made
    std::string URL{};       // the host's name
    std::string URI{};
    std::string Body{};
};

/// The envelope of a JSON reply.
template <class T>
struct ResponseBody {
    int status = 0;
    T data{};

    BOOST_DESCRIBE_CLASS(ResponseBody, (), (status, data), (), ())
};

/// One POST to the game's API.
struct ApiRequest {
    UniHttpClient Client;
    std::string Url; // absolute, or a path below the events address
    FormFields Fields{};
    std::shared_ptr<RequestStataObject> Record{}; // optional
};

/// The fields as "name=value" pairs joined by "&". The API wants nothing escaped.
std::string BeautifyDictionary(const FormFields& fields);

/// Sends the requests of the API clients and reads their replies. A reply without a success status gives none, and
/// nothing is retried. Failures are logged as information, so that they do not become error records.
class RequestController {
public:
    RequestController(ServerContext context, const IServerController& server, const EngineLogger& logger);

    const ServerContext& Context() const { return _context; }
    bool Dev() const;
    bool CheckInternet() const;

    // These fail with `HttpError` when no reply comes.

    /// Whether the status was a success.
    Task<bool> DoRequest(ApiRequest request);
    Task<std::optional<std::string>> DoRequestWithStringResponse(ApiRequest request);
    Task<std::optional<std::string>> DoRequestWithBinaryResponseAsync(ApiRequest request);
    /// Blocks the calling thread.
    std::optional<std::string> DoRequestWithBinaryResponse(const ApiRequest& request);

    // These give none for every failure.

    template <class T>
    Task<std::optional<T>> DoRequestWithCustomResponse(ApiRequest request) {
        return RequestJson<T>(std::move(request), Encoding::Text);
    }
    template <class T>
    Task<std::optional<ResponseBody<T>>> DoRequestWithResponse(ApiRequest request) {
        return RequestJson<ResponseBody<T>>(std::move(request), Encoding::Text);
    }
    template <class T>
    Task<std::optional<ResponseBody<T>>> DoMultipartRequestWithResponse(ApiRequest request) {
        return RequestJson<ResponseBody<T>>(std::move(request), Encoding::Form);
    }

    /// Runs the job on the controller's own queue.
    template <class StartJob>
    auto StartTask(StartJob startJob) {
        return _taskQueue.Enqueue(std::move(startJob));
    }

private:
    enum class Encoding { Text, Form };

    template <class T>
    Task<std::optional<T>> RequestJson(ApiRequest request, Encoding encoding) {
        std::optional<T> value;
        const auto parse = [&value](const JsonValue& json) { value = JsonAs<std::optional<T>>(json); };
        co_await RequestAndParse(std::move(request), encoding, parse);
        co_return value;
    }

    Task<> RequestAndParse(ApiRequest request, Encoding encoding, std::function<void(const JsonValue&)> parse);
    Task<UniResponse> SendPostAsync(const ApiRequest& request, Encoding encoding = Encoding::Text);
    /// Notes the start of the send in the request's record, and gives the absolute address.
    std::string BeginSend(const ApiRequest& request);

    ServerContext _context;
    const IServerController& _server;
    TypedLogger<RequestController> _logger;
    Stopwatch _stopwatch;
    TaskQueue _taskQueue;
};

} // namespace Ember
