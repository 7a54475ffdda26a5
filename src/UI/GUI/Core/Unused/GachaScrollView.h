#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tween.h"

namespace Ember {

class Button;
class Image;
class ScrollView;
class TextLabel;
struct Finger;

/// One page of the carousel.
struct GachaCardView {
    Image& Background;
    TextLabel &LevelText, &ProbabilitiesText;
    Button& Click;
};

/// Tells what a roll of the carousel gave, until the player confirms it.
class GachaRewardView : public Component {
public:
    GachaRewardView(Node& node, TextLabel& text, Button& ok);

    void Show(std::string text, std::function<void()> onHide);
    void Hide();

private:
    TextLabel& _text;
    std::function<void()> _onHide;
};

/// A carousel of roll cards that moves by one card a swipe. It drives a horizontal scroll view, which it disables.
class GachaScrollView : public Component {
public:
    GachaScrollView(Node& node, ScrollView& scroll);

    std::vector<GachaCardView> Items;
    float MinSwipeDistance = 100.0f; // screen pixels
    float SnapDuration = 0.5f;

    int CurrentIndex() const { return _currentIndex; }
    void NavigateNext() { SnapTo(_currentIndex + 1); }
    void NavigatePrevious() { SnapTo(_currentIndex - 1); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void SnapTo(int index);
    float RestingPosition() const;

    ScrollView& _scroll;
    int _currentIndex = 0;
    std::optional<int> _finger; // the one that drags
    Tween _snap;
    Subscriptions _gestures;
};

} // namespace Ember
