#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class CorePowerController;
class ISoftUpdateController;
class TextLabel;
class VersionOrigin;

/// The power of the player's groups and of the enemy's.
class CorePowerPanel : public BaseUIController {
public:
    struct Parts {
        TextLabel &OurPower, &EnemyPower;
    };

    CorePowerPanel(Node& node, const Parts& parts, const CorePowerController& power);
};

/// The version of the app and of the installed soft update.
class VersionPanel : public BaseUIController {
public:
    VersionPanel(Node& node, TextLabel& text, const VersionOrigin& version, const ISoftUpdateController& softUpdate);
};

} // namespace Ember
