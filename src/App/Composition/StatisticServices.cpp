/*
 * Assembles the statistics from one Needs value. Data, Pool and Controller form the common context
 * that the event controllers work on, and the sender behind Controller is created through a
 * factory. Without a server for the channel the factory yields no sender and the error capture
 * stays off.
 */
#include "App/Composition/StatisticServices.h"

#include "App/Composition/ServerServices.h"
#include "Core/Configs/ABTestController.h"
#include "Core/Flow/Settings.h"
#include "Core/Statistic/StatisticSender.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Platform/Device.h"

namespace Ember {
namespace {

// Test groups are passed as a function and read anew on each call, while the app id and the
// integer version are read once, here. The lambda binds the test controller itself and not needs,
// which has to live only through construction.
StatisticDataAccess::Sources DataSources(const StatisticServices::Needs& needs) {
    const auto groups = [&tests = needs.ABTests] {
        StatisticGroups result{.Group = tests.GetUserGroup()};
        // The size of the result sets how many slots are asked for, and slot n of the result holds
        // the test value of slot n.
        for (std::size_t slot = 0; slot < result.Slots.size(); ++slot)
            result.Slots[slot] = tests.GetValueBySlot(static_cast<int>(slot));
        return result;
    };
    const ServerContext& context = needs.Network.Context;
    return {context.Clock,
            context.Prefs,
            needs.Users,
            needs.Network.SoftUpdate,
            groups,
            needs.Settings.AppId,
            context.Version.GetIntAppVersion()};
}

// The returned factory opens the database only when it is called and a server is set; otherwise it
// returns null, and its caller must accept that. The file path is stored in the closure, while
// channel, server and logger are held by reference.
StatisticController::SenderFactory SenderFactory(const StatisticServices::Needs& needs, StatisticChannel& channel) {
    return [&channel, &server = needs.Server, &logger = needs.Logger,
            file = needs.Folders.StatisticsDatabase()]() -> std::unique_ptr<StatisticSender> {
        if (!channel.HasServer())
            return nullptr;
        const StatisticSender::Options options{.IsOnline = [&server] { return server.CheckInternet(); }};
        return std::make_unique<StatisticSender>(std::make_unique<SqLiteController>(file), channel, options, logger);
    };
}

} // namespace

// Context() is already called in this list, which works because Pool, Data and Controller are
// declared ahead of the members that use it.
StatisticServices::StatisticServices(const Needs& needs)
    : Data(DataSources(needs)),
      Channel(needs.Network.Http, {needs.Settings.StatisticsHost, needs.Network.Context.Version.IsReleaseVersion()}),
      Controller(Data, Pool, SenderFactory(needs, Channel)),
      Errors(Context(), needs.Platform.Device.Facts().OperatingSystem, needs.Logger),
      Actions(Context()),
      Loading(Context()),
      Gdpr(Context(), Channel, needs.Server, needs.Network.Context.Scheduler),
      Enter(Context()),
      Capabilities(Context(), needs.Platform.Device),
      DeckStata(needs.Users, Actions),
      Attribution({needs.Platform.Attribution, needs.Users, needs.Network.Context.Prefs, Controller, Data,
                   needs.Network.Context.Version},
                  needs.Settings.DevKey, needs.Logger),
      AppEvents(needs.Platform.AppEvents, needs.Network.Context.Version, needs.Logger),
      Analytics(needs.Platform.Analytics, needs.Logger),
      External(AppEvents, Attribution, Analytics, needs.Logger) {
    // With nobody to report to, the capture would only write every error to the log a second time.
    if (Channel.HasServer())
        Errors.Initialize();
}

} // namespace Ember
