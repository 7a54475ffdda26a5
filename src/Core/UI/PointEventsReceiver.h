/*
 * Passes each pointer callback on to an event of its own, without state or filtering, so that
 * other components can follow a node's pointer without deriving from the handler.
 * `AnimatedClickButton` builds its press from the down, exit and up events. The data goes by
 * reference, so a subscriber that needs it later has to copy it.
 */
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Ui/PointerHandler.h"

namespace Ember {

/// Turns what a pointer does on its node into events.
class PointEventsReceiver : public PointerHandler {
public:
    using PointerHandler::PointerHandler;

    Event<const PointerEvent&> OnPointerClicked;
    Event<const PointerEvent&> OnPointerEntered;
    Event<const PointerEvent&> OnPointerExited;
    Event<const PointerEvent&> OnPointerDowned;
    Event<const PointerEvent&> OnPointerUpped;

    void OnPointerClick(const PointerEvent& event) override { OnPointerClicked.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { OnPointerEntered.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { OnPointerExited.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDowned.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointerUpped.Raise(event); }
};

} // namespace Ember
