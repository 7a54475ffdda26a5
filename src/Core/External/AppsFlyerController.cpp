/*
 * Turns game moments into attribution events and keeps the player's attribution data. The send
 * methods decide whether an event is due, and each one goes through `TrackEvent` to the sender
 * that `OnInit` creates. What must be remembered between sessions, such as counters and the last
 * reported day, lives in the user's saved statistics, so a change there is followed by a save
 * request. The plugin answers through callbacks, which store the attribution and remove delivered
 * events from the sender.
 */
#include "Core/External/AppsFlyerController.h"

#include "Core/Statistic/IStatisticController.h"
#include "Core/Statistic/StatisticDataAccess.h"
#include "Core/User/IUserController.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Data/Json.h"
#include "Engine/Platform/OutsideServices.h"

#include <algorithm>
#include <sstream>

namespace Ember {
namespace {

// Matched exactly: a player who comes on day 5 causes no day event.
constexpr int RetentionDays[] = {0, 1, 2, 3, 7, 14, 21, 30};
// Counted from 0, while the event's name counts from 1: index 9 sends "af_level_start_10".
constexpr int MilestoneLevelIndexes[] = {5, 9, 19, 49, 99};

/// Reads "{name=value&name=value}". Throws at the first pair that names a flag, keeping those before it.
void ReadPairs(std::string_view text, AppsFlyerAttribution& attribution) {
    if (text.starts_with('{'))
        text.remove_prefix(1);
    if (text.ends_with('}'))
        text.remove_suffix(1);

    std::istringstream pairs{std::string(text)};
    for (std::string pair; std::getline(pairs, pair, '&');) {
        // Skips a piece without exactly one equals sign, such as "a" or "a=b=c", as its name and
        // value cannot be told apart.
        if (std::ranges::count(pair, '=') != 1)
            continue;
        const std::string name = pair.substr(0, pair.find('='));
        using Members = boost::describe::describe_members<AppsFlyerAttribution, boost::describe::mod_public>;
        // Compares the name with each public member of the struct; a name that matches none is
        // dropped.
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (name != member.name)
                return;
            if constexpr (std::is_same_v<decltype(attribution.*member.pointer), std::string&>)
                attribution.*member.pointer = pair.substr(name.size() + 1);
            else
                throw std::invalid_argument("The attribution's flag " + name + " cannot take a text");
        });
    }
}

} // namespace

AppsFlyerController::AppsFlyerController(Services services, std::string devKey, const EngineLogger& logger)
    : _services(services), _devKey(std::move(devKey)), _baseLogger(logger), _logger(logger) {}

// A reference into the saved user, so writing through it changes what the next save stores.
StatisticData& AppsFlyerController::Profile() const {
    return _services.Users.User().StatisticData;
}

void AppsFlyerController::OnInit() {
    IAttributionPlugin* plugin = _services.Plugin;
    // Must exist before `MakeCallbacks`, which takes a weak pointer to it; with no sender the
    // callbacks would count as expired and do nothing.
    _sender = std::make_shared<AppsFlyerEventSender>(plugin, _services.Users, _services.Prefs, _baseLogger);
    if (plugin) {
        plugin->Init(_devKey, MakeCallbacks());
        plugin->SetIsDebug(!_services.Version.IsReleaseVersion());
        // The plugin is told to wait before it gets the user id and is released after, so that the
        // session is logged under that id.
        plugin->WaitForCustomerUserId(true);
        plugin->SetCustomerUserAndLogSession(Profile().UserId);
        plugin->WaitForCustomerUserId(false);
        plugin->Start();
    } else {
        Log::Info("Plugin init fail");
    }
    SendEventRt();
}

AttributionCallbacks AppsFlyerController::MakeCallbacks() {
    // The handlers capture this controller, yet the plugin may call them later. The sender stands
    // in for the controller's lifetime: once it is gone, a call is ignored.
    const auto whileAlive = [sender = std::weak_ptr(_sender)](auto handler) {
        return [sender, handler](const auto&... arguments) {
            if (!sender.expired())
                handler(arguments...);
        };
    };
    const auto logAfter = [&](const char* prefix) {
        return whileAlive([this, prefix](const std::string& text) { _logger.Log("{}{}", prefix, text); });
    };
    return {
        .OnConversionDataSuccess = whileAlive([this](const std::string& data) { OnConversionData(data); }),
        .OnConversionDataFail = logAfter("onConversionDataFail! error = "),
        .OnAppOpenAttribution = logAfter("onAppOpenAttribution! attributionData = "),
        .OnAttributionFailure = logAfter("onAppOpenAttributionFailure! error = "),
        .OnEventSuccess = whileAlive([this](int id) {
            // Only a success removes the event's data; an error is just logged.
            _logger.Log("OnSendEventSuccess! id = {}", id);
            _sender->RemoveEventData(id);
        }),
        .OnEventError = whileAlive([this](int id, int status, const std::string& cause) {
            _logger.Log("OnSendEventFail! id = {}", id);
            _logger.Log("AppsFlyerSender RemoveEventData! id = {}. status = {}. cause = {}", id, status, cause);
        }),
    };
}

void AppsFlyerController::SendEventRt() {
    const int days = _services.Data.GetLifeTimeInDay(Profile().installTime);
    if (std::ranges::count(RetentionDays, days) != 0)
        TrackEvent(fmt::format("af_enter_{}_day", days));

    // Holds the highest day reported so far: with 3 saved, day 5 sends "lt" as 5 and saves 5.
    // Another start on the same day sends nothing, nor does a clock set back.
    if (int& reported = Profile().AppsFlyerData.lastSendLtValue; reported < days) {
        reported = days;
        TrackEvent("af_login", {{"lt", std::to_string(days)}});
        _services.Users.RequestSave();
    }
}

void AppsFlyerController::OnConversionData(const std::string& data) {
    _logger.Log("onConversionDataSuccess! conversionData = {}", data);
    // The flag is set by the first data that arrives, whether or not this is an install, so later
    // data cannot send the registration again.
    if (!std::exchange(_alreadySentCompleteRegistration, true) && _services.Statistics.IsInstall())
        TrackEvent("af_complete_registration", {{"af_registration_method", ""}});

    AppsFlyerAttribution& attribution = Profile().AppsFlyerData.attribution;
    try {
        // If parsing throws, the assignment does not happen and the old attribution stays.
        attribution = FromJson<AppsFlyerAttribution>(data);
        _services.Users.RequestSave();
    } catch (const JsonError& error) {
        _logger.Log("Error on deserialize appsflyer attribution! {}", error.what());
        if (!data.empty()) {
            // Cleared first so that no old field mixes with the new pairs. The guard takes the
            // exception of `ReadPairs`, and the pairs read before it are kept.
            attribution = {};
            Log::Guard([&] { ReadPairs(data, attribution); });
        }
    }
}

void AppsFlyerController::TrackEvent(const std::string& eventType, std::vector<AppsFlyerPluginDataItem> arguments) {
    _logger.Log("AppsFlyerController TrackEvent! eventType = {}", eventType);
    // Before `OnInit` there is no sender, and the event is only logged.
    if (_sender)
        _sender->TrackEvent(eventType, std::move(arguments));
}

void AppsFlyerController::SendLevelEvent(int level) {
    _logger.Log("Log level event! level = {}", level);
    TrackEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
}

void AppsFlyerController::SendTutorialEndEvent() {
    TrackEvent("af_tutorial_complete");
}

void AppsFlyerController::SendLevelStartEvent(int levelIndex) {
    if (std::ranges::count(MilestoneLevelIndexes, levelIndex) != 0)
        TrackEvent(fmt::format("af_level_start_{}", levelIndex + 1));
}

void AppsFlyerController::SendPurchaseEvent(float value, const std::string& currency, const std::string& id) {
    _logger.Log("Log purchase event! value = {} currency = {} id = {}", value, currency, id);
    // The shortest text that reads back as the same float, so 4.99 stays "4.99". Price and revenue
    // share it.
    const std::string price = fmt::format("{}", value);
    TrackEvent("af_purchase",
               {{"af_content_id", id}, {"af_price", price}, {"af_revenue", price}, {"af_currency", currency}});
}

void AppsFlyerController::SendVirtualPurchaseEvent() {
    const int purchases = Profile().transactionHard;
    // The count is compared exactly, so the caller must have added the present purchase to it
    // already. A fifth purchase 23 hours after the install sends "af_virtual_purchase_5_24h";
    // after 24 hours nothing is sent.
    if ((purchases == 1 || purchases == 5) && _services.Data.GetLifeTimeInHours(Profile().installTime) < 24)
        TrackEvent(fmt::format("af_virtual_purchase_{}_24h", purchases));
}

void AppsFlyerController::SendScenarioSkipEvent() {
    UserAppsFlyerData& saved = Profile().AppsFlyerData;
    // Sent while the list holds at most two ids. The counter below grows with each call, even when
    // no event goes out.
    if (saved.skippedScenarioId.size() <= 2)
        TrackEvent("scenario_skips", {{"count", std::to_string(saved.skippedScenarioId.size())}});
    ++saved.sendCountSkip;
    _services.Users.RequestSave();
}

void AppsFlyerController::SendBankShowEvent() {
    SendOncePerPlayer(Profile().AppsFlyerData.sendCountBankShow, "bankShow");
}

void AppsFlyerController::SendBankMoreEvent() {
    SendOncePerPlayer(Profile().AppsFlyerData.sendCountBankMore, "bankMore");
}

void AppsFlyerController::SendBankOpenEvent() {
    SendOncePerPlayer(Profile().AppsFlyerData.sendCountBankOpen, "bankOpen");
}

// The counter is a field of the saved statistics, so the limit holds across sessions: the first
// call raises it from 0 to 1, and later calls return at once.
void AppsFlyerController::SendOncePerPlayer(int& counter, const std::string& eventType) {
    if (counter != 0)
        return;
    ++counter;
    TrackEvent(eventType);
    _services.Users.RequestSave();
}

} // namespace Ember
