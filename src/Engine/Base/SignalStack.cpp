#include "Engine/Base/SignalStack.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace Ember {
namespace {

// Above what the kernel needs for the signal's frame: the handler's own work, and the dynamic linker's when it binds
// a function at its first call.
constexpr std::size_t HandlerRoom = std::size_t{64} << 10;

std::size_t PageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

SignalStack::SignalStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0)
        return;
    // The frame grows with the registers that this processor saves, which only the running system knows.
    const long frame = std::max(sysconf(_SC_SIGSTKSZ), long{MINSIGSTKSZ});
    const std::size_t page = PageSize();
    const std::size_t size = (static_cast<std::size_t>(frame) + HandlerRoom + page - 1) / page * page;
    void* mapping = mmap(nullptr, page + size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED)
        return;
    // A handler that overruns its stack faults on the guard rather than writing over whatever lies below.
    char* const bytes = static_cast<char*>(mapping);
    const stack_t stack{.ss_sp = bytes + page, .ss_flags = 0, .ss_size = size};
    if (mprotect(bytes, page, PROT_NONE) != 0 || sigaltstack(&stack, nullptr) != 0) {
        munmap(mapping, page + size);
        return;
    }
    _mapping = bytes;
    _mappingSize = page + size;
}

SignalStack::~SignalStack() {
    if (!_mapping)
        return;
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || current.ss_sp != _mapping + PageSize() ||
        (current.ss_flags & SS_ONSTACK) != 0)
        return;
    const stack_t none{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
    if (sigaltstack(&none, nullptr) == 0)
        munmap(_mapping, _mappingSize);
}

} // namespace Ember
