/*
 * Answers from the device, reading memory anew on each call but keeping the first disk figure.
 */
#include "Core/Unused/AndroidMemoryChecker.h"

#include "Engine/Platform/Device.h"

namespace Ember {

int AndroidMemoryChecker::GetMemory() const {
    constexpr int AssumedMemory = 2048;
    return _device ? static_cast<int>(_device->FreeMemoryMegabytes()) : AssumedMemory;
}

int AndroidMemoryChecker::GetFreeDiskSpace() {
    // An optional tells "not measured yet" from a measured zero, so a zero is kept as well.
    if (!_freeDiskSpace)
        _freeDiskSpace = _device ? static_cast<int>(_device->FreeDiskMegabytes()) : 0;
    return *_freeDiskSpace;
}

} // namespace Ember
