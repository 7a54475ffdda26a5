#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class ISoundManager;
class IViewManager;
class StatsController;
class TextLabel;
class UpgradesController;
struct Finger;

/// Celebrates a new rank with the stats before and after its bonus. A tap anywhere closes it, after its first second.
class LevelUpPanel final : public BaseUIController {
public:
    struct StatLine {
        TextLabel& Old;
        TextLabel& New;
        TextLabel& Bonus;
    };
    struct Parts {
        TextLabel& OldRank;
        TextLabel& NewRank;
        StatLine Attack;
        StatLine Health;
        StatLine Defence;
    };
    struct Services {
        UpgradesController& Upgrades;
        IViewManager& Views;
        StatsController& Stats;
        ISoundManager& Sound;
    };

    LevelUpPanel(Node& node, Parts parts, Services services);

    Task<> Show() override;
    Task<> Hide() override;
    void HandleTap(const Finger& finger);
    void ContinueClick();

    bool CanContinue() const { return _canContinue; }

private:
    Parts _parts;
    Services _services;
    Subscription _tap;
    bool _canContinue = false;
};

} // namespace Ember
