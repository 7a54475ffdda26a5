#pragma once

#include "Core/Game/BalanceController.h"
#include "Core/Game/CollectionController.h"
#include "Core/Game/DeckController.h"
#include "Core/Rewards/RewardController.h"
#include "Game/Meta/LocationController.h"

namespace Ember {

struct GameInstaller;

/// What changes the player's state, in the battle and at home alike.
struct PlayerServices {
    explicit PlayerServices(GameInstaller& game);

    RewardController Rewards;
    CollectionController Collection;
    DeckController Deck;
    LocationController Locations;
    BalanceController Balance;
};

/// The reward windows, and the background that blocks what lies behind a window.
void AddRewardTemplates(GameInstaller& game);

} // namespace Ember
