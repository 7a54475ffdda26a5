/*
 * Turns progress values into bar fills and percent texts, and switches a level segment between its
 * three state nodes.
 */
#include "UI/GUI/Core/Unused/ProgressViews.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"

#include <cmath>

namespace Ember {

DoubleProgressBar::DoubleProgressBar(Node& node, const Parts& parts) : Component(node), _parts(parts) {
    parts.CounterText.GetNode().SetActive(false);
    parts.Bar1.SetRange(0.0f, 100.0f);
    parts.Bar2.SetRange(0.0f, 100.0f);
}

// Text and bar get the same whole number: 0.756 gives 75, and 100% appears only when progress
// reaches 1.
void DoubleProgressBar::Show(Slider& bar, float progress) const {
    const float percent = std::floor(progress * 100.0f);
    _parts.ProgressText.SetText(DigitExtensions::DecimalText(percent) + "%");
    bar.SetValue(percent);
}

void LevelProgressbar::UpdateProgress(int percent) const {
    // With the default range, 50 percent fills 0.12 + 0.76 * 0.5 = 0.5 of the image.
    Bar.FillAmount = Lerp(RangeMin, RangeMax, static_cast<float>(percent) / 100.0f);
    ProgressText.SetText(fmt::format("{}%", percent));
}

// Compares addresses, so the argument has to be one of the nodes in _parts.
void LevelProgressbarItem::ShowOnly(const Node& shown) const {
    for (Node* state : {&_parts.Active, &_parts.Inactive, &_parts.Completed})
        state->SetActive(state == &shown);
}

} // namespace Ember
