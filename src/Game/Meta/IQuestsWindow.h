#pragma once

#include "Engine/Base/Event.h"

namespace Ember {

/// What the quests service hears from the quests window.
class IQuestsWindow {
public:
    virtual ~IQuestsWindow() = default;

    /// Closed with its close button.
    Event<> OnBack;
    /// A location's start button, once per window.
    Event<int> LocationSelected;
};

} // namespace Ember
