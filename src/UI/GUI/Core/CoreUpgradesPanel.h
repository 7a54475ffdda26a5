#pragma once

#include "Core/View/BaseUIController.h"
#include "Game/Gameplay/Deployment/UpgradesService.h"

#include <array>

namespace Ember {

class Button;
class TextLabel;

/// Shows the four lines of battle upgrades and passes the player's clicks to the service, which holds the rules.
class CoreUpgradesPanel : public BaseUIController {
public:
    struct Line {
        UpgradesService::UpgradeType Type;
        Button& Hint;
        TextLabel& CurrentUpgrade;
        Button& Upgrade;
        TextLabel& Price;
        Node* PopupPlacement; // none for the roll line, whose popup has a place of its own
    };
    struct Popup {
        Node& Root;
        std::array<TextLabel*, 3> Current, Upgraded;
    };
    struct Parts {
        Node& Sheet; // slides in from below
        Button& Close;
        TextLabel& Currency;
        std::vector<Line> Lines;
        Popup UnitStats, GachaStats;
    };

    CoreUpgradesPanel(Node& node, Parts parts, UpgradesService& service);

    Task<> Show() override;
    Task<> Hide() override;

protected:
    void MakeShowAnimation(const Sequence& sequence) override;
    void MakeHideAnimation(const Sequence& sequence) override;

private:
    void Bind();
    void RefreshOffers();
    void RefreshPopup();

    Parts _parts;
    UpgradesService& _service;
};

} // namespace Ember
