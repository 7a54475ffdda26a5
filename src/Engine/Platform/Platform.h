#pragma once

namespace Ember {

class IAnalyticsService;
class IAppEventsService;
class IAttributionPlugin;
class IClipboard;
class IDevice;
class ILinkOpener;
class IScreenSleep;
class IVibrator;
class IWallClock;

/// Everything the game takes from the machine besides its window. The composition root hands each service its share.
struct Platform {
    IWallClock& WallClock;
    IDevice& Device;
    IClipboard& Clipboard;
    ILinkOpener& Links;
    IVibrator& Vibrator;
    IScreenSleep& ScreenSleep;
    IAttributionPlugin* Attribution; // may be missing from a build
    IAppEventsService& AppEvents;
    IAnalyticsService& Analytics;
};

} // namespace Ember
