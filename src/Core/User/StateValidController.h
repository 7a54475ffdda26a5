#pragma once

#include <string_view>

namespace Ember {

class UserData;

/// Brings a save of an older version up to this one.
class StateValidController {
public:
    explicit StateValidController(int appVersion) : _appVersion(appVersion) {}

    /// Gives an older state the base stats that only the default state has, and stamps it. It works in place, because
    /// services already hold references into the state.
    void ValidateState(UserData& state, std::string_view defaultState) const;

private:
    int _appVersion;
};

} // namespace Ember
