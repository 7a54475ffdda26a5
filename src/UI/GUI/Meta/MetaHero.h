#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class Animator;
class Button;

/// The hero who stands in the village and startles when tapped; every sixth tap knocks him over for a while.
class MetaHero : public BaseUIController {
public:
    /// The model's clips for the hero's three moods.
    struct Clips {
        std::string Idle = "Idle";
        std::string Shock = "Skill";
        std::string Death = "Die";
    };
    struct Parts {
        Button& Tap;
        Animator& Skeleton;
        Clips Names;
    };

    static constexpr int TapsToFall = 6;
    static constexpr double SecondsDown = 3.0;

    MetaHero(Node& node, const Parts& parts);

    void Click();
    bool IsAnimating() const { return _animating; }

private:
    Task<> AnimationComplete(std::string clip);

    Parts _parts;
    bool _animating = false;
    int _count = 0;
    Subscription _completion;
};

} // namespace Ember
