#pragma once

#include <string>
#include <string_view>

namespace Ember {

/// The app's version, "release.playtest.development", and the kind of build that follows from it.
class VersionOrigin {
public:
    /// A malformed text is logged, and gives a build of no kind.
    explicit VersionOrigin(std::string_view version = "0.0.0", bool isDebugBuild = false);

    void SetStringVersion(std::string_view version);
    const std::string& GetStringAppVersion() const { return _stringVersion; }
    static std::string_view GetBranchName() { return "NotDefinedBranch"; }

    /// The parts padded to three digits and joined: "1.2.3" is 1002003. Of `customVersion`, when one is given.
    int GetIntAppVersion(std::string_view customVersion = {}) const;
    /// Whether the app is newer than whatever stored this number.
    bool VersionChanged(int storedVersion) const { return storedVersion < _intVersion; }

    int GetReleaseVersion() const { return _releaseVersion; }
    int GetPlayTestVersion() const { return _playTestVersion; }
    int GetDevVersion() const { return _devVersion; }

    /// Only N.0.0 is a release.
    bool IsReleaseVersion() const { return _releaseVersion != 0 && !IsPlayTestVersion() && !IsDevVersion(); }
    bool IsPlayTestVersion() const { return _playTestVersion != 0; }
    bool IsDevVersion() const { return _devVersion != 0; }
    bool IsCheatsEnabled() const { return _isDebugBuild || !IsReleaseVersion(); }

private:
    std::string _stringVersion;
    int _intVersion = 0;
    int _releaseVersion = 0;
    int _playTestVersion = 0;
    int _devVersion = 0;
    bool _isDebugBuild;
};

} // namespace Ember
