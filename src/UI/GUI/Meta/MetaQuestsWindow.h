#pragma once

#include "Core/Model/MetaConfigs.h"
#include "Core/Statistic/ActionEvent.h"
#include "Core/UI/MonoPool.h"
#include "Core/View/BaseUIController.h"
#include "Game/Meta/IQuestsWindow.h"

namespace Ember {

class Button;
class Image;
class IQuestsController;
class IViewManager;
class LocationController;
class Slider;
class TextLabel;
struct LocationModel;
struct QuestData;

/// One location of the quests window: its stars, its conditions and its start button.
class MetaQuestsItem final : public Component {
public:
    struct Parts {
        TextLabel& LocationText;
        TextLabel& StartText;
        std::vector<Image*> EmptyStars, FullStars, EmptyStarsBottom, FullStarsBottom;
        std::vector<TextLabel*> ConditionTexts;
        Button& StartButton;
    };

    MetaQuestsItem(Node& node, Parts parts);

    void Show(const std::vector<QuestData*>& quests, const QuestSettingsModel& settings, const LocationModel* location,
              int locationIndex);
    /// The condition in the player's language.
    std::string GetQuestDescription(const QuestData& quest) const;

    Event<int> OnLocationSelected;

private:
    Parts _parts;
    int _locationIndex = 0;
    const QuestSettingsModel* _questSettingsModel = nullptr;
};

/// The star goals of every location, with a start button for each. Its argument is the "quests" configuration.
class MetaQuestsWindow final : public TypedUIController<QuestSettingsModel>, public IQuestsWindow {
public:
    struct Parts {
        TextLabel& CurrentStarsText;
        Node& Items;
        MonoPool<MetaQuestsItem>::Factory MakeItem;
        Button& CloseButton;
        Slider& Pb;
    };
    struct Services {
        LocationController& Locations;
        IQuestsController& Quests;
        IViewManager& Views;
    };

    MetaQuestsWindow(Node& node, Parts parts, Services services);

    Task<> Show() override;
    void TranslateTerms() override;
    void Close(bool invokeBack);
    void OnLocationSelected(int locationIndex);

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    Services _services;
    MonoPool<MetaQuestsItem> _itemPool;
    std::vector<MetaQuestsItem*> _activeItems;
    Subscriptions _itemEvents;
    bool _clicked = false;
};

} // namespace Ember
