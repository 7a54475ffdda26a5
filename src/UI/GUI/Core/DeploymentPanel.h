#pragma once

#include "Core/Tutorial/ITutorialWindowTarget.h"
#include "Core/View/BaseUIController.h"
#include "Game/Gameplay/Presenters.h"

namespace Ember {

class Button;
class IViewManager;
class TextLabel;

/// The roll button and its price.
class GachaViewV2 {
public:
    struct Parts {
        Button& Roll;
        TextLabel& Price;
    };

    explicit GachaViewV2(const Parts& parts) : _parts(parts) {}

    /// Replaces the controls of the deployment before.
    void Setup(RollControls controls);
    Button& RollButton() const { return _parts.Roll; }

private:
    Parts _parts;
    Subscriptions _bindings;
};

/// The bar that the player works with before a wave. It decides nothing: the battle hands it its controls.
class DeploymentPanel : public BaseUIController, public ITutorialWindowTarget {
public:
    struct Parts {
        Button& Start;
        Button& Receipts;
        Button& Upgrades;
        TextLabel& Currency;
        GachaViewV2::Parts Gacha;
    };

    DeploymentPanel(Node& node, const Parts& parts, IViewManager& views);

    /// Replaces the controls of the deployment before.
    void Setup(DeploymentControls controls);
    GachaViewV2& GachaView() { return _gachaView; }
    /// The panel stays open either way.
    void SetShow(bool isShown);

    Node* GetTutorialElement(std::string_view name) override;

private:
    Parts _parts;
    GachaViewV2 _gachaView;
    Subscriptions _bindings;
};

} // namespace Ember
