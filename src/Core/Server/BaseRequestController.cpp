/*
 * Builds the requests of one API module. The address is fixed at construction, and MakeRequest
 * adds the endpoint, fields, timeout and a record to it without sending anything.
 */
#include "Core/Server/BaseRequestController.h"

#include "Core/Server/RequestController.h"

namespace Ember {

// The version is glued straight onto the path: "shop/v" and 2 give "shop/v2".
BaseRequestController::BaseRequestController(RequestController& requests, RequestModuleType moduleType,
                                             const std::string& path, int serverVersion)
    : _requestController(requests),
      _taskQueue(requests.Context().Scheduler),
      _moduleType(moduleType),
      _serverVersion(serverVersion),
      _serverUrl(JoinUrl(requests.Context().Settings.ApiHost, path + std::to_string(serverVersion))) {}

bool BaseRequestController::CanSend() const {
    return !_serverUrl.empty() && _requestController.CheckInternet();
}

ApiRequest BaseRequestController::MakeRequest(const std::string& endpoint, FormFields fields) const {
    const ServerContext& context = _requestController.Context();
    const std::chrono::milliseconds timeout = context.Settings.ApiTimeout;
    // The endpoint is appended as it stands, so it must bring any separator it needs. The record
    // keeps just the host of the address.
    return {
        .Client = UniHttpClient(context.Http, timeout),
        .Url = _serverUrl + endpoint,
        .Fields = std::move(fields),
        .Record = std::make_shared<RequestStataObject>(RequestStataObject{
            .ModuleType = _moduleType,
            .Version = _serverVersion,
            .TimeoutTime = static_cast<int>(timeout.count() / 1000 % 60),
            .URL = HostOfUrl(_serverUrl),
        }),
    };
}

} // namespace Ember
