#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class Button;
class ILinkOpener;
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
        ILinkOpener& Links;
        /// Where the two pages are. Without it their buttons are disabled.
        std::string WebHost;
        int AppVersion = 0;
    };

    AcceptPolicy(Node& node, Parts parts, Services services)
        : BaseUIController(node), _parts(parts), _services(std::move(services)) {}

    /// Ends when the player has accepted. The window then removes itself.
    Task<> ShowWithParameters();

private:
    void LinkTo(Button& button, std::string_view path);
    Task<> OnAcceptButtonClicked();

    Parts _parts;
    Services _services;
};

} // namespace Ember
