/*
 * Groups the services between the engine and the game's controllers; the order of the fields is
 * the order in which they are made.
 */
#pragma once

#include "Core/Configs/ABTestController.h"
#include "Core/Configs/ConfigsController.h"
#include "Core/Factories/FactoryService.h"
#include "Core/Factories/GameObjectFactory.h"
#include "Core/Flow/StartLevelController.h"
#include "Core/Inputs/CustomInputModule.h"
#include "Core/Inputs/InputController.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/User/UserController.h"

namespace Ember {

class CoreApplication;
class CoroutineHelper;
struct EngineServices;

/// Resources, configuration, the player's state and the input gate.
struct CoreServices {
    CoreServices(EngineServices& engine, ISoftUpdateController& softUpdate, Lazy<IExpansionController> expansions);

    GameObjectFactory Objects;
    ResourceManager Resources;
    FactoryService Factory;
    ConfigsController Configs;
    // Must stay ahead of ABTests and Levels, which are constructed from it.
    UserController Users;
    ABTestController ABTests;
    StartLevelController Levels;
    // InputGate is given this object's address, so it is declared first.
    CustomInputModule InputModule;
    InputController InputGate;
    // Both references point to components on nodes made through Objects; this struct does not own
    // them.
    CoreApplication& Application;
    CoroutineHelper& Coroutines;
};

} // namespace Ember
