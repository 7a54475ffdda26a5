#pragma once

#include <optional>

namespace Ember {

class IDevice;

/// Free memory and disk space, in megabytes.
class AndroidMemoryChecker {
public:
    /// The device may be null where nothing can be asked.
    explicit AndroidMemoryChecker(const IDevice* device) : _device(device) {}

    int GetMemory() const;
    /// Measured once, on the first call.
    int GetFreeDiskSpace();

private:
    const IDevice* _device;
    std::optional<int> _freeDiskSpace;
};

} // namespace Ember
