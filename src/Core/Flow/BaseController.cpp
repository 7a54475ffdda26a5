/*
 * Ties the three virtual hooks to the runner's events, and keeps the subscriptions in the
 * controller itself.
 */
#include "Core/Flow/BaseController.h"

#include "Core/Flow/RunnerEvents.h"

namespace Ember {

void BaseController::Initialize(RunnerEvents& runner) {
    _milestones += runner.OnInit.Subscribe([this] { OnInit(); });
    _milestones += runner.OnAfterInit.Subscribe([this] { OnAfterInit(); });
    _milestones += runner.OnStateLoaded.Subscribe([this] { OnStateLoaded(); });
}

} // namespace Ember
