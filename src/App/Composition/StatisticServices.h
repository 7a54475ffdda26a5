/*
 * Declares the set of statistics objects and the bundle of references they are built from. The
 * order of the fields is part of the design: it sets the order of construction, and later fields
 * are built from earlier ones. Destruction runs in reverse, so users go before what they use.
 */
#pragma once

#include "Core/External/AppsFlyerController.h"
#include "Core/External/ExternalController.h"
#include "Core/External/FacebookController.h"
#include "Core/External/FirebaseController.h"
#include "Core/Statistic/DeckStataController.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Core/Statistic/StatisticCapabilitiesController.h"
#include "Core/Statistic/StatisticChannel.h"
#include "Core/Statistic/StatisticController.h"
#include "Core/Statistic/StatisticDataAccess.h"
#include "Core/Statistic/StatisticEnterController.h"
#include "Core/Statistic/StatisticErrorsController.h"
#include "Core/Statistic/StatisticGDPRController.h"
#include "Core/Statistic/StatisticLoadingController.h"

namespace Ember {

// Forward declarations are enough, as Needs holds these types only by reference.
class ABTestController;
struct NetworkServices;
struct Platform;
struct PlayerFolders;
struct Settings;

/// The game's own statistics and the three outside services. The error capture listens from construction on.
struct StatisticServices {
    // Only references, so the objects named here must outlive the services, though the Needs value
    // itself may be a temporary.
    struct Needs {
        // The type is qualified because the member of the same name would otherwise hide it within
        // this struct.
        const Ember::Settings& Settings;
        const Ember::Platform& Platform;
        const PlayerFolders& Folders;
        NetworkServices& Network;
        const IServerController& Server;
        IUserController& Users;
        const ABTestController& ABTests;
        const EngineLogger& Logger;
    };

    explicit StatisticServices(const Needs& needs);

    StatisticEventsPool Pool;
    StatisticDataAccess Data;
    // Must stay ahead of Controller, whose sender factory keeps a reference to it.
    StatisticChannel Channel;
    StatisticController Controller;
    StatisticErrorsController Errors;
    // Must stay ahead of DeckStata, which is constructed with it.
    StatisticActionsController Actions;
    StatisticLoadingController Loading;
    StatisticGDPRController Gdpr;
    StatisticEnterController Enter;
    StatisticCapabilitiesController Capabilities;
    DeckStataController DeckStata;

    AppsFlyerController Attribution;
    FacebookController AppEvents;
    FirebaseController Analytics;
    // Comes last because it is built from the three controllers above.
    ExternalController External;

private:
    // Valid only once Data, Controller and Pool are constructed, so a field initialized with it
    // must be declared after all three.
    StatisticContext Context() { return {Data, Controller, Pool}; }
};

} // namespace Ember
