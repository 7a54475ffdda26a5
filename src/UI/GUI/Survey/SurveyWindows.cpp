/*
 * Leads the player through the survey, one window per step: start, rate, positive feedback,
 * negative feedback, done. A step reports its own name through CompletedGame when it is shown and
 * again when the player moves on, then ShowNext swaps it for the following window. The path is
 * fixed, so neither the stars nor the texts change which window comes next. The two feedback steps
 * share their input handling and differ in what OnSend does.
 */
#include "UI/GUI/Survey/SurveyWindows.h"

#include "Core/View/IViewManager.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextInput.h"
#include "UI/GUI/Meta/CompletedGameController.h"

namespace Ember {

SurveyWindow::SurveyWindow(Node& node, Services services, std::string statName)
    : BaseUIController(node), _services(services), _statName(std::move(statName)) {}

Task<> SurveyWindow::Show() {
    _services.CompletedGame.SendShow(_statName);
    return BaseUIController::Show();
}

void SurveyWindow::ShowNext(Window window) {
    // The step on screen is hidden as part of the same request, so callers report their result
    // first and open the next window last.
    _services.Views.Show(window, {.WithHideCurrent = true});
}

SurveyStartWindow::SurveyStartWindow(Node& node, Button& start, Services services)
    : SurveyWindow(node, services, "confgrats"), _start(start) {}

void SurveyStartWindow::OnStart() {
    SurveyWindow::OnStart();
    Keep(_start.Clicked.Subscribe([this] {
        _services.CompletedGame.SendNext(_statName);
        ShowNext(Window::SurveyRateWindow);
    }));
}

SurveyRateWindow::SurveyRateWindow(Node& node, Parts parts, Services services)
    : SurveyWindow(node, services, "rate"), _parts(std::move(parts)) {}

void SurveyRateWindow::OnCreated() {
    SurveyWindow::OnCreated();
    for (std::size_t index = 0; index < _parts.Buttons.size(); ++index) {
        // A button without an image still adds its null entry, which keeps _images in step with
        // the indices of the buttons.
        _images.push_back(_parts.Buttons[index]->GetNode().Find<Image>());
        Keep(_parts.Buttons[index]->Clicked.Subscribe([this, index] { OnClick(static_cast<int>(index)); }));
    }
    Keep(_parts.Next.Clicked.Subscribe([this] { OnClickNext(); }));
}

// The index counts from zero and the reported rating from one: a tap on index 2 sends 3 and fills
// the images 0, 1 and 2. A later, lower tap empties the ones above it again.
void SurveyRateWindow::OnClick(int starIndex) {
    _services.CompletedGame.SetStar(starIndex + 1);
    for (std::size_t index = 0; index < _images.size(); ++index)
        if (_images[index])
            _images[index]->Picture =
                static_cast<int>(index) <= starIndex ? _parts.SelectedImage : _parts.UnSelectedImage;
}

void SurveyRateWindow::OnClickNext() {
    _services.CompletedGame.SendNext(_statName);
    ShowNext(Window::SurveyPositiveFeedback);
}

SurveyFeedbackWindow::SurveyFeedbackWindow(Node& node, Parts parts, Services services, std::string statName)
    : SurveyWindow(node, services, std::move(statName)), _parts(parts) {}

void SurveyFeedbackWindow::OnCreated() {
    SurveyWindow::OnCreated();
    // Has to be found before the SetButtonActive call below, which would otherwise have no image
    // to grey.
    _buttonImage = _parts.Send.GetNode().Find<Image>();
    Keep(_parts.Send.Clicked.Subscribe([this] {
        // Greying changes just the picture and the button goes on sending clicks, so the flag is
        // what holds back an empty text.
        if (_isButtonActive)
            OnSend(_parts.InputField.GetText());
    }));
    Keep(_parts.InputField.ValueChanged.Subscribe([this](const std::string& text) { SetButtonActive(!text.empty()); }));
    // The flag starts as true, so this first call gets past the early return and really greys the
    // button. With a start value of false it would change nothing and the button would look ready.
    SetButtonActive(false);
}

void SurveyFeedbackWindow::SetButtonActive(bool isActive) {
    if (_isButtonActive == isActive)
        return;
    _isButtonActive = isActive;
    if (_buttonImage)
        _buttonImage->Grey = !isActive;
}

SurveyPositiveFeedbackWindow::SurveyPositiveFeedbackWindow(Node& node, Parts parts, Services services)
    : SurveyFeedbackWindow(node, parts, services, "enjoy") {}

void SurveyPositiveFeedbackWindow::OnSend(const std::string& text) {
    _services.CompletedGame.SendNext(_statName, text);
    ShowNext(Window::SurveyNegativeFeedback);
}

SurveyNegativeFeedbackWindow::SurveyNegativeFeedbackWindow(Node& node, Parts parts, Services services)
    : SurveyFeedbackWindow(node, parts, services, "hate") {}

void SurveyNegativeFeedbackWindow::OnSend(const std::string& text) {
    _services.CompletedGame.SendNext(_statName, text);
    // This is the last step that takes input, so the controller is told of the end here, after the
    // text has been sent and before the thanks appear.
    _services.CompletedGame.WindowClose();
    ShowNext(Window::SurveyDone);
}

SurveyDoneWindow::SurveyDoneWindow(Node& node, Button& button, Services services)
    : SurveyWindow(node, services, "thanks"), _button(button) {}

void SurveyDoneWindow::OnCreated() {
    SurveyWindow::OnCreated();
    Keep(_button.Clicked.Subscribe([this] {
        // Reports a close where the other steps report a next, since no window follows.
        _services.CompletedGame.SendClose(_statName);
        _services.Views.HideActiveWindow();
    }));
}

} // namespace Ember
