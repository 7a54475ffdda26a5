#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Handle.h"
#include "Game/Gameplay/Model/BattleTypes.h"

namespace Ember {

class CoreBaseEvent;
struct DeploymentRequest;

/// The battle's event hub. Handlers run in the order in which they subscribed, and the battle relies on that order.
struct EventsManager {
    Event<> DeploymentStarted;
    Event<> BattleStarted; // a wave
    Event<bool> BattleEnd; // the level; true for a win

    Event<Unit&> UnitCreated;
    Event<Unit&> UnitKilled;
    Event<Unit&> UnitRemoved; // from its team's list
    Event<Unit&> HeroCreated;
    Event<Unit&> HeroDestroyed;

    Event<GroupPtr> DeploymentGroupCreated; // of either team, before it has units
    Event<GroupPtr> FullGroupCreated;       // rolled or summoned, with its units
    Event<GroupPtr> GroupDeployed;
    Event<GroupPtr> GroupMerged; // the new group
    Event<GroupPtr> GroupSold;   // a sell click that was honoured
    Event<GroupPtr> DeploymentGroupRemoved;
    Event<UpgradeType> OnUnitsUpgraded;
    Event<float> OnPowerChanged; // by how much
    Event<> OnRewardAddedToInventory;

    // What the player asks for.
    Event<const DeploymentRequest&> DeploymentRequested;
    Event<GroupPtr, int> DeploymentGroupMoved; // dropped on the player's zone with that id
    Event<> DeploymentSaveRequested;
    Event<GroupPtr, bool> OnDeploymentGroupDragged; // true as the drag starts, false as it ends
    Event<GroupPtr, bool> OnDeploymentGroupTapped;  // whether it is now selected
    Event<GroupPtr> OnDeploymentGroupSellClicked;

    Handle<CoreBaseEvent> ActiveEvent; // the older run mode's scene event on show
};

} // namespace Ember
