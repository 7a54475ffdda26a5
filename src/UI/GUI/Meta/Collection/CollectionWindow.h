/*
 * Hands the Cards tab's widgets to the service that runs it. The window keeps the references it
 * was built with, shows them through Template(), and offers switches for popups and blockers that
 * the service calls as its state changes.
 */
#pragma once

#include "Core/View/BaseUIController.h"
#include "UI/GUI/Meta/Collection/CardsViews.h"
#include "UI/GUI/Meta/Collection/CollectionPopups.h"

namespace Ember {

class CollectionWindowService;

/// The Cards tab: the deck, the heroes it can summon, every unit and hero card, and the popups of a tapped card.
class CollectionWindow : public BaseUIController {
public:
    struct Parts {
        // The type is qualified because the member takes the same name and would hide it inside
        // this struct.
        Ember::DeckView& DeckView;
        Ember::DeckHeroesView& DeckHeroesView;
        CardCollectionView& UnitCollectionView;
        CardCollectionView& HeroCollectionView;
        Ember::CollectionMiniPopup& CollectionMiniPopup;
        Ember::CollectionMiniPopup& DeckMiniPopup;
        CollectionBigPopup& BigPopup;
        CollectionBigPopup& BigPopupHero;
        TextLabel& FoundUnitText;
        TextLabel& FoundHeroText;
        std::vector<Node*> UnitTabSelected, HeroTabSelected;
        Button& UnitTab;
        Button& HeroTab;
        std::vector<Node*> DeckBlockers;
    };

    CollectionWindow(Node& node, Parts parts, CollectionWindowService& service);

    Task<> Show() override;
    Task<> Hide() override;
    void TranslateTerms() override;

    void ShowDeckMiniPopup();
    void ShowCollectionMiniPopup();
    void HideMiniPopups();
    void SetActiveBigPopup(UnitType type, bool value);
    void HideBigPopup() { SetActiveBigPopup(UnitType::Unit, false); }
    void SetActiveDeckBlockers(bool value);

    const Parts& Template() const { return _parts; }

private:
    // References cannot be bound again, so the widgets must live as long as the window uses them.
    Parts _parts;
    CollectionWindowService& _service;
};

} // namespace Ember
