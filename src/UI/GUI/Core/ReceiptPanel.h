#pragma once

#include "Core/Model/UnitConfigs.h"
#include "Core/View/BaseUIController.h"
#include "UI/GUI/Common/CardFrame.h"

namespace Ember {

class Battle;
class Button;
class CollectionController;
class DeckController;
class IViewManager;
class Slider;
class TextLabel;

/// A hero in the list, with the share of its recipe that stands on the field.
struct HeroCard {
    CardFrame Frame;
    Node& Highlight;
    Button& Click;
    Slider& Progress;
    TextLabel& ProgressText;
};

/// One ingredient of the selected hero.
struct UnitReceiptCard {
    Node& Root;
    CardFrame Frame;
    TextLabel& MergeLevel;
    Node& Checkmark;
};

/// Lists the heroes that the deck can make, and summons one whose ingredients stand on the field.
class ReceiptPanel : public BaseUIController {
public:
    struct Parts {
        Button &Summon, &Close;
        std::function<HeroCard(const std::string& heroId)> AddHeroCard;
        CardFrame Hero;
        TextLabel &HeroName, &HeroDescription, &HeroHp, &HeroDamage;
        std::vector<UnitReceiptCard> Ingredients;
        Node &TopPanel, &NoReceiptText;
    };
    struct Services {
        IViewManager& Views;
        IResourceManager& Resources;
        const SystemModel& Model;
        Ember::Battle& Battle;
        DeckController& Deck;
        CollectionController& Collection;
    };

    ReceiptPanel(Node& node, Parts parts, const Services& services);

    Task<> Show() override;

private:
    void AddHero(const std::string& heroId);
    void Select(const std::string& heroId);
    void ShowIngredients(const std::vector<ReceiptUnit>& deployed);
    void SummonClick();
    void Close();

    Parts _parts;
    Services _use;
    std::vector<std::pair<std::string, HeroCard>> _cards;
    std::string _heroId; // empty while none is selected
};

} // namespace Ember
