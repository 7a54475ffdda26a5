/*
 * Runs the Cards tab as a small state machine. Init fills the lists and subscribes to tabs and
 * scrolling; a tap on a card then selects it, moves the state through ChangeState and fills the
 * mini popup together with the large one. Choosing or upgrading a card asks the deck or collection
 * controller first, and the views follow only if it agreed. The selected card and the state are
 * shared by these handlers: a card that found no place in the deck stays selected until a tap on a
 * deck unit swaps it in or another action ends the wait.
 */
#include "UI/GUI/Meta/Collection/CollectionWindowService.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Game/CollectionController.h"
#include "Core/Game/DeckController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/Abilities.h"
#include "Core/Model/SystemModel.h"
#include "Core/Utils/Logger.h"
#include "Core/View/IViewManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Deployment/ReceiptController.h"
#include "Game/Meta/IMetaTabsController.h"

#include <stdexcept>

namespace Ember {
namespace {

constexpr int IngredientMergeLevel = 3;
/// Reference pixels a second: a fling closes the popups, a slow drag does not.
constexpr float FlingSpeed = 10.0f;

// The pointers lead into the list itself, so they hold only while its cards keep their addresses.
std::vector<UserCardData*> AllOf(CardList& cards) {
    std::vector<UserCardData*> all;
    for (UserCardData& card : cards)
        all.push_back(&card);
    return all;
}

// Counts afresh on each call: with 12 owned cards out of 40 the caption ends in 12/40, each number
// formatted on its own.
std::string FoundCaption(const CardList& cards) {
    const auto owned = std::ranges::count_if(cards, &UserCardData::IsOwned);
    // The caption brings its own colon, which in Japanese is a full-width one.
    const std::string caption = LocalizationExtensions::Localize("collections_caption_found");
    return fmt::format("{}{}{}/{}", caption, LocalizationExtensions::BlankAfter(caption),
                       DigitExtensions::FormatNumber(owned), DigitExtensions::FormatNumber(cards.size()));
}

// Null when the configuration lacks the card or the level. SetupBigPopup also asks for the level
// after the current one, so null is an ordinary answer for a card at its last row.
const CardLevelConfig* LevelRow(const SystemModel& model, const UserCardData& card, int level) {
    if (card.UnitType == UnitType::Hero) {
        const HeroConfig* hero = model.HeroesConfigs.Configs.Find(card.UnitId);
        return hero ? hero->LevelConfigs.Find(level) : nullptr;
    }
    const UnitConfig* unit = model.UnitsConfigs.Configs.Find(card.UnitId);
    return unit ? unit->LevelConfigs.Find(level) : nullptr;
}

} // namespace

// Null when the handle yields no window. Handlers that can run without one must test this before
// they touch a view.
const CollectionWindow::Parts* CollectionWindowService::Parts() const {
    const CollectionWindow* window = _window.Get();
    return window ? &window->Template() : nullptr;
}

// Follows the order of the deck entries and points at the collection's own cards, so the deck
// views and the lists share one object for each card.
std::vector<UserCardData*> CollectionWindowService::DeckCards() const {
    std::vector<UserCardData*> cards;
    for (const UserDeckCardData& entry : _use.Deck.Deck().Units)
        cards.push_back(&_use.Collection.GetCardById(entry.UnitId));
    return cards;
}

void CollectionWindowService::Init(CollectionWindow& window) {
    _window = window;
    // Dropping the old subscriptions first keeps a second Init from answering one tap twice.
    _subscriptions.Clear();
    const CollectionWindow::Parts& parts = window.Template();
    UserCollectionData& collection = _use.Collection.Collection();

    const auto onDeck = [this](UserCardData& card) { OnDeckCardSelected(card); };
    const auto onCollection = [this](UserCardData& card) { OnCollectionCardSelected(card); };
    parts.DeckView.Setup(DeckCards(), onDeck);
    // The strip receives every hero of the collection; UpdateHeroes below then passes it the ones
    // that the present deck can make.
    parts.DeckHeroesView.Setup(AllOf(collection.Heroes), onDeck);
    parts.UnitCollectionView.Setup(AllOf(collection.Units), onCollection);
    parts.HeroCollectionView.Setup(AllOf(collection.Heroes), onCollection);
    UpdateHeroes();

    ShowFoundCaptions(parts);

    _subscriptions += parts.UnitTab.Clicked.Subscribe([this] { OnUnitTabSelected(); });
    _subscriptions += parts.HeroTab.Clicked.Subscribe([this] { OnHeroTabSelected(); });
    _subscriptions +=
        parts.UnitCollectionView.ScrollRect().ValueChanged.Subscribe([this](Vec2 position) { OnUnitScroll(position); });
    _subscriptions +=
        parts.HeroCollectionView.ScrollRect().ValueChanged.Subscribe([this](Vec2 position) { OnHeroScroll(position); });

    // The tab is set by hand because OnUnitTabSelected returns early when the unit tab is already
    // the selected one, and the nodes of a new window would stay as they were.
    _selectedTab = UnitType::Unit;
    for (Node* node : parts.UnitTabSelected)
        node->SetActive(true);
    for (Node* node : parts.HeroTabSelected)
        node->SetActive(false);
    // Returns at once if the state is View already, so it cannot be relied on to close anything;
    // hence the direct calls below.
    ChangeState(State::View);
    // A new window starts with its popups closed, whatever state the last one left.
    window.HideMiniPopups();
    window.HideBigPopup();
    window.SetActiveDeckBlockers(_state == State::CardRepalcement);
}

void CollectionWindowService::ShowFoundCaptions(const CollectionWindow::Parts& parts) const {
    const UserCollectionData& collection = _use.Collection.Collection();
    parts.FoundUnitText.SetText(FoundCaption(collection.Units));
    parts.FoundHeroText.SetText(FoundCaption(collection.Heroes));
}

void CollectionWindowService::TranslateTerms(const CollectionWindow& window) const {
    const CollectionWindow::Parts& parts = window.Template();
    // The views are of different classes, so the list names their common base; the compiler could
    // not deduce one element type from these pointers.
    for (AbstractCardsView* view : std::initializer_list<AbstractCardsView*>{
             &parts.DeckView, &parts.DeckHeroesView, &parts.UnitCollectionView, &parts.HeroCollectionView})
        view->TranslateTerms();
    ShowFoundCaptions(parts);
    // An open popup follows the language at once; a hidden one is written anew when it opens.
    parts.CollectionMiniPopup.TranslateTerms();
    parts.DeckMiniPopup.TranslateTerms();
    parts.BigPopup.TranslateTerms();
    parts.BigPopupHero.TranslateTerms();
}

void CollectionWindowService::Dispose() {
    BaseService::Dispose();
}

void CollectionWindowService::ChangeState(State state) {
    // Repeating a state does nothing, not even clear the selection. Tapping a second card while
    // the same mini popup is open therefore only refills it.
    if (state == _state)
        return;
    // Stored before the window is touched, so a nested request for the same state ends at the
    // check above.
    _state = state;
    CollectionWindow* window = _window.Get();
    switch (state) {
    case State::View:
        // View forgets the selection. A handler that needs the card after this must hold its own
        // reference, as RemoveCardFromDeck does.
        _selectedCard = nullptr;
        if (window) {
            window->HideMiniPopups();
            window->HideBigPopup();
        }
        break;
    case State::DeckMiniPopup:
        if (window) {
            window->ShowDeckMiniPopup();
            window->HideBigPopup();
        }
        break;
    case State::CollectionMiniPopup:
        if (window) {
            window->ShowCollectionMiniPopup();
            window->HideBigPopup();
        }
        break;
    case State::BigPopup:
        if (window) {
            // The card's type picks the popup, so the selection must be set before this state is
            // entered; OpenBigPopup does it in that order. With no card the unit popup is used.
            window->SetActiveBigPopup(_selectedCard ? _selectedCard->UnitType : UnitType::Unit, true);
            window->HideMiniPopups();
        }
        break;
    case State::CardRepalcement:
        break;
    default:
        throw std::out_of_range(fmt::format("State {} is no state of the collection", static_cast<int>(state)));
    }
    if (window) {
        // Runs after every valid state, so whichever way a swap ends, the blockers and the deck
        // highlight go with it.
        window->SetActiveDeckBlockers(state == State::CardRepalcement);
        window->Template().DeckView.SetHighlightForDeck(state == State::CardRepalcement);
    }
}

MetaCardView* CollectionWindowService::DeckSideView(const UserCardData& card) const {
    const CollectionWindow::Parts* parts = Parts();
    if (!parts)
        return nullptr;
    MetaCardView* view = parts->DeckView.TryGetViewByModel(card);
    return view ? view : parts->DeckHeroesView.TryGetViewByModel(card);
}

// Reads the window without a test, so call it only while there is one. A type other than unit or
// hero throws.
CardCollectionView& CollectionWindowService::ListOf(const UserCardData& card) const {
    switch (card.UnitType) {
    case UnitType::Unit:
        return Parts()->UnitCollectionView;
    case UnitType::Hero:
        return Parts()->HeroCollectionView;
    }
    throw std::out_of_range(fmt::format("UnitType {} has no list", static_cast<int>(card.UnitType)));
}

// A tap means two things here: while a card waits for a place it names the unit to give up,
// otherwise it opens the mini popup.
void CollectionWindowService::OnDeckCardSelected(UserCardData& card) {
    const MetaCardView* view = DeckSideView(card);
    if (!view)
        return;
    if (_state == State::CardRepalcement && _selectedCard) {
        // Only a unit of the deck can make room; a hero of the strip is not in the deck.
        if (card.UnitType == UnitType::Unit && _use.Deck.Deck().IsUnitInDeck(card.UnitId))
            ReplaceCardsInDeck(*_selectedCard, card);
        // Returns even when nothing was swapped, so a tap on a hero leaves the wait in force and
        // opens no popup over it.
        return;
    }
    ShowDeckMiniPopup(card, *view);
}

// A hero of the strip borrows the collection's mini popup with its choose button disabled, since
// only units can be taken out of the deck.
void CollectionWindowService::ShowDeckMiniPopup(UserCardData& card, const MetaCardView& view) {
    _selectedCard = &card;
    const bool isUnit = card.UnitType == UnitType::Unit;
    ChangeState(isUnit ? State::DeckMiniPopup : State::CollectionMiniPopup);
    const CollectionWindow::Parts& parts = *Parts();
    FillMiniPopup(isUnit ? parts.DeckMiniPopup : parts.CollectionMiniPopup, card, view, false,
                  isUnit ? ChooseState::Enabled : ChooseState::Disabled,
                  [this](UserCardData& chosen) { RemoveCardFromDeck(chosen); });
}

void CollectionWindowService::OnCollectionCardSelected(UserCardData& card) {
    // This also ends a pending swap: the card that was waiting gives way to the one tapped now.
    ChangeState(State::CollectionMiniPopup);
    _selectedCard = &card;
    const MetaCardView* view = ListOf(card).TryGetViewByModel(card);
    if (!view)
        return;
    FillMiniPopup(Parts()->CollectionMiniPopup, card, *view, true, CollectionChooseState(card),
                  [this](UserCardData& chosen) { AddCardToDeck(chosen); });
}

// Heroes are never added by hand; they become available through the units in the deck. A unit that
// the deck refuses is Locked, not Disabled, so the popup can tell the two cases apart.
CollectionWindowService::ChooseState CollectionWindowService::CollectionChooseState(const UserCardData& card) const {
    if (card.UnitType == UnitType::Hero)
        return ChooseState::Disabled;
    return _use.Deck.CanCardBeAdded(card) ? ChooseState::Enabled : ChooseState::Locked;
}

std::string CollectionWindowService::NameTermOf(const UserCardData& card) const {
    const UnitLocalizeConfig* terms = _use.Model.UnitsLocalizeConfig.Configs.Find(card.UnitId);
    return terms ? terms->NameKey : std::string{};
}

// Prepares both popups from a single reading of the upgrade state, so price, shards and button
// agree. The large popup is filled here although it is still closed, which is why OpenBigPopup has
// only the state to change.
void CollectionWindowService::FillMiniPopup(CollectionMiniPopup& popup, UserCardData& card, const MetaCardView& view,
                                            bool inCollection, ChooseState choose, MetaCardView::Click onChoose) {
    const CardUpgrade upgrade = _use.Collection.GetUpgradeState(card.UnitId);
    popup.Setup({.Card = &card,
                 .Source = &view,
                 .NameTerm = NameTermOf(card),
                 .UpgradePrice = upgrade.Cost.LevelUPGold,
                 .ShardsTarget = upgrade.Cost.LevelUPFragment,
                 .InCollection = inCollection,
                 .ChooseState = choose,
                 .CanBeUpgraded = upgrade.State == CollectionUpgradeState::UpgradeEnabled,
                 .OnChoose = std::move(onChoose),
                 .OnUpgrade = [this](UserCardData& chosen) { OpenBigPopup(chosen); },
                 .OnPictureClick = [this](UserCardData& chosen) { OnMiniPopupClicked(chosen); }});
    popup.MoveTo(view.GetNode());
    SetupBigPopup(card, view, upgrade.Cost, choose, inCollection, upgrade.State);
}

// When the deck accepts the card, it moves from the list to the deck view and the heroes are
// worked out again. Otherwise no view changes and the card waits for a replacement.
void CollectionWindowService::AddCardToDeck(UserCardData& card) {
    const CollectionWindow::Parts* parts = Parts();
    if (!parts)
        return;
    if (_use.Deck.TryAddCard(card)) {
        parts->DeckView.AddCard(card);
        parts->UnitCollectionView.RemoveCard(card);
        UpdateHeroes();
        ChangeState(State::View);
    } else {
        // OnDeckCardSelected reads this pointer to learn which card to swap in, so it must be set
        // for the wait to work.
        _selectedCard = &card;
        ChangeState(State::CardRepalcement);
    }
}

void CollectionWindowService::RemoveCardFromDeck(UserCardData& card) {
    // Comes before the removal, so the popups close even if the deck refuses. Clearing the
    // selection does not harm the card reference, which leads to the card itself.
    ChangeState(State::View);
    const CollectionWindow::Parts* parts = Parts();
    if (!parts || !_use.Deck.TryRemoveCard(card))
        return;
    parts->DeckView.RemoveCard(card);
    parts->UnitCollectionView.AddCard(card);
    UpdateHeroes();
}

// Take a full deck with B, to be swapped for C: removing B frees a place and C is tried in it. If
// C is refused, B is added back and the views, which still show B, are left alone. The state
// returns to View in either case.
void CollectionWindowService::ReplaceCardsInDeck(UserCardData& toAdd, UserCardData& toRemove) {
    const CollectionWindow::Parts* parts = Parts();
    if (!parts)
        return;
    // Remove first, so that a full deck takes the swap. The views change only when the deck did.
    if (_use.Deck.TryRemoveCard(toRemove)) {
        if (_use.Deck.TryAddCard(toAdd)) {
            parts->DeckView.RemoveCard(toRemove);
            parts->DeckView.AddCard(toAdd);
            parts->UnitCollectionView.RemoveCard(toAdd);
            parts->UnitCollectionView.AddCard(toRemove);
            UpdateHeroes();
        } else {
            _use.Deck.TryAddCard(toRemove);
        }
    }
    ChangeState(State::View);
}

void CollectionWindowService::OpenBigPopup(UserCardData& card) {
    _selectedCard = &card;
    ChangeState(State::BigPopup);
}

// The card is not needed, but the popup's callback passes one.
void CollectionWindowService::OnMiniPopupClicked(UserCardData&) {
    ChangeState(State::View);
}

// Builds the whole content anew, so it must run again after an upgrade. For a card at level 4 the
// stats come from rows 4 and 5; without a row 5 the upgraded stats are null.
void CollectionWindowService::SetupBigPopup(UserCardData& card, const MetaCardView& view, const IUnitMetaStats& row,
                                            ChooseState choose, bool inCollection,
                                            CollectionUpgradeState upgradeState) {
    const CollectionWindow::Parts* parts = Parts();
    if (!parts)
        return;
    CollectionBigPopup::Data data{.Card = {.Card = &card,
                                           .Source = &view,
                                           .NameTerm = NameTermOf(card),
                                           .UpgradePrice = row.LevelUPGold,
                                           .ShardsTarget = row.LevelUPFragment,
                                           .InCollection = inCollection,
                                           .ChooseState = choose},
                                  .Stats = LevelRow(_use.Model, card, card.Level),
                                  .UpgradedStats = LevelRow(_use.Model, card, card.Level + 1),
                                  .UpgradeState = upgradeState,
                                  .OnFindCards = [this] { GoToShop(); },
                                  .OnClose = [this] { HidePopups(); },
                                  .CardLook =
                                      _use.Model.UnitCardVisualsConfig.Configs.Find(fmt::format("{}", card.Rarity)),
                                  .Abilities = GetAbilitiesForCard(card)};
    // The side a card was opened from decides its callbacks: the collection adds it to the deck,
    // the deck removes it, and each upgrade handler finds the views to refresh from its own side.
    if (inCollection) {
        data.Card.OnChoose = [this](UserCardData& chosen) { AddCardToDeck(chosen); };
        data.Card.OnUpgrade = [this](UserCardData& chosen) { UpgradeCollectionCard(chosen); };
    } else {
        data.Card.OnChoose = [this](UserCardData& chosen) { RemoveCardFromDeck(chosen); };
        data.Card.OnUpgrade = [this](UserCardData& chosen) { UpgradeDeckCard(chosen); };
    }
    if (const UnitLocalizeConfig* terms = _use.Model.UnitsLocalizeConfig.Configs.Find(card.UnitId))
        data.DescriptionTerm = terms->DescriptionKey;

    // A picture that the configuration lacks is left out, and the rest of the popup is shown.
    const auto portraitOf = [this, &data](const std::string& unitId) {
        // Writes into data through a reference, so every call must come before data is moved into
        // the popup below.
        if (const UnitPortrait* portrait = _use.Model.UnitsPortraitsConfig.Configs.Find(unitId))
            data.RecipePictures.push_back(portrait->PortraitId);
    };
    // A unit shows the heroes whose recipes use it, and a hero shows its ingredients. A hero
    // without a recipe gets no pictures.
    if (card.UnitType == UnitType::Unit) {
        for (const HeroReceipt* recipe : _use.Receipts.HeroesForUnit(card.UnitId))
            portraitOf(recipe->HeroId);
    } else if (const ReceiptController::Units* ingredients = _use.Receipts.UnitsForHero(card.UnitId)) {
        for (const ReceiptUnit& ingredient : *ingredients)
            portraitOf(ingredient.UnitId);
    }
    (card.UnitType == UnitType::Hero ? parts->BigPopupHero : parts->BigPopup).Setup(std::move(data));
}

// Looks up id and level joined by an underscore: a card "archer" at level 2 gives "archer_2". The
// result holds one ability or none, and its pointers do not own, so they must not outlive the
// configuration.
std::vector<const IAbility*> CollectionWindowService::GetAbilitiesForCard(const UserCardData& card) const {
    const UnitAbilityConfig* entry =
        _use.Model.UnitsAbilitiesConfig.Configs.Find(fmt::format("{}_{}", card.UnitId, card.Level));
    if (!entry)
        return {};
    const std::shared_ptr<const IAbility>* ability = _use.Model.AbilitiesConfig.Configs.Find(entry->AbilityId);
    return ability && *ability ? std::vector<const IAbility*>{ability->get()} : std::vector<const IAbility*>{};
}

// Each deck unit is offered at the fixed merge level, not at its card level, so upgrading a card
// does not alter which heroes are found.
std::vector<std::string> CollectionWindowService::GetAvailableHeroes() const {
    ReceiptController::Units units;
    for (const UserDeckCardData& entry : _use.Deck.Deck().Units)
        units.push_back({entry.UnitId, IngredientMergeLevel});
    return _use.Receipts.AvailableHeroes(units);
}

// Must follow each change of the deck, or the strip would go on showing heroes for the old units.
void CollectionWindowService::UpdateHeroes() const {
    if (const CollectionWindow::Parts* parts = Parts())
        parts->DeckHeroesView.UpdateAvailableHeroes(GetAvailableHeroes());
}

// The shortage is read before the attempt, because the popup warns only of missing gold or
// fragments. Any other refusal returns false without a warning.
bool CollectionWindowService::TryUpgrade(UserCardData& card) {
    const CollectionUpgradeState state = _use.Collection.GetUpgradeState(card.UnitId).State;
    if (state == CollectionUpgradeState::NotEnoughGold || state == CollectionUpgradeState::NotEnoughFragments)
        (card.UnitType == UnitType::Hero ? Parts()->BigPopupHero : Parts()->BigPopup).ShowWarningPopup();
    return _use.Collection.TryUpgradeCard(card.UnitId);
}

void CollectionWindowService::UpgradeDeckCard(UserCardData& card) {
    // The view is found before TryUpgrade, so a card without one here costs the player nothing.
    MetaCardView* deckView = DeckSideView(card);
    if (!deckView || !TryUpgrade(card))
        return;
    const CollectionWindow::Parts& parts = *Parts();
    const auto onCollection = [this](UserCardData& tapped) { OnCollectionCardSelected(tapped); };
    const auto onDeck = [this](UserCardData& tapped) { OnDeckCardSelected(tapped); };
    if (MetaCardView* listView = ListOf(card).TryGetViewByModel(card))
        ListOf(card).SetupView(*listView, card, *listView, onCollection);
    // The cast gives both branches one type; the two views are different classes and the
    // conditional could not join them otherwise.
    AbstractCardsView& deckSide =
        parts.DeckView.TryGetViewByModel(card) ? static_cast<AbstractCardsView&>(parts.DeckView) : parts.DeckHeroesView;
    deckSide.SetupView(*deckView, card, *deckView, onDeck);

    // Read again after the upgrade: a card that went from level 2 to 3 must now show the cost of
    // its next step, not the one just paid.
    const CardUpgrade upgrade = _use.Collection.GetUpgradeState(card.UnitId);
    SetupBigPopup(card, *deckView, upgrade.Cost,
                  card.UnitType == UnitType::Hero ? ChooseState::Disabled : ChooseState::Enabled, false, upgrade.State);
}

void CollectionWindowService::UpgradeCollectionCard(UserCardData& card) {
    const CollectionWindow::Parts* parts = Parts();
    if (!parts || !TryUpgrade(card))
        return;
    const auto onCollection = [this](UserCardData& tapped) { OnCollectionCardSelected(tapped); };
    const auto onDeck = [this](UserCardData& tapped) { OnDeckCardSelected(tapped); };
    CardCollectionView& list = ListOf(card);
    MetaCardView* listView = list.TryGetViewByModel(card);
    if (card.UnitType == UnitType::Hero) {
        // The strip is refreshed from the list's view of the hero, so both views must exist.
        if (MetaCardView* strip = parts->DeckHeroesView.TryGetViewByModel(card); strip && listView)
            parts->DeckHeroesView.SetupView(*strip, card, *listView, onDeck);
    } else if (MetaCardView* deckView = parts->DeckView.TryGetViewByModel(card)) {
        parts->DeckView.SetupView(*deckView, card, *deckView, onDeck);
    }
    // The large popup needs a source view, so without one in the list it keeps its former content.
    if (!listView)
        return;
    list.SetupView(*listView, card, *listView, onCollection);

    const CardUpgrade upgrade = _use.Collection.GetUpgradeState(card.UnitId);
    SetupBigPopup(card, *listView, upgrade.Cost, CollectionChooseState(card), true, upgrade.State);
}

void CollectionWindowService::GoToShop() {
    ChangeState(State::View);
    // The cast gives null if the panel is of another kind, and then the fallback below opens the
    // shop.
    if (auto* tabs = dynamic_cast<IMetaTabsController*>(_use.Views.Get(UiPanel::MetaBottomPanel))) {
        tabs->ChangeTab(MetaTabs::Shop);
        return;
    }
    // Without the tab bar, the shop opens in place of this window.
    _use.Views.Hide(Window::CollectionWindow);
    _use.Views.Show(Window::ShopWindow);
}

void CollectionWindowService::OnUnitTabSelected() {
    // A tap on the open tab must not close a popup or end a swap, which the change to View below
    // would do.
    if (_selectedTab == UnitType::Unit)
        return;
    ChangeState(State::View);
    _selectedTab = UnitType::Unit;
    for (Node* node : Parts()->UnitTabSelected)
        node->SetActive(true);
    for (Node* node : Parts()->HeroTabSelected)
        node->SetActive(false);
}

void CollectionWindowService::OnHeroTabSelected() {
    if (_selectedTab == UnitType::Hero)
        return;
    ChangeState(State::View);
    _selectedTab = UnitType::Hero;
    for (Node* node : Parts()->UnitTabSelected)
        node->SetActive(false);
    for (Node* node : Parts()->HeroTabSelected)
        node->SetActive(true);
}

// Speed counts, not position: a velocity of (3, 4) has length 5 and changes nothing, while (0, 30)
// returns to View. That also ends a pending swap.
void CollectionWindowService::OnUnitScroll(Vec2) {
    if (const CollectionWindow::Parts* parts = Parts();
        parts && glm::length(parts->UnitCollectionView.ScrollRect().Velocity()) > FlingSpeed)
        ChangeState(State::View);
}

void CollectionWindowService::OnHeroScroll(Vec2) {
    if (const CollectionWindow::Parts* parts = Parts();
        parts && glm::length(parts->HeroCollectionView.ScrollRect().Velocity()) > FlingSpeed)
        ChangeState(State::View);
}

} // namespace Ember
