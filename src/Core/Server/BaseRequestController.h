#pragma once

#include "Core/Server/TaskQueue.h"
#include "Engine/Net/HttpMessages.h"

#include <string>

namespace Ember {

class RequestController;
enum class RequestModuleType;
struct ApiRequest;

/// Base of the clients of the game's API. Each has its own queue, so its requests reach the server in call order.
class BaseRequestController {
protected:
    /// `path` is the module's address on the API host, up to its version number.
    BaseRequestController(RequestController& requests, RequestModuleType moduleType, const std::string& path,
                          int serverVersion);
    ~BaseRequestController() = default;

    /// False while offline, and when there is no API host.
    bool CanSend() const;
    ApiRequest MakeRequest(const std::string& endpoint, FormFields fields) const;

    RequestController& _requestController;
    TaskQueue _taskQueue;

private:
    const RequestModuleType _moduleType;
    const int _serverVersion;
    const std::string _serverUrl;
};

} // namespace Ember
