#pragma once

#include "Core/User/UserCards.h"

namespace Ember {

class IUserController;
struct IUnitMetaStats;
struct SystemModel;

enum class CollectionUpgradeState { UpgradeEnabled, NotEnoughGold, NotEnoughFragments, UpgradeFinished };

/// Where a card stands on the way to its next level.
struct CardUpgrade {
    CollectionUpgradeState State;
    UserCardData& Card;
    const IUnitMetaStats& Cost; // the row of the card's present level
    int NextLevelShards;        // what the upgrade after this one will take; 0 when there is none
};

/// The player's cards: makes sure that there is one for every unit and hero, and upgrades them.
class CollectionController {
public:
    CollectionController(IUserController& users, const SystemModel& model) : _users(users), _model(model) {}

    /// Gives a new player the default collection, and brings a saved one in line with the configuration.
    /// Every scene calls it when it is shown.
    void Init();

    UserCollectionData& Collection() const;
    /// Throws when there is no such card.
    UserCardData& GetCardById(std::string_view unitId) const;
    CardUpgrade GetUpgradeState(std::string_view unitId) const;
    /// Pays gold and shards for the next level, and saves.
    bool TryUpgradeCard(std::string_view unitId);

private:
    IUserController& _users;
    const SystemModel& _model;
};

} // namespace Ember
