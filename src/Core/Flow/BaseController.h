#pragma once

#include "Engine/Base/Event.h"

namespace Ember {

struct RunnerEvents;

/// A service that follows the start-up. Controllers hear each milestone in the order in which they were initialised.
class BaseController {
public:
    BaseController() = default;
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;
    virtual ~BaseController() = default;

    /// Called by the composition root before the start-up begins. An override calls this one first.
    virtual void Initialize(RunnerEvents& runner);

    virtual void OnInit() {}
    virtual void OnAfterInit() {}
    virtual void OnStateLoaded() {}

private:
    Subscriptions _milestones;
};

} // namespace Ember
