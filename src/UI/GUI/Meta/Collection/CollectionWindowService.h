#pragma once

#include "Game/Gameplay/Services/BaseService.h"
#include "Game/Meta/INotifiableController.h"
#include "UI/GUI/Meta/Collection/CollectionWindow.h"

namespace Ember {

class CollectionController;
class DeckController;
class IViewManager;
class ReceiptController;

/// The logic of the Cards tab: fills the lists and answers every tap on a card, a popup or a tab of the window.
/// Every change of the player's cards and deck goes through the collection and deck services, which save it.
class CollectionWindowService : public BaseService, public INotifiableController {
public:
    enum class State { View, DeckMiniPopup, CollectionMiniPopup, BigPopup, CardRepalcement };

    struct Services {
        DeckController& Deck;
        const ReceiptController& Receipts;
        CollectionController& Collection;
        const SystemModel& Model;
        IViewManager& Views;
    };

    explicit CollectionWindowService(const Services& services) : _use(services) {}

    void Init(CollectionWindow& window);
    void Dispose() override;
    /// The captions of the cards and of the lists, in the current language.
    void TranslateTerms(const CollectionWindow& window) const;

    MetaTabs Tab() const override { return MetaTabs::Collection; }
    bool NeedShowNotification() const override { return false; }

    State CurrentState() const { return _state; }
    const UserCardData* SelectedCard() const { return _selectedCard; }

    void ChangeState(State state);
    void OnDeckCardSelected(UserCardData& card);
    void OnCollectionCardSelected(UserCardData& card);
    void AddCardToDeck(UserCardData& card);
    void RemoveCardFromDeck(UserCardData& card);
    void ReplaceCardsInDeck(UserCardData& toAdd, UserCardData& toRemove);
    void OpenBigPopup(UserCardData& card);
    void OnMiniPopupClicked(UserCardData& card);
    void HidePopups() { ChangeState(State::View); }
    void UpgradeDeckCard(UserCardData& card);
    void UpgradeCollectionCard(UserCardData& card);
    std::vector<const IAbility*> GetAbilitiesForCard(const UserCardData& card) const;
    std::vector<std::string> GetAvailableHeroes() const;
    void GoToShop();
    void OnUnitTabSelected();
    void OnHeroTabSelected();
    void OnUnitScroll(Vec2 position);
    void OnHeroScroll(Vec2 position);

private:
    using ChooseState = MiniPopupData::ChooseButtonState;

    const CollectionWindow::Parts* Parts() const;
    void ShowFoundCaptions(const CollectionWindow::Parts& parts) const;
    void ShowDeckMiniPopup(UserCardData& card, const MetaCardView& view);
    void FillMiniPopup(CollectionMiniPopup& popup, UserCardData& card, const MetaCardView& view, bool inCollection,
                       ChooseState choose, MetaCardView::Click onChoose);
    void SetupBigPopup(UserCardData& card, const MetaCardView& view, const IUnitMetaStats& row, ChooseState choose,
                       bool inCollection, CollectionUpgradeState upgradeState);
    /// The deck's side of a card: its view in the deck, else in the heroes strip.
    MetaCardView* DeckSideView(const UserCardData& card) const;
    CardCollectionView& ListOf(const UserCardData& card) const;
    ChooseState CollectionChooseState(const UserCardData& card) const;
    /// False, and the large popup warns, when the card cannot be upgraded now.
    bool TryUpgrade(UserCardData& card);
    void UpdateHeroes() const;
    /// Empty when the configuration has no name for the card.
    std::string NameTermOf(const UserCardData& card) const;
    std::vector<UserCardData*> DeckCards() const;

    Services _use;
    State _state = State::View;
    Handle<CollectionWindow> _window;
    UnitType _selectedTab = UnitType::Unit;
    UserCardData* _selectedCard = nullptr;
};

} // namespace Ember
