/*
 * Fills small deployment views from config and model data, and hands a press back together with
 * the data that the card was set up with.
 */
#include "UI/GUI/Core/Unused/DeploymentViews.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

void DeploymentUnitCard::Setup(InventoryUnitConfig config, std::shared_ptr<const Sprite> sprite, Click onClick) {
    _image.Picture = std::move(sprite);
    _config = std::move(config);
    // One field holds the subscription, so a second Setup replaces the former handler instead of
    // adding another beside it.
    _click = _button.Clicked.Subscribe([this, onClick = std::move(onClick)] {
        if (onClick)
            onClick(_config);
    });
}

void DeploymentUpgradesView::Setup(const CoreUpgradesModel& model, int siegeLevel) const {
    Price.SetText(fmt::format("Price: {}", model.Price));
    // With a maximum of 5, level 4 can still be upgraded and level 5 cannot.
    UpgradeSiege.Interactable = siegeLevel < model.MaxSiegeLevel;
    SiegeLevelText.SetText(fmt::format("Siege level: {}", siegeLevel));
}

CoreRoundRewardCardView::CoreRoundRewardCardView(Node& node, Image& icon, TextLabel& description, Button& button)
    : Component(node), _icon(icon), _description(description) {
    Keep(button.Clicked.Subscribe([this] {
        // A press before Setup has no reward to report and is dropped.
        if (_model)
            OnClick.Raise(*_model);
    }));
}

void CoreRoundRewardCardView::Setup(const RoundRewardModel& model, std::shared_ptr<const Sprite> icon,
                                    std::string description) {
    _model = model;
    _icon.Picture = std::move(icon);
    _description.SetText(std::move(description));
}

} // namespace Ember
