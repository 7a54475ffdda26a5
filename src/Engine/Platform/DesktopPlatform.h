/*
 * One object holds the desktop services by value and lends them to the game as a bundle of
 * interface references.
 */
#pragma once

#include "Engine/Platform/DesktopDevice.h"
#include "Engine/Platform/DesktopFacilities.h"
#include "Engine/Platform/DesktopOutsideServices.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/PlayerFolders.h"
#include "Engine/Platform/WallClock.h"

namespace Ember {

/// Owns the desktop form of every platform interface. Outlives the game that it serves.
class DesktopPlatform {
public:
    explicit DesktopPlatform(const PlayerFolders& folders) : _device(folders.Root) {}

    // Follows the field order of `Platform`, which is filled by position. The result points into
    // this object, so it must not be used after this object is gone or expected to follow a copy.
    Platform Interfaces() {
        return {_clock, _device, _clipboard, _links, _vibrator, _screenSleep, &_attribution, _appEvents, _analytics};
    }

private:
    SystemWallClock _clock;
    DesktopDevice _device;
    DesktopClipboard _clipboard;
    DesktopLinkOpener _links;
    DesktopVibrator _vibrator;
    DesktopScreenSleep _screenSleep;
    DesktopAttributionPlugin _attribution;
    DesktopAppEventsService _appEvents;
    DesktopAnalyticsService _analytics;
};

} // namespace Ember
