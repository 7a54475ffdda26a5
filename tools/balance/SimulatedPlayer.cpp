/*
 * Plays levels in a headless battle for one lasting user and spends the winnings between fights.
 * Fight opens a level, lets AutoPlayer deploy before each wave and returns the outcome as an
 * Attempt; GoHome turns that Attempt into gold, shards and upgrades. Both work on the same battle
 * object, whose user data holds the cards, so what GoHome upgrades is there for the next Fight.
 */
#include "SimulatedPlayer.h"

#include "Core/Rewards/Rewards.h"
#include "Engine/Data/Json.h"
#include "Game/Gameplay/Model/Unit.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float WaveEndDelay = 2.5f; // seconds for which the battle runs on after the last blow

// Scales the total weight by a random value and walks down the rows until it is used up. With
// weights 1 and 3 and a value of 0.5, left starts at 2, falls to 1 at the first row and to -2 at
// the second, which is picked.
template <class Row>
const Row& PickByWeight(const std::vector<Row>& rows, Random& random) {
    float left = 0;
    for (const Row& row : rows)
        left += row.Weight;
    left *= random.Value();
    for (const Row& row : rows) {
        if ((left -= row.Weight) <= 0)
            return row;
    }
    // Rounding may leave a little over after the last row. The rows must not be empty.
    return rows.back();
}

std::string Survivors(const std::vector<Unit*>& units) {
    std::string names;
    for (const Unit* unit : units)
        names += " " + unit->Stats.UnitId;
    return names;
}

} // namespace

SimulatedPlayer::SimulatedPlayer(const ShippedContent& content, std::uint64_t seed)
    : _content(content), _battle(content.Model, seed) {
    for (const char* file : {"state", "fill_state"})
        FillFromJson(content.ReadConfig(file), _battle.User(), file);
}

Attempt SimulatedPlayer::Fight(int level, PlayerSkill skill) {
    _battle.Open(_content.Levels.at(static_cast<std::size_t>(level)));
    AutoPlayer hands(_battle.Rules, _content.Model, skill);
    const LevelState& state = _battle.Level.LevelState;
    Attempt attempt;
    while (state.IsIn(BattleState::Deploy)) {
        hands.Deploy();
        // Counted after deploying and before the fight, while the units that will fall are still
        // there.
        const auto units = static_cast<int>(_battle.Level.PlayerUnits.size() + _battle.Level.EnemiesUnits.size());
        attempt.Waves.push_back({static_cast<float>(_battle.FightWave()) * StepSeconds - WaveEndDelay, units});
    }
    // No longer deploying and yet not over means that FightWave came back with the wave undecided.
    if (!state.IsOver())
        throw std::runtime_error(fmt::format("Wave {} of level {} does not end:{} against{}", attempt.Waves.size() - 1,
                                             level, Survivors(_battle.Level.PlayerUnits),
                                             Survivors(_battle.Level.EnemiesUnits)));

    attempt.IsWin = state.Win;
    attempt.HeroesSummoned = state.HeroSummonCount;
    attempt.Gold = state.Money();
    attempt.UnitKeys = state.UnitKeys;
    attempt.HeroKeys = state.HeroKeys;
    _battle.Close();
    return attempt;
}

int SimulatedPlayer::GoHome(const Attempt& attempt) {
    UserData& user = _battle.User();
    // Raised first, so that a stop unlocked by this very win already pays out below.
    user.MaxCompletedLevel += attempt.IsWin ? 1 : 0;
    int gold = attempt.Gold;
    for (const LevelReward& stop : _content.Model.LevelRewardsConfig.LevelRewards) {
        const std::vector<int>& claimed = user.GameData.RewardsData.ClaimedLevelRewards;
        if (stop.Level <= user.MaxCompletedLevel && std::ranges::count(claimed, stop.Level) == 0) {
            gold += stop.Rewards.at(0).Amount;
            user.GameData.OnLevelRewardCollected(stop.Level);
        }
    }
    GoldReward(gold).Apply(user, RewardSource::NONE);
    // Chests come before the upgrades, so that the shards drawn now count in this visit.
    OpenChests(UnitType::Unit, attempt.UnitKeys);
    OpenChests(UnitType::Hero, attempt.HeroKeys);
    return UpgradeCards();
}

void SimulatedPlayer::OpenChests(UnitType type, int count) {
    const SystemModel& model = _content.Model;
    const MetaGachaConfig& chest =
        type == UnitType::Unit ? model.MetaGachaConfigs.UnitGacha : model.MetaGachaConfigs.HeroGacha;
    Random& random = _battle.Random;
    while (count-- > 0) {
        for (int draws = random.Range(chest.MinRolls, chest.MaxRolls); draws > 0; --draws) {
            const MetaGachaGroupConfig& group = PickByWeight(chest.Chests, random);
            // Each group must name an existing chest. Its shards are drawn one by one, so three
            // shards may go to three different cards.
            const auto pool = std::ranges::find(model.MetaChestConfigs.Chests, group.ChestId, &MetaChestConfig::Id);
            for (int shards = random.Range(group.MinRolls, group.MaxRolls); shards > 0; --shards)
                ++_battle.Collection.GetCardById(PickByWeight(pool->Rewards, random).UnitId).ShardsCount;
        }
    }
}

int SimulatedPlayer::UpgradeCards() {
    std::vector<std::string> cards;
    std::vector<ReceiptUnit> ingredients;
    for (const UserDeckCardData& card : _battle.Deck.Deck().Units) {
        cards.push_back(card.UnitId);
        ingredients.push_back({card.UnitId, 3});
    }
    std::ranges::copy(_battle.Rules.Receipts.AvailableHeroes(ingredients), std::back_inserter(cards));

    // The lowest card first: its upgrade is the cheapest.
    CollectionController& collection = _battle.Collection;
    for (int upgrades = 0;; ++upgrades) {
        // One card is upgraded per round, since none_of stops at the first success, and then the
        // order is made anew. Levels 1, 1, 2 become 2, 1, 2, and the next round starts with the
        // card still at 1. A card that cannot be upgraded is passed over for the next one.
        std::ranges::sort(cards, {},
                          [&](const std::string& id) { return std::pair(collection.GetCardById(id).Level, id); });
        if (std::ranges::none_of(cards, [&](const std::string& id) { return collection.TryUpgradeCard(id); }))
            return upgrades;
    }
}

void SimulatedPlayer::SetDeck(const std::vector<std::string>& unitIds) {
    _battle.Deck.Deck().Units.clear();
    for (const std::string& id : unitIds)
        _battle.Deck.TryAddCard(_battle.Collection.GetCardById(id));
}

// Applies to the whole collection, heroes included, and not just to the deck.
void SimulatedPlayer::SetCardLevels(int level) {
    UserCollectionData& collection = _battle.Collection.Collection();
    for (CardList* cards : {&collection.Units, &collection.Heroes}) {
        for (UserCardData& card : *cards)
            card.Level = level;
    }
}

// Levels come from the collection, where SetCardLevels changes them; 1, 2, 2, 2 and 3 give 2. The
// deck must not be empty.
float SimulatedPlayer::MeanDeckLevel() const {
    const std::vector<UserDeckCardData>& deck = _battle.Deck.Deck().Units;
    float sum = 0;
    for (const UserDeckCardData& card : deck)
        sum += static_cast<float>(_battle.Collection.GetCardById(card.UnitId).Level);
    return sum / static_cast<float>(deck.size());
}

} // namespace Ember
