#include "Engine/Base/LogLine.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace Ember {
namespace {

using LogKeeperProtocol::DroppedCount;
using LogKeeperProtocol::LargestWrite;

/// The route's descriptor and page, made by the first session and never given back.
struct Route {
    Route() {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Never one of the standard streams, should one be closed now.
        Null = null < 0 ? -1 : fcntl(null, F_DUPFD_CLOEXEC, 3);
        Descriptor = Null < 0 ? -1 : fcntl(Null, F_DUPFD_CLOEXEC, 3);
        if (null >= 0)
            close(null);
        void* const page = mmap(nullptr, PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (page != MAP_FAILED)
            Page = new (page) DroppedCount;
    }

    const std::size_t PageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    int Null = -1;
    int Descriptor = -1;
    DroppedCount* Page = nullptr;
};

Route& GetRoute() {
    static Route route;
    return route;
}

// What `LogRoute::Write` reads: set once, before any line is routed.
std::atomic<int> RoutedDescriptor = -1;
std::atomic<DroppedCount*> RoutedPage = nullptr;

} // namespace

void LogLine::FitToOneWrite(fmt::memory_buffer& line) {
    if (line.size() <= LargestWrite)
        return;
    static const std::string mark = fmt::format(" [cut at {} bytes]\n", LargestWrite);
    std::size_t kept = LargestWrite - mark.size();
    // Not in the middle of a character: a byte 10xxxxxx goes on the one before it.
    while (kept > 0 && (static_cast<unsigned char>(line[kept]) & 0xC0) == 0x80)
        --kept;
    line.resize(kept);
    line.append(mark);
}

void LogLine::Write(int descriptor, DroppedCount& dropped, std::string_view lines) noexcept {
    const int interruptedError = errno;
    while (!lines.empty()) {
        // A pipe takes the whole write or nothing; a terminal, without a keeper, may take part of it.
        const ssize_t written = write(descriptor, lines.data(), lines.size());
        if (written > 0) {
            lines.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                dropped.Lines.fetch_add(static_cast<std::uint64_t>(std::ranges::count(lines, '\n')),
                                        std::memory_order_relaxed);
            break;
        }
    }
    errno = interruptedError;
}

void LogRoute::Take(int descriptor, int dropped) {
    Route& route = GetRoute();
    if (route.Descriptor < 0 || !route.Page)
        return;
    dup3(descriptor >= 0 ? descriptor : route.Null, route.Descriptor, O_CLOEXEC);
    // In place of the page before, in one step; a fresh page of zeros where the session has no keeper.
    if (dropped >= 0)
        mmap(route.Page, route.PageSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, dropped, 0);
    else
        mmap(route.Page, route.PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    RoutedPage.store(route.Page, std::memory_order_release);
    RoutedDescriptor.store(route.Descriptor, std::memory_order_release);
}

void LogRoute::Write(std::string_view lines) noexcept {
    const int descriptor = RoutedDescriptor.load(std::memory_order_acquire);
    DroppedCount* const page = RoutedPage.load(std::memory_order_acquire);
    if (descriptor >= 0 && page)
        LogLine::Write(descriptor, *page, lines);
}

} // namespace Ember
