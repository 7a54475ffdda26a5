/*
 * Shows the closing window with its Discord link and reports what the player does there. Creation
 * sends the first report and connects the buttons; each Show writes the text and reports again
 * once the base Show has finished.
 */
#include "UI/GUI/Meta/CompleteGameWindow.h"

#include "Core/Locale/LocalizationExtensions.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/View/IViewManager.h"
#include "Core/View/PageOpener.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextLabel.h"
#include "UI/GUI/Meta/CompletedGameController.h"

namespace Ember {

CompleteGameWindow::CompleteGameWindow(Node& node, Parts parts, Services services)
    : TypedUIController(node), _parts(parts), _services(std::move(services)) {}

void CompleteGameWindow::OnCreated() {
    TypedUIController::OnCreated();
    // Sent once when the window is created, unlike the report in Show, which goes out on every
    // showing.
    _services.CompletedGame.SendShow("show");
    Keep(_parts.BackButton.Clicked.Subscribe([this] { OnBack(); }));
    Keep(_parts.DiscordButton.Clicked.Subscribe([this] { OnDiscord(); }));
    // Without an address the game is offline: the link is shown, greyed.
    if (_services.DiscordURL.empty())
        if (auto* animated = _parts.DiscordButton.GetNode().Find<AnimatedClickButton>()) {
            animated->Interactable(false);
            animated->Active(false);
        }
}

Task<> CompleteGameWindow::Show() {
    // The text is in place before the window comes in.
    TranslateTerms();
    co_await TypedUIController::Show();
    _services.SendAction({.name1 = "discord", .actionType = "show"});
}

void CompleteGameWindow::TranslateTerms() {
    TypedUIController::TranslateTerms();
    // The argument picks the text: set, it gives the three-part ending; unset, the Discord
    // invitation alone. It must be in place before Show writes the text.
    if (Argument) {
        _parts.DescText.SetText(LocalizationExtensions::Localize("EndedWindow_desc_1") + "\n\n" +
                                LocalizationExtensions::Localize("EndedWindow_desc_2") + "\n" +
                                LocalizationExtensions::Localize("EndedWindow_desc_3"));
    } else {
        _parts.DescText.SetText(LocalizationExtensions::Localize("DiscordBullitSheet_text"));
    }
}

void CompleteGameWindow::OnBack() {
    // A second tap while the window is already leaving would otherwise report and close it twice.
    if (HideInProcess)
        return;
    _services.CompletedGame.SendClose("close");
    _services.CompletedGame.WindowClose();
    _services.Views.Hide(Window::CompleteGameWindow);
}

void CompleteGameWindow::OnDiscord() {
    // The tap is reported even when there is no address to open.
    _services.SendAction({.name1 = "discord", .actionType = "subscribe"});
    if (!_services.DiscordURL.empty())
        _services.Opener.Open(_services.DiscordURL);
}

} // namespace Ember
