/*
 * Builds one card view per card from a template and keeps each in two places: an ordered list for
 * walking and a map by unit id for lookup. Both must change together, so creation, adding and
 * removal update the pair. The base class creates and destroys views, and the deck extends that
 * with a count. The collection and hero lists create their views once in Setup, then answer
 * AddCard and RemoveCard by switching nodes on and off. Pictures and shard targets are looked up
 * in the model's configuration whenever a view is filled.
 */
#include "UI/GUI/Meta/Collection/CardsViews.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Game/DeckController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Engine/Ui/TextLabel.h"

#include <algorithm>
#include <stdexcept>

namespace Ember {

AbstractCardsView::AbstractCardsView(Node& node, Parts parts, const Services& services)
    : Component(node), _parts(std::move(parts)), _use(services) {}

// Can be called repeatedly: the old views are destroyed first, and the new click handler is stored
// before any view is created because SetupView passes it on.
void AbstractCardsView::Setup(const std::vector<UserCardData*>& cards, MetaCardView::Click onCardClicked) {
    _onCardClicked = std::move(onCardClicked);
    // The list is emptied before the nodes are destroyed, so it never holds views that are being
    // torn down.
    for (const Handle<MetaCardView>& view : std::exchange(_cardViews, {}))
        if (view)
            view->GetNode().Destroy();
    _viewsByModels.Clear();
    for (UserCardData* card : cards) {
        MetaCardView& view = CreateAndSetupView(*card);
        _cardViews.emplace_back(view);
        _viewsByModels.Set(card->UnitId, view);
    }
}

MetaCardView& AbstractCardsView::CreateAndSetupView(UserCardData& card) {
    MetaCardView& view = _parts.CardTemplate(_parts.CardsContainer);
    view.GetNode().SetName("Card_" + card.UnitId);
    SetupView(view, card);
    return view;
}

// Unit and hero configurations sit in separate maps, so a generic lambda does the same lookup in
// either: first by unit id, then by the card's current level. A level 3 card reads the row with
// key 3 and returns its LevelUPFragment.
int AbstractCardsView::ShardsTarget(const UserCardData& card) const {
    // Without its level row a card shows no shards to collect.
    const auto target = [&card](const auto& configs) {
        const auto* config = configs.Find(card.UnitId);
        const auto* row = config ? config->LevelConfigs.Find(card.Level) : nullptr;
        return row ? row->LevelUPFragment : 0;
    };
    switch (card.UnitType) {
    case UnitType::Unit:
        return target(_use.Model.UnitsConfigs.Configs);
    case UnitType::Hero:
        return target(_use.Model.HeroesConfigs.Configs);
    }
    // Reached by any unit type other than the two above, so a new type fails loudly instead of
    // showing a wrong target.
    throw std::out_of_range(fmt::format("UnitType {} has no cards", static_cast<int>(card.UnitType)));
}

void AbstractCardsView::SetupView(MetaCardView& view, UserCardData& card) {
    // A picture that the configuration lacks costs the picture, not the list.
    const UnitCardVisual* visual = _use.Model.UnitCardVisualsConfig.Configs.Find(fmt::format("{}", card.Rarity));
    // The visual is found by the rarity written as text, the portrait by the unit id. Either
    // pointer may be null, and each is tested on its own below.
    const UnitPortrait* portrait = _use.Model.UnitsPortraitsConfig.Configs.Find(card.UnitId);
    const auto sprite = [this](const std::string* name) {
        return name ? _use.Resources.GetSpriteByName(*name, ResourceGroup::portraits) : nullptr;
    };
    view.Setup(card, ShardsTarget(card), sprite(portrait ? &portrait->PortraitId : nullptr),
               sprite(visual ? &visual->Bg : nullptr), _onCardClicked);
    // The rim is set only when the visual exists and its colour parses; otherwise this method
    // leaves the rim alone.
    if (const std::optional<Color> rim = visual ? Color::Parse(visual->Color) : std::nullopt)
        view.SetRim(*rim);
}

void AbstractCardsView::SetupView(MetaCardView& view, UserCardData& card, const MetaCardView& pictures,
                                  MetaCardView::Click onClick) {
    view.Setup(card, ShardsTarget(card), pictures.UnitSprite(), pictures.BgSprite(), std::move(onClick));
    view.SetRim(pictures.RimTint());
}

// The check comes before creation, so a duplicate throws without leaving an extra node in the
// container.
void AbstractCardsView::AddCard(UserCardData& card) {
    if (_viewsByModels.Contains(card.UnitId))
        throw std::invalid_argument(fmt::format("The card {} has a view already", card.UnitId));
    MetaCardView& view = CreateAndSetupView(card);
    _cardViews.emplace_back(view);
    _viewsByModels.Set(card.UnitId, view);
}

// The list entry is matched by comparing models, not by id. A card without a matching view leaves
// everything as it was.
void AbstractCardsView::RemoveCard(const UserCardData& card) {
    const auto found = std::ranges::find_if(_cardViews, [&card](const Handle<MetaCardView>& view) {
        return view && view->Model() && *view->Model() == card;
    });
    if (found == _cardViews.end())
        return;
    // The node is taken first because erasing invalidates the iterator. It is destroyed last, once
    // neither the list nor the map refers to its view.
    Node& node = (*found)->GetNode();
    _cardViews.erase(found);
    _viewsByModels.Remove(card.UnitId);
    node.Destroy();
}

MetaCardView* AbstractCardsView::TryGetViewByModel(const UserCardData& card) const {
    const Handle<MetaCardView>* view = _viewsByModels.Find(card.UnitId);
    return view ? view->Get() : nullptr;
}

// Cards in the deck get a view too, merely hidden, so that AddCard can show it later without
// creating anything.
void CardCollectionView::Setup(const std::vector<UserCardData*>& cards, MetaCardView::Click onCardClicked) {
    AbstractCardsView::Setup(cards, std::move(onCardClicked));
    for (const Handle<MetaCardView>& view : _cardViews)
        if (view && _use.Deck.Deck().IsUnitInDeck(view->Model()->UnitId))
            view->GetNode().SetActive(false);
}

// Replaces the base behaviour, which would throw here because the view already exists. A card that
// Setup was not given has no view and is ignored.
void CardCollectionView::AddCard(UserCardData& card) {
    for (const Handle<MetaCardView>& view : _cardViews) {
        if (view && *view->Model() == card) {
            view->GetNode().SetActive(true);
            SetupView(*view, card);
        }
    }
}

void CardCollectionView::RemoveCard(const UserCardData& card) {
    if (MetaCardView* view = TryGetViewByModel(card))
        view->GetNode().SetActive(false);
}

MetaCardView& CardCollectionView::ViewByModel(const UserCardData& card) const {
    MetaCardView* view = TryGetViewByModel(card);
    if (!view)
        ThrowMissingKey(card.UnitId, "the card views");
    return *view;
}

void AbstractCardsView::TranslateTerms() {
    for (const Handle<MetaCardView>& view : _cardViews)
        if (view)
            view->TranslateTerms();
}

void DeckView::Setup(const std::vector<UserCardData*>& cards, MetaCardView::Click onCardClicked) {
    AbstractCardsView::Setup(cards, std::move(onCardClicked));
    // Follows the base call because the count is read from the list that call fills.
    ShowCount();
    SetHighlightForDeck(false);
}

void DeckView::AddCard(UserCardData& card) {
    AbstractCardsView::AddCard(card);
    ShowCount();
}

void DeckView::RemoveCard(const UserCardData& card) {
    AbstractCardsView::RemoveCard(card);
    ShowCount();
}

// The count label holds a translated caption of its own, so it is rewritten in addition to the
// cards.
void DeckView::TranslateTerms() {
    AbstractCardsView::TranslateTerms();
    ShowCount();
}

// Counts list entries, so every change to the list must be followed by this call. Three cards with
// a limit of eight would give the caption followed by 3/8.
void DeckView::ShowCount() {
    _unitsCount.SetText(fmt::format("{} {}/{}", LocalizationExtensions::Localize("cards_caption_units"),
                                    DigitExtensions::FormatNumber(_cardViews.size()),
                                    DigitExtensions::FormatNumber(DeckController::DeckMaxCount)));
}

void DeckView::SetHighlightForDeck(bool isOn) {
    for (const Handle<MetaCardView>& view : _cardViews)
        if (view)
            view->Highlight().SetActive(isOn);
}

void DeckHeroesView::Setup(const std::vector<UserCardData*>& cards, MetaCardView::Click onCardClicked) {
    AbstractCardsView::Setup(cards, std::move(onCardClicked));
    for (const Handle<MetaCardView>& view : _cardViews)
        if (view && view->Model()->ShardsCount == 0)
            view->GetNode().SetActive(false);
    ShowNoteIfNone();
}

// The list alone decides here: a listed hero is shown even with zero shards, and an unlisted one
// is hidden whatever Setup chose. An empty list hides all heroes and brings up the note.
void DeckHeroesView::UpdateAvailableHeroes(const std::vector<std::string>& heroIds) {
    for (const Handle<MetaCardView>& view : _cardViews)
        if (view)
            view->GetNode().SetActive(std::ranges::find(heroIds, view->Model()->UnitId) != heroIds.end());
    ShowNoteIfNone();
}

void DeckHeroesView::AddCard(UserCardData& card) {
    for (const Handle<MetaCardView>& view : _cardViews)
        if (view && *view->Model() == card)
            view->GetNode().SetActive(true);
    ShowNoteIfNone();
}

void DeckHeroesView::RemoveCard(const UserCardData& card) {
    if (MetaCardView* view = TryGetViewByModel(card))
        view->GetNode().SetActive(false);
    ShowNoteIfNone();
}

// Must run after each visibility change. With no views at all the test is true as well, so an
// empty list also shows the note.
void DeckHeroesView::ShowNoteIfNone() {
    _noneNote.SetActive(std::ranges::none_of(
        _cardViews, [](const Handle<MetaCardView>& view) { return view && view->GetNode().IsActive(); }));
}

} // namespace Ember
