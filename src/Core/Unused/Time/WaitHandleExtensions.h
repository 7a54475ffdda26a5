#pragma once

#include "Engine/Base/Task.h"

#include <future>

namespace Ember {
class Scheduler;
}

namespace Ember::WaitHandleExtensions {

/// Ends with true once another thread has signalled; cancelled when the time-out, in seconds of real time, comes first.
/// No thread waits for it, so an endless wait never holds up the quit.
Task<bool> AsTask(Scheduler& scheduler, std::shared_future<void> signal, std::optional<double> timeout = {});

} // namespace Ember::WaitHandleExtensions
