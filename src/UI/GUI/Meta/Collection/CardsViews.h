#pragma once

#include "Engine/Base/OrderedMap.h"
#include "UI/GUI/Meta/Collection/MetaCardView.h"

namespace Ember {

class DeckController;
class IResourceManager;
class ScrollView;
class TextLabel;
struct SystemModel;

/// A list of card views, one for each card it is given, in the order given.
class AbstractCardsView : public Component {
public:
    struct Parts {
        Node& CardsContainer;
        MetaCardTemplate CardTemplate;
    };
    struct Services {
        const SystemModel& Model;
        IResourceManager& Resources;
        DeckController& Deck;
    };

    AbstractCardsView(Node& node, Parts parts, const Services& services);

    /// Throws when a card lacks its portrait, card visual or level row.
    virtual void Setup(const std::vector<UserCardData*>& cards, MetaCardView::Click onCardClicked);
    virtual void RemoveCard(const UserCardData& card);
    virtual void AddCard(UserCardData& card);

    /// Null when the card has no view here.
    MetaCardView* TryGetViewByModel(const UserCardData& card) const;
    /// Fills a view again: the level, the shards and the pictures follow the card.
    void SetupView(MetaCardView& view, UserCardData& card);
    /// The same with another handler, keeping the pictures that another view shows.
    void SetupView(MetaCardView& view, UserCardData& card, const MetaCardView& pictures, MetaCardView::Click onClick);
    const std::vector<Handle<MetaCardView>>& CardViews() const { return _cardViews; }
    /// Writes every caption again, in the current language.
    virtual void TranslateTerms();

protected:
    MetaCardView& CreateAndSetupView(UserCardData& card);
    int ShardsTarget(const UserCardData& card) const;

    Parts _parts;
    Services _use;
    OrderedMap<std::string, Handle<MetaCardView>> _viewsByModels; // by unit id
    std::vector<Handle<MetaCardView>> _cardViews;
    MetaCardView::Click _onCardClicked;
};

/// Every unit, or every hero, of the collection. Views are only hidden and shown again, never destroyed.
class CardCollectionView final : public AbstractCardsView {
public:
    CardCollectionView(Node& node, Parts parts, const Services& services, ScrollView& scroll)
        : AbstractCardsView(node, std::move(parts), services), _scrollRect(scroll) {}

    /// Hides the cards that are in the deck.
    void Setup(const std::vector<UserCardData*>& cards, MetaCardView::Click onCardClicked) override;
    /// Shows the card's view again, refreshed.
    void AddCard(UserCardData& card) override;
    /// Hides the card's view.
    void RemoveCard(const UserCardData& card) override;
    /// Throws when the card has no view.
    MetaCardView& ViewByModel(const UserCardData& card) const;
    ScrollView& ScrollRect() const { return _scrollRect; }

private:
    ScrollView& _scrollRect;
};

/// The battle deck.
class DeckView final : public AbstractCardsView {
public:
    DeckView(Node& node, Parts parts, const Services& services, TextLabel& unitsCount)
        : AbstractCardsView(node, std::move(parts), services), _unitsCount(unitsCount) {}

    void Setup(const std::vector<UserCardData*>& cards, MetaCardView::Click onCardClicked) override;
    void AddCard(UserCardData& card) override;
    void RemoveCard(const UserCardData& card) override;
    void SetHighlightForDeck(bool isOn);
    void TranslateTerms() override;

private:
    void ShowCount();

    TextLabel& _unitsCount;
};

/// The heroes that the deck can summon, or the note that stands in for them while there are none.
class DeckHeroesView final : public AbstractCardsView {
public:
    DeckHeroesView(Node& node, Parts parts, const Services& services, Node& noneNote)
        : AbstractCardsView(node, std::move(parts), services), _noneNote(noneNote) {}

    /// Hides the heroes without shards.
    void Setup(const std::vector<UserCardData*>& cards, MetaCardView::Click onCardClicked) override;
    void UpdateAvailableHeroes(const std::vector<std::string>& heroIds);
    void AddCard(UserCardData& card) override;
    void RemoveCard(const UserCardData& card) override;

private:
    void ShowNoteIfNone();

    Node& _noneNote;
};

} // namespace Ember
