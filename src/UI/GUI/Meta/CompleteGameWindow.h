#pragma once

#include "Core/Statistic/ActionEvent.h"
#include "Core/View/BaseUIController.h"

#include <functional>

namespace Ember {

class Button;
class CompletedGameController;
class IViewManager;
class PageOpener;
class TextLabel;

/// Thanks the player who has gone through the content, or tells of new worlds to come, and invites to the community.
/// Its argument is whether the last location is completed.
class CompleteGameWindow final : public TypedUIController<bool> {
public:
    struct Parts {
        Button& DiscordButton;
        Button& BackButton;
        TextLabel& DescText;
    };
    struct Services {
        IViewManager& Views;
        CompletedGameController& CompletedGame;
        std::function<void(const ActionEvent&)> SendAction;
        PageOpener& Opener;
        std::string DiscordURL; // empty: the button is shown disabled
    };

    CompleteGameWindow(Node& node, Parts parts, Services services);

    Task<> Show() override;
    void TranslateTerms() override;
    void OnBack();
    void OnDiscord();

protected:
    void OnCreated() override;

private:
    Parts _parts;
    Services _services;
};

} // namespace Ember
