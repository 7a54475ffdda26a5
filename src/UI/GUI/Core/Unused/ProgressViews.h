#pragma once

#include "Engine/Scene/Node.h"

// Bars for a boss's health and for a level that is walked in segments.
namespace Ember {

class Image;
class Slider;
class TextLabel;

/// Two bars that count in percent and share one text.
class DoubleProgressBar : public Component {
public:
    struct Parts {
        TextLabel &ProgressText, &CounterText;
        Slider &Bar1, &Bar2;
    };

    DoubleProgressBar(Node& node, const Parts& parts);

    /// 0 to 1, rounded down to a whole percent.
    void SetProgress1(float progress) { Show(_parts.Bar1, progress); }
    void SetProgress2(float progress) { Show(_parts.Bar2, progress); }

private:
    void Show(Slider& bar, float progress) const;

    Parts _parts;
};

/// A filled image whose two ends lie under a frame.
struct LevelProgressbar {
    Image& Bar;
    TextLabel& ProgressText;
    float RangeMin = 0.12f, RangeMax = 0.88f;

    void UpdateProgress(int percent) const;
};

/// One segment of a level.
class LevelProgressbarItem : public Component {
public:
    struct Parts {
        Node &Active, &Inactive, &Completed;
    };

    LevelProgressbarItem(Node& node, const Parts& parts) : Component(node), _parts(parts) { SetActive(false); }

    void SetActive(bool isActive) { ShowOnly(isActive ? _parts.Active : _parts.Inactive); }
    void SetCompleted() { ShowOnly(_parts.Completed); }

private:
    void ShowOnly(const Node& shown) const;

    Parts _parts;
};

} // namespace Ember
