/*
 * Ties the battle currency, the roll button and the drawing of a unit together. Init subscribes to
 * the events that bring in currency and keeps _canAfford in step with the balance, which the HUD
 * and CanRoll both read. RollGacha then draws a card, asks for its deployment by raising an event,
 * and pays afterwards.
 */
#include "Game/Gameplay/Deployment/GachaService.h"

#include "Core/Extensions/ListExtensions.h"
#include "Core/Game/CollectionController.h"
#include "Core/Game/DeckController.h"
#include "Core/Model/SystemModel.h"
#include "Engine/Base/Random.h"
#include "Game/Gameplay/Deployment/DeploymentField.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Presenters.h"

namespace Ember {

void GachaService::Init() {
    EventsManager& events = _use.Level.EventsManager;
    BattleGachaState& purse = _use.Level.BattleGachaState;
    _subscriptions += events.DeploymentStarted.Subscribe([this] { OnDeploymentStarted(); });
    _subscriptions += events.GroupSold.Subscribe([&purse](const GroupPtr& group) { purse.Add(group->SellPrice); });
    _subscriptions += purse.Currency.Subscribe(
        [this](int currency) { _canAfford.Set(currency >= _use.Model.GachaConfigs.RollPrice); });
    // The first deployment has already begun by now, so its event was missed and its work is done
    // by hand. It comes after the subscriptions so that the starting amount also reaches
    // _canAfford.
    OnDeploymentStarted();
}

bool GachaService::CanRoll() const {
    return _use.Level.LevelState.IsIn(BattleState::Deploy) && _canAfford.Get() && _use.Field.TryGetEmptyActiveZone();
}

void GachaService::RollGacha() {
    if (!CanRoll())
        return;
    // Drawn only after CanRoll has agreed, so a refused roll takes no card from the deck.
    const std::string unitId = _use.Deck.DrawUnit().UnitId;
    const DeploymentRequest request{.UnitId = unitId,
                                    .Level = _use.Collection.GetCardById(unitId).Level,
                                    .MergeLevel = DrawMergeLevel(),
                                    .Zone = _use.Field.TryGetEmptyActiveZone()};
    _use.Level.EventsManager.DeploymentRequested.Raise(request);
    // Paid once the group stands: one that cannot be made throws above and costs nothing.
    _use.Level.BattleGachaState.TrySpend(_use.Model.GachaConfigs.RollPrice);
    ++_use.Level.LevelState.UnitSummonCount;
    _use.Stage.TransitionToDeployment();
}

void GachaService::OnDeploymentStarted() {
    const GachaConfigs& prices = _use.Model.GachaConfigs;
    _use.Hud.SetupRollView({.Prices = prices, .CanAfford = _canAfford, .Roll = [this] { RollGacha(); }});
    // Waves count from 0. The first sets the balance, dropping whatever was there; later ones add
    // to what is left, so 30 left and a reward of 50 make 80.
    if (_use.Level.LevelState.Wave.Get() == 0)
        _use.Level.BattleGachaState.Currency.Set(prices.StartAmount);
    else
        _use.Level.BattleGachaState.Add(prices.WaveReward);
}

// The gacha upgrade level picks the row of weights, and the first of the chosen pair is the merge
// level: if {2, 0.2} is picked, the result is 2.
int GachaService::DrawMergeLevel() {
    const CoreUpgradesGachaStat& odds = ElementAt(_use.Model.CoreUpgradesConfig.Gacha.Levels,
                                                  _use.Level.LevelState.UpgradeState.GachaLevel, "upgrades_v2");
    using Chance = std::pair<int, float>;
    const std::array<Chance, 3> chances{{{1, odds.Level1Weight}, {2, odds.Level2Weight}, {3, odds.Level3Weight}}};
    return ListExtensions::RandomWithProbabilities(
               chances, [](Chance chance) { return chance.second; }, _use.Random)
        .first;
}

} // namespace Ember
