/*
 * Keeps the player's cards in step with the configured units and heroes, and carries out upgrades.
 * Init retires unknown cards and adds missing ones; GetUpgradeState then weighs a card against its
 * level rows, and TryUpgradeCard acts only on that verdict. Cards are handed out by reference, so
 * changes land directly in the user's collection.
 */
#include "Core/Game/CollectionController.h"

#include "Core/Model/SystemModel.h"
#include "Core/User/IUserController.h"

#include <algorithm>

namespace Ember {
namespace {

/// Adds a card for each configured id that the list lacks, with one shard for those in `owned`.
template <class Table>
void AddMissingCards(CardList& cards, const Table& table, UnitType type, std::span<const std::string> owned) {
    for (const auto& [id, config] : table.Configs) {
        // Cards already present keep their shards and level, which lets Init run repeatedly.
        if (std::ranges::count(cards, id, &UserCardData::UnitId) == 0) {
            const int shards = std::ranges::count(owned, id) > 0 ? 1 : 0;
            cards.push_back({.UnitId = id, .ShardsCount = shards, .Rarity = config.Rarity, .UnitType = type});
        }
    }
}

} // namespace

void CollectionController::Init() {
    UserCollectionData& collection = Collection();
    // The exchange reads the old flag and sets it in one step, so only the first run sees a new
    // collection. Later runs pass an empty default list, and a unit configured since then arrives
    // with 0 shards.
    const bool isNew = !std::exchange(collection.IsFilled, true);
    const DefaultCollection owned = isNew ? _model.CollectionConfig.DefaultCollection : DefaultCollection{};

    RetireUnknownCards(collection.Units, collection.RetiredUnits, _model.UnitsConfigs.Configs);
    RetireUnknownCards(collection.Heroes, collection.RetiredHeroes, _model.HeroesConfigs.Configs);
    AddMissingCards(collection.Units, _model.UnitsConfigs, UnitType::Unit, owned.Units);
    AddMissingCards(collection.Heroes, _model.HeroesConfigs, UnitType::Hero, owned.Heroes);
    if (isNew)
        collection.CollectionChanged.Raise();
}

UserCollectionData& CollectionController::Collection() const {
    return _users.User().GameData.Collection;
}

UserCardData& CollectionController::GetCardById(std::string_view unitId) const {
    UserCardData* card = Collection().Find(unitId);
    if (!card)
        ThrowMissingKey(unitId, "the collection");
    return *card;
}

CardUpgrade CollectionController::GetUpgradeState(std::string_view unitId) const {
    UserCardData& card = GetCardById(unitId);
    const CardLevelConfig* cost = _model.FindLevel(card.UnitId, card.Level);
    if (!cost)
        ThrowMissingKey(card.Level, "the levels of " + card.UnitId);
    // For a card at level 3 the price stands in row 3, and row 4 must exist for the upgrade to be
    // possible. A price of 0 shards in row 3 also means finished.
    const CardLevelConfig* next = _model.FindLevel(card.UnitId, card.Level + 1);

    auto state = CollectionUpgradeState::UpgradeEnabled;
    // The order decides what is reported: a finished card never shows a shortage, and one short of
    // both gold and shards shows NotEnoughGold.
    if (cost->LevelUPFragment <= 0 || !next)
        state = CollectionUpgradeState::UpgradeFinished;
    else if (!_users.User().UserCurrencyData.EnoughMoney(CurrencyData(cost->LevelUPGold)))
        state = CollectionUpgradeState::NotEnoughGold;
    else if (card.ShardsCount < cost->LevelUPFragment)
        state = CollectionUpgradeState::NotEnoughFragments;
    return {state, card, *cost, next ? next->LevelUPFragment : 0};
}

bool CollectionController::TryUpgradeCard(std::string_view unitId) {
    const CardUpgrade upgrade = GetUpgradeState(unitId);
    if (upgrade.State != CollectionUpgradeState::UpgradeEnabled)
        return false;
    UserCardData& card = upgrade.Card;
    _users.User().UserCurrencyData.SpendMoney(CurrencyData(upgrade.Cost.LevelUPGold), card.UnitId + "_upgrade", 0,
                                              RewardSource::COLLECTION_WINDOW);
    // The enabled state guarantees enough shards, so this cannot go below zero: 12 shards at a
    // price of 10 leave 2. Cost still refers to the old level's row.
    card.ShardsCount -= upgrade.Cost.LevelUPFragment;
    ++card.Level;
    _users.RequestSave();
    // Raised last, so listeners find the new level and the reduced shards.
    Collection().UnitUpgraded.Raise(card);
    Collection().CollectionChanged.Raise();
    return true;
}

} // namespace Ember
