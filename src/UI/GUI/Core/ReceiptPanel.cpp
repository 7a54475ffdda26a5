/*
 * Lists the heroes whose recipes the player's deck can serve, shows the selected one and summons
 * it. Two sets of units are used: the deck decides which heroes are listed, while the units now on
 * the field decide progress, checkmarks and whether summoning is possible. Show builds the cards
 * and selects the first; a card click goes through Select, which redraws the details. SummonClick
 * checks the field again before it spawns the hero and closes the panel.
 */
#include "UI/GUI/Core/ReceiptPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Game/CollectionController.h"
#include "Core/Game/DeckController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/View/IViewManager.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

constexpr int IngredientMergeLevel = 3;

} // namespace

ReceiptPanel::ReceiptPanel(Node& node, Parts parts, const Services& services)
    : BaseUIController(node), _parts(std::move(parts)), _use(services) {
    UnlockClickingAfterAnim = true;
    Keep(_parts.Summon.Clicked.Subscribe([this] { SummonClick(); }));
    Keep(_parts.Close.Clicked.Subscribe([this] { Close(); }));
    Keep(_use.Battle.Level.EventsManager.BattleStarted.Subscribe([this] { Close(); }));
}

Task<> ReceiptPanel::Show() {
    std::vector<ReceiptUnit> deckUnits;
    // Deck cards carry no merge level here, so each is entered at the level above. The list thus
    // tells what the deck could provide, not what has been merged so far.
    for (const UserDeckCardData& card : _use.Deck.Deck().Units)
        deckUnits.push_back({card.UnitId, IngredientMergeLevel});
    for (const std::string& heroId : _use.Battle.Receipts.AvailableHeroes(deckUnits))
        if (_use.Model.UnitsPortraitsConfig.Configs.Contains(heroId))
            AddHero(heroId);

    _parts.TopPanel.SetActive(!_cards.empty());
    _parts.NoReceiptText.SetActive(_cards.empty());
    if (!_cards.empty())
        Select(_cards.front().first);
    co_await BaseUIController::Show();
}

void ReceiptPanel::AddHero(const std::string& heroId) {
    // The reference holds only until the next card is added, since the vector may then move its
    // elements. That is why the click handler below keeps a copy of the id instead of the card.
    const HeroCard& card = _cards.emplace_back(heroId, _parts.AddHeroCard(heroId)).second;
    const float progress = _use.Battle.Receipts.GetAvailableProgress(heroId, _use.Battle.Deployment.DeployedUnits());
    card.Frame.Show(heroId, _use.Model, _use.Resources);
    card.Progress.SetValue(progress);
    // Rounded to whole percent: a progress of 0.667 becomes 67%.
    card.ProgressText.SetText(DigitExtensions::FormatNumber(std::nearbyint(progress * 100.0f)) + "%");
    Keep(card.Click.Clicked.Subscribe([this, heroId] { Select(heroId); }));
}

void ReceiptPanel::Select(const std::string& heroId) {
    // SummonClick passes _heroId itself to refresh the view; the assignment then changes nothing,
    // and the rest is drawn again.
    _heroId = heroId;
    for (const auto& [id, card] : _cards)
        card.Highlight.SetActive(id == heroId);
    // One snapshot serves both the checkmarks and the button, so the two can't disagree about what
    // is on the field.
    const std::vector<ReceiptUnit> deployed = _use.Battle.Deployment.DeployedUnits();
    ShowIngredients(deployed);
    _parts.Summon.Interactable = _use.Battle.Receipts.HeroAvailable(heroId, deployed);

    const UnitLocalizeConfig& terms = _use.Model.UnitsLocalizeConfig.Configs.At(heroId);
    _parts.Hero.Show(heroId, _use.Model, _use.Resources);
    _parts.HeroName.SetText(LocalizationExtensions::Localize(terms.NameKey));
    _parts.HeroDescription.SetText(LocalizationExtensions::Localize(terms.DescriptionKey));

    const HeroConfig& hero = _use.Model.HeroesConfigs.Configs.At(heroId);
    // The stats are those of the player's own card level, without anything gained in the battle.
    const HeroLevelConfig& stats = hero.LevelConfigs.At(_use.Collection.GetCardById(heroId).Level);
    _parts.HeroDamage.SetText(DigitExtensions::FormatNumber(stats.Attack));
    _parts.HeroHp.SetText(DigitExtensions::FormatNumber(stats.Health));
}

void ReceiptPanel::ShowIngredients(const std::vector<ReceiptUnit>& deployed) {
    // Used without a check, so the selected hero must have a recipe.
    const std::vector<ReceiptUnit>& recipe = *_use.Battle.Receipts.UnitsForHero(_heroId);
    // Slots beyond the recipe are hidden: with three slots and two ingredients the third goes.
    for (std::size_t i = 0; i < _parts.Ingredients.size(); ++i)
        _parts.Ingredients[i].Root.SetActive(i < recipe.size());
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        // An ingredient that cannot be shown does not keep the hero from being summoned.
        Log::Guard([&] {
            const UnitReceiptCard& slot = ElementAt(_parts.Ingredients, i, "the ingredient slots");
            slot.MergeLevel.SetText(DigitExtensions::FormatNumber(recipe[i].MergeLevel));
            // The checkmark only informs; whether the hero can be summoned is decided by
            // HeroAvailable.
            slot.Checkmark.SetActive(std::ranges::find(deployed, recipe[i]) != deployed.end());
            slot.Frame.Show(recipe[i].UnitId, _use.Model, _use.Resources);
        });
    }
}

void ReceiptPanel::SummonClick() {
    if (_heroId.empty())
        return;
    // The field may have changed since the hero was selected.
    if (!_use.Battle.Receipts.HeroAvailable(_heroId, _use.Battle.Deployment.DeployedUnits()))
        Select(_heroId);
    else if (_use.Battle.Heroes.SpawnHero(_heroId))
        Close();
}

void ReceiptPanel::Close() {
    // A summon, the close button and the start of the battle can all lead here, so a hide already
    // under way must not be requested twice.
    if (!HideInProcess)
        _use.Views.Hide(UiPanel::ReceiptPanel);
}

} // namespace Ember
