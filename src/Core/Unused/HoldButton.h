#pragma once

#include "Engine/Ui/PointerHandler.h"

namespace Ember {

/// Repeats an action for as long as it is held down. Times are in seconds.
class HoldButton : public PointerHandler {
public:
    using PointerHandler::PointerHandler;

    float HoldDuration = 0.5f; // before the repeating begins
    float UpgradeInterval = 0.1f;

    Event<> OnStartHold; // just before the first `Hold` of a press
    Event<> Hold;
    Event<> OnEndHold; // at every release, also of a short tap

    void OnPointerDown(const PointerEvent&) override { _press = Press{0.0f, 0.0f, false}; }
    void OnPointerUp(const PointerEvent&) override;

private:
    struct Press {
        float HoldTime;
        float UpgradeTimer;
        bool IsRepeating;
    };

    void OnUpdate(float deltaTime) override;

    std::optional<Press> _press;
};

} // namespace Ember
