/*
 * Lines tickets up in the order of their construction; each polls once a frame until it stands at
 * the front.
 */
#include "Core/Server/TaskQueue.h"

#include "Engine/Base/Scheduler.h"

namespace Ember {

TaskSemaphore::Ticket::Ticket(TaskSemaphore& semaphore) : _semaphore(semaphore) {
    _semaphore._line.push_back(this);
}

Task<> TaskSemaphore::Ticket::WaitAsync() const {
    do {
        co_await _semaphore._scheduler.NextFrame();
    } while (_semaphore._line.front() != this);
}

} // namespace Ember
