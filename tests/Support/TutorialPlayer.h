#pragma once

#include "App/Composition/BattleServices.h"
#include "App/Composition/TutorialServices.h"
#include "Core/Tutorial/TutorialViewController.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Support/GameDriver.h"

#include <filesystem>
#include <functional>

namespace Ember {

/// Plays the game from a fresh folder as a new player would: it follows the tutorial's overlay while one runs, tapping
/// what the overlay lifts out of the dimming or, for a step that waits for any tap, its bubble; in between it rolls,
/// merges and fights on by itself.
class TutorialPlayer : public GameDriver {
public:
    explicit TutorialPlayer(DriverOptions options = {});

    TutorialController& Tutorials() const { return Game().Tutorial->Controller; }
    TutorialViewController& Overlay() const { return *Tutorials().GetTutorialViewController(); }
    Battle& Rules() const { return Game().Battle->Rules; }
    bool InDeployment() const;

    /// Called once each step is ready to be followed, before it is.
    std::function<void(const std::string& tutorial, int step)> OnStepReady;

    /// Until the current step is over, which fails when it never became ready.
    void FollowStep();
    /// What `FollowStep` does once the step is ready: taps what is lifted out of the dimming, or else the bubble; for a
    /// step that asks for a merge, drags one of two alike groups onto the other; for one that hands back a chest
    /// window, opens the chest and closes the window.
    void TapForStep();
    /// Follows every step while a tutorial runs.
    void FollowTutorial();
    /// Follows each tutorial that begins within `patience` seconds of the last one's end, as those of the home screen
    /// do one after the other.
    void FollowTutorials(float patience = 3.0f);
    /// One deployment: rolls up to `rolls` times and merges what it can, following any tutorial on the way, then
    /// starts the wave and waits until it is decided.
    void PlayWave(int rolls);
    /// Until the next deployment or the end of the battle.
    void WaitForWaveEnd();
    /// Presses Continue on the result window and comes back to the next battle.
    void PlayNextBattle();
    /// Presses Continue on the result window and waits for the home screen.
    void ContinueHome();

    /// Watches the tutorial's hand through a round of its presses, and tells how far past the screen's edges it reached
    /// at most, in pixels: 0 when it stayed whole on the screen.
    float HandOverhang();

    /// The groups on the player's field, by zone.
    std::vector<std::pair<int, GroupPtr>> Groups() const;
    std::optional<std::pair<int, int>> FindPair() const;
    Vec2 ZonePoint(int zone) const;
    /// Where a zone of a field is seen on the screen: its tile, and the figures standing on it up to half its width.
    Rect SeenZone(DeploymentHUD& field, int zone) const;
    /// The same of a whole field.
    Rect SeenField(DeploymentHUD& field) const;

private:
    void FollowIfRunning();
};

/// Reports each step that becomes ready, by name, while it plays.
using StepPlay = std::function<void(TutorialPlayer&, const std::function<void(const std::string&)>&)>;

/// Plays on until the step `quitAt` is ready, after following it when `followFirst`, and stops there as a quit would.
/// False when that step never came.
bool PlayUntilQuit(TutorialPlayer& game, const StepPlay& play, const std::string& quitAt, bool followFirst);

} // namespace Ember
