#pragma once

#include "Core/Model/BattleConfigs.h"
#include "Core/User/UserGameData.h"
#include "Engine/Ui/Button.h"

// Small views for an inventory of units, siege upgrades and a choice of round rewards.
namespace Ember {

class Image;
class TextLabel;

/// A unit in the inventory.
class DeploymentUnitCard : public Component {
public:
    using Click = std::function<void(const InventoryUnitConfig&)>;

    DeploymentUnitCard(Node& node, Image& image, Button& button) : Component(node), _image(image), _button(button) {}

    void Setup(InventoryUnitConfig config, std::shared_ptr<const Sprite> sprite, Click onClick);
    const InventoryUnitConfig& Config() const { return _config; }
    Button& GetButton() const { return _button; }

private:
    Image& _image;
    Button& _button;
    InventoryUnitConfig _config;
    Subscription _click;
};

/// Where the inventory's cards go.
struct DeploymentInventoryPanel {
    Node& UnitsLayout;
};

/// The offer of the next siege level.
struct DeploymentUpgradesView {
    Button& UpgradeSiege;
    TextLabel &Price, &SiegeLevelText;

    void Setup(const CoreUpgradesModel& model, int siegeLevel) const;
};

/// One of the rewards to choose from after a round.
class CoreRoundRewardCardView : public Component {
public:
    CoreRoundRewardCardView(Node& node, Image& icon, TextLabel& description, Button& button);

    Event<const RoundRewardModel&> OnClick;

    void Setup(const RoundRewardModel& model, std::shared_ptr<const Sprite> icon, std::string description);

private:
    Image& _icon;
    TextLabel& _description;
    std::optional<RoundRewardModel> _model;
};

} // namespace Ember
