#pragma once

#include "Engine/Ui/UiElement.h"

namespace Ember {

class CanvasGroup;
class ScrollView;

/// Tells that a scroll view holds more than it shows, as a phone's lists do: a bar whose thumb is the part in view,
/// and a shade over each end beyond which more lies, deepest while much is left to scroll. All of it is hidden while
/// the content fits.
class ScrollIndicator : public Component {
public:
    struct Parts {
        ScrollView& View;
        Node& Bar;
        RectTransform& Thumb;          // moved by its anchors along the bar
        CanvasGroup* LowEnd = nullptr; // the bottom or left end
        CanvasGroup* HighEnd = nullptr;
    };

    /// Reference pixels left to scroll at which a shade is at its deepest.
    static constexpr float DeepestShadeAt = 120.0f;
    /// Of the bar, so that a long list keeps a thumb that can be seen.
    static constexpr float LeastThumb = 0.15f;

    ScrollIndicator(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

protected:
    void OnEnable() override { Refresh(); }
    // After the view has moved its content in the step.
    void OnLateUpdate(float) override { Refresh(); }

private:
    void Refresh();

    Parts _parts;
};

} // namespace Ember
