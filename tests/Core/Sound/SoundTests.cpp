/*
 * Plays sounds through SoundManager into an AudioMixer and judges the result by the level that
 * Listen returns, or by log lines where a clip is missing. After steps the scheduler and the mixer
 * together, so that delays, fades and clip ends stay aligned, while WallClock is advanced
 * separately. Expected levels are sums of the entries in Volumes, with 1 for music, which has no
 * entry. The last test checks VibrationController in the same way, with recorded pulses in place
 * of sound.
 */
#include "Core/Haptics/VibrationController.h"
#include "Core/Sound/SoundManager.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Base/Scheduler.h"
#include "Support/FakePlatform.h"
#include "Support/Fixture.h"
#include "Support/Listening.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace Ember {
namespace {

using enum AudioClipType;
using namespace std::chrono_literals;

constexpr float Quiet = 0.2f;
constexpr float Tolerance = 0.01f;

/// Every clip is the same tone, so that copies started together add up and the level counts them.
class SoundTest : public testing::Test {
protected:
    SoundTest() {
        Assets.AddLoader<AudioClip>("sound", [](const auto& file, const auto&) { return AudioClip::FromFile(file); });
    }
    void SetUp() override { Sounds.OnInit(); }

    static AssetCatalog Tones() {
        AssetCatalog catalog;
        // Types left out here, such as heartbeat and impact, are logged as not found, which lets
        // tests count the attempts to play them.
        for (const AudioClipType type : {button, falling, Jingle_Major_1, Music_Main_Loop, Sound_ForestAmbience_Loop}) {
            AssetLocation location;
            location.Address = ClipName(type);
            location.Type = "sound";
            location.Path = ToneFile().filename();
            catalog.Add(location);
        }
        return catalog;
    }

    static SoundManagerConfig Volumes() {
        // At volume 0 the jingle adds nothing to the level, so what is heard while it plays is the
        // lowered music.
        return {{{"button", Quiet}, {"falling", Quiet}, {"Jingle_Major_1", 0}, {"Sound_ForestAmbience_Loop", Quiet}}};
    }

    /// Lets the time pass and gives the level of its last step.
    float After(float seconds) {
        float level = 0;
        // Rounds to whole steps, so that a quotient just below an integer does not lose one.
        for (long step = std::lround(seconds / StepSeconds); step > 0; --step) {
            Time.Step();
            level = Listen(Mixer, StepSeconds);
        }
        return level;
    }

    LogCapture Lines;
    EngineLogger Logger;
    Scheduler Time;
    FakeWallClock WallClock;
    FixtureUsers Users;
    AudioMixer Mixer;
    AssetSystem Assets{Tones(), ToneFile().parent_path(), {}};
    // Declared last, because it is built from the members above and must go before them.
    SoundManager Sounds{{Mixer, Assets, Users, Time, WallClock, Volumes}, Logger};
};

TEST_F(SoundTest, MusicAndAmbienceFollowTheirSwitches) {
    Sounds.PlayGameMusicAndAmbient();
    Sounds.PlayGameMusicAndAmbient();
    // The second call starts nothing more: 1 + 0.2 is expected, not twice that.
    EXPECT_NEAR(After(0.7f), 1 + Quiet, 0.05);
    Sounds.ToggleMusic();
    EXPECT_NEAR(After(0.1f), Quiet, Tolerance);
    Sounds.ToggleSound();
    Sounds.Play(button);
    EXPECT_EQ(After(0.1f), 0);
    Sounds.ToggleMusic();
    EXPECT_NEAR(After(0.1f), 1, 0.05);
    EXPECT_EQ(Users.Saves, 3);
    EXPECT_FALSE(Users.User().IsActiveSFX);

    Sounds.StopSoundsByType(AudioMixerType::Music);
    EXPECT_EQ(After(0.1f), 0);
    // The muted ambience goes on silently, so it counts as playing at level 0.
    EXPECT_TRUE(Sounds.IsPlaying(Sound_ForestAmbience_Loop));
}

TEST_F(SoundTest, AMutedPlayerHearsNothingFromTheStart) {
    Users.User().IsActiveMusic = Users.User().IsActiveSFX = false;
    SoundManager fresh({Mixer, Assets, Users, Time, WallClock, Volumes}, Logger);
    fresh.Play(button);
    EXPECT_EQ(Listen(Mixer, 0.1f), 0);
    fresh.OnInit();
    fresh.PlayGameMusicAndAmbient();
    EXPECT_EQ(Listen(Mixer, 0.1f), 0);
}

TEST_F(SoundTest, CopiesOfAClipAreLimitedUntilTheyEnd) {
    for (int i = 0; i < 4; ++i)
        Sounds.Play(button);
    // Four plays give three copies, 3 * 0.2 = 0.6; PlayRandom below gives one copy for two calls.
    EXPECT_NEAR(After(0.1f), 3 * Quiet, 3 * Tolerance);
    EXPECT_EQ(After(0.5f), 0);

    Sounds.PlayRandom({button});
    Sounds.PlayRandom({button});
    Sounds.PlayRandom({});
    EXPECT_NEAR(After(0.1f), Quiet, Tolerance);
}

TEST_F(SoundTest, TheGateRefusesAnEarlyReplay) {
    for (const auto gap : {0ms, 50ms, 30ms}) {
        WallClock.Advance(gap);
        Sounds.Play(falling, {.NeedUseDelayAfterPrevious = true});
    }
    Sounds.Play(button, {.NeedUseDelayAfterPrevious = true});
    EXPECT_NEAR(After(0.1f), 2 * Quiet, 2 * Tolerance);
    EXPECT_EQ(Lines.Count("not added in _soundDelayAfterPrevious"), 1);
}

TEST_F(SoundTest, TheMusicStaysDownUntilTheLastJingleEnds) {
    Sounds.Play(Music_Main_Loop, {.Mixer = AudioMixerType::Music, .Loop = true});
    Sounds.PlayJingle(Jingle_Minor_1);
    EXPECT_GT(After(0.3f), 0.9f) << "a missing jingle";
    EXPECT_EQ(Lines.Count("sound : Jingle_Minor_1 not found"), 1);

    Sounds.PlayJingle(Jingle_Major_1);
    After(0.4f);
    Sounds.PlayJingle(Jingle_Major_1);
    // The tone ends within 0.6 s, so 0.85 s after the first jingle it is the second one, started
    // at 0.4 s, that holds the music down.
    EXPECT_LT(After(0.45f), 0.22f);
    EXPECT_GT(After(0.6f), 0.9f);
}

TEST_F(SoundTest, PeriodicSoundsEndAtTheirTimeOrWhenCancelled) {
    Sounds.PlayPeriodically({heartbeat}, 0.3f, {}, 1);
    CancellationSource endless = Sounds.PlayPeriodically({impact}, 0.3f);
    Sounds.Play(None);
    After(0.7f);
    endless.Cancel();
    After(1.2f);
    EXPECT_EQ(Lines.Count("heartbeat not found"), 4);
    EXPECT_EQ(Lines.Count("impact not found"), 2);
    // 4 + 2 = 6, so Play(None) logs nothing.
    EXPECT_EQ(Lines.Lines().size(), 6u);
}

TEST_F(SoundTest, PartsLoopsAndFadesLastAsLongAsAsked) {
    EXPECT_TRUE(Sounds.PlayLastPart(button, {}, 0.2f).Succeeded());
    EXPECT_GT(After(0.15f), 0);
    EXPECT_EQ(After(0.1f), 0);

    Sounds.PlayLoop(falling, 0.8f, {}, 0.5f);
    // 0.5 is the volume given to PlayLoop, not the 0.2 of Volumes, and at 0.7 s the tone has
    // looped past its own end.
    EXPECT_NEAR(After(0.7f), 0.5, 0.03);
    EXPECT_EQ(After(0.2f), 0);

    Sounds.FadeInAndPlaySound(button, {.Loop = true}, 0.2f, 1);
    EXPECT_NEAR(After(0.3f), 1, 0.05);
    Sounds.FadeOutAndStopSound(button, 0.4f);
    // The clip stops counting as playing at once, although its fade is still heard: half-way
    // through the 0.4 s the level is about 0.5.
    EXPECT_FALSE(Sounds.IsPlaying(button));
    EXPECT_NEAR(After(0.2f), 0.5, 0.06);
    EXPECT_EQ(After(0.3f), 0);
}

TEST_F(SoundTest, AfterDisposeOnlyACallersSourcePlays) {
    Sounds.PlayGameMusicAndAmbient();
    Sounds.Dispose();
    Sounds.Play(button);
    EXPECT_EQ(After(0.1f), 0);

    const auto source = Mixer.CreateSource(AudioMixerType::Sound);
    Sounds.Play(Music_Main_Loop, {.Source = source});
    EXPECT_NEAR(After(0.1f), 1, 0.05);
}

TEST(Vibration, FollowsTheSavedSettingAndDropsPulsesThatOverlap) {
    FakeFacilities device;
    FixtureUsers users;
    VibrationController vibration(device, users, EngineLogger());
    vibration.OnInit();
    const auto pulsesAfter = [&](int steps) {
        for (int step = 0; step < steps; ++step)
            vibration.Tick(StepSeconds);
        vibration.VibrateEffect(VibrationEffect::LONG_VIBRATION);
        // Empties the record as it is read, so each call reports its own pulse alone.
        return std::exchange(device.Vibrations, {});
    };
    const std::vector<std::string> pulse{"35 ms"}, nothing;

    // A pulse blocks the next for three steps: refused after two, given after one more.
    EXPECT_EQ(pulsesAfter(0), pulse);
    EXPECT_EQ(pulsesAfter(2), nothing);
    EXPECT_EQ(pulsesAfter(1), pulse);
    users.User().SetActiveVibration(false);
    EXPECT_EQ(pulsesAfter(3), nothing);
    users.User().SetActiveVibration(true);
    EXPECT_EQ(pulsesAfter(0), nothing) << "a silenced pulse still takes its time";
    EXPECT_EQ(pulsesAfter(3), pulse);
}

} // namespace
} // namespace Ember
