#pragma once

#include "Core/View/BaseUIController.h"

#include <memory>

namespace Ember {

class Button;
class CompletedGameController;
class IViewManager;
class Image;
class TextInput;
struct Sprite;

/// A step of the survey. Each reports itself when shown, and opens the next in place of itself.
class SurveyWindow : public BaseUIController {
public:
    struct Services {
        CompletedGameController& CompletedGame;
        IViewManager& Views;
    };

    SurveyWindow(Node& node, Services services, std::string statName);

    Task<> Show() override;

protected:
    void ShowNext(Window window);

    Services _services;
    const std::string _statName;
};

/// The first step, which asks whether the player has a moment.
class SurveyStartWindow final : public SurveyWindow {
public:
    SurveyStartWindow(Node& node, Button& start, Services services);

protected:
    void OnStart() override;

private:
    Button& _start;
};

/// Five stars; whichever the player taps, Next goes on to the feedback.
class SurveyRateWindow final : public SurveyWindow {
public:
    struct Parts {
        std::vector<Button*> Buttons;
        std::shared_ptr<const Sprite> SelectedImage;
        std::shared_ptr<const Sprite> UnSelectedImage;
        Button& Next;
    };

    SurveyRateWindow(Node& node, Parts parts, Services services);

    void OnClick(int starIndex);
    void OnClickNext();

protected:
    void OnCreated() override;

private:
    Parts _parts;
    std::vector<Image*> _images;
};

/// A text to send; the send button stays grey until something is typed.
class SurveyFeedbackWindow : public SurveyWindow {
public:
    struct Parts {
        TextInput& InputField;
        Button& Send;
    };

    SurveyFeedbackWindow(Node& node, Parts parts, Services services, std::string statName);

    void SetButtonActive(bool isActive);
    bool IsButtonActive() const { return _isButtonActive; }

protected:
    void OnCreated() override;
    virtual void OnSend(const std::string& text) = 0;

private:
    Parts _parts;
    Image* _buttonImage = nullptr;
    bool _isButtonActive = true;
};

class SurveyPositiveFeedbackWindow final : public SurveyFeedbackWindow {
public:
    SurveyPositiveFeedbackWindow(Node& node, Parts parts, Services services);

private:
    void OnSend(const std::string& text) override;
};

class SurveyNegativeFeedbackWindow final : public SurveyFeedbackWindow {
public:
    SurveyNegativeFeedbackWindow(Node& node, Parts parts, Services services);

private:
    void OnSend(const std::string& text) override;
};

/// Thanks, and closes.
class SurveyDoneWindow final : public SurveyWindow {
public:
    SurveyDoneWindow(Node& node, Button& button, Services services);

protected:
    void OnCreated() override;

private:
    Button& _button;
};

} // namespace Ember
