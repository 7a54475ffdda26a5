#pragma once

#include "Core/View/BaseUIController.h"
#include "Core/View/PolicyPages.h"

namespace Ember {

class Button;
class Preferences;
class StatisticGDPRController;

/// Asks a new player to accept the privacy policy and the terms of service. Accepting is the only way past it.
class AcceptPolicy : public BaseUIController {
public:
    /// The preference whose presence means that consent was given, and the name of this window's template.
    static constexpr const char* Key = "AcceptPolicy";

    struct Parts {
        Button& Accept;
        Button& Privacy;
        Button& Terms;
    };
    struct Services {
        StatisticGDPRController& Statistics;
        Preferences& Prefs;
        const PolicyPages& Pages;
        int AppVersion = 0;
    };

    AcceptPolicy(Node& node, Parts parts, Services services)
        : BaseUIController(node), _parts(parts), _services(services) {}

    /// Ends when the player has accepted. The window then removes itself.
    Task<> ShowWithParameters();

private:
    void LinkTo(Button& button, PolicyPages::Page page);
    Task<> OnAcceptButtonClicked();

    Parts _parts;
    Services _services;
};

} // namespace Ember
