/*
 * Two independent interfaces for objects that want to hear of focus changes or of the application
 * quitting.
 */
#pragma once

namespace Ember {

class IOnApplicationFocus {
public:
    virtual ~IOnApplicationFocus() = default;

    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

class IOnApplicationQuit {
public:
    virtual ~IOnApplicationQuit() = default;

    virtual void OnApplicationQuit() = 0;
};

} // namespace Ember
