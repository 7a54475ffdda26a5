/*
 * Plays a half-second tone through an AudioMixer and checks what comes out, mostly without a
 * device. Sources made by the mixer start voices, and Listen or Mix then pulls the sound through,
 * so time passes only as far as a test asks for it. Levels are relative: 1 is the tone at full
 * volume. The later tests open an AudioOutput under a driver chosen in the environment, and the
 * last one mixes on a second thread.
 */
#include "Engine/Audio/AudioOutput.h"
#include "Support/Listening.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Ember {
namespace {

class AudioTest : public testing::Test {
protected:
    std::shared_ptr<AudioSource> Play(AudioMixerType group, const VoiceOptions& options = {}) {
        auto source = Mixer.CreateSource(group);
        source->Play(Tone, options);
        return source;
    }

    std::shared_ptr<const AudioClip> Tone = AudioClip::FromFile(ToneFile());
    AudioMixer Mixer;
};

TEST_F(AudioTest, AVoiceSoundsFromItsDelayToTheEndOfItsClip) {
    EXPECT_FLOAT_EQ(Tone->Length(), 0.5f);
    // Starting at 0.375 s leaves 0.125 s of the clip, so the voice is silent until 0.25 s, sounds
    // until 0.375 s and is then over.
    const auto source = Play(AudioMixerType::Sound, {.Delay = 0.25f, .StartTime = 0.375f});
    EXPECT_EQ(Listen(Mixer, 0.25f), 0);
    EXPECT_NEAR(Listen(Mixer, 0.125f), 1, 0.03);
    // Skips a millisecond, so that a sample right at the end of the clip does not count against
    // the silence that follows.
    Listen(Mixer, 0.001f);
    EXPECT_EQ(Listen(Mixer, 0.5f), 0);
}

TEST_F(AudioTest, ALoopRepeatsSampleForSampleUntilItsSourceIsLetGo) {
    auto source = Play(AudioMixerType::Music, {.Loop = true});
    // Samples of the channels are interleaved, so one pass of the loop takes frames times
    // channels.
    const auto length = Tone->Frames() * AudioChannels;
    std::vector<float> samples(static_cast<std::size_t>(length) * 3);
    Mixer.Mix(samples);
    EXPECT_GT(std::ranges::max(samples), 0.4f);
    // Compares the buffer with itself one pass later, so a gap or a repeated sample at either seam
    // would show.
    EXPECT_TRUE(std::equal(samples.begin() + length, samples.end(), samples.begin()));

    // A loop has no end of its own; dropping the only reference to its source is what silences it.
    source.reset();
    EXPECT_EQ(Listen(Mixer, 0.1f), 0);
}

TEST_F(AudioTest, ParametersAndSnapshotsSetTheLevelOfTheirOwnGroup) {
    // Level is the expected gain: -6 dB is 10^(-6/20), about 0.5. In the fourth case -5 dB and the
    // snapshot together give 0.1, or -20 dB, so the snapshot accounts for about 15 dB.
    const struct {
        AudioMixerType Group;
        const char* Parameter;
        float Decibels;
        AudioSnapshot Snapshot;
        float Level;
    } cases[] = {
        {AudioMixerType::Sound, "SfxVolume", -6, AudioSnapshot::Default, 0.5f},
        {AudioMixerType::Sound, "MusicVolume", -80, AudioSnapshot::MusicDown, 1},
        {AudioMixerType::Ambience, "AmbienceVolume", -80, AudioSnapshot::Default, 0},
        {AudioMixerType::Music, "MusicVolume", -5, AudioSnapshot::MusicDown, 0.1f},
        {AudioMixerType::Music, "MusicVolume", -80, AudioSnapshot::Default, 0},
    };
    for (const auto& test : cases) {
        // A new mixer for each case keeps the parameters and snapshot of one from leaking into the
        // next.
        AudioMixer mixer;
        const auto source = mixer.CreateSource(test.Group);
        source->Play(Tone);
        mixer.SetParameter(test.Parameter, test.Decibels);
        mixer.TransitionTo(test.Snapshot, 0.1f);
        // Lets the 0.1 s transition finish before measuring. Both stretches together take 0.3 s,
        // which still fits in the tone.
        Listen(mixer, 0.1f);
        // The tolerance shrinks with the level, so where 0 is expected the silence must be exact.
        EXPECT_NEAR(Listen(mixer, 0.2f), test.Level, test.Level * 0.03) << test.Parameter << ' ' << test.Decibels;
    }
    EXPECT_THROW(Mixer.SetParameter("Volume", 0), std::invalid_argument);
}

TEST_F(AudioTest, APileUpOfSoundsStaysInRange) {
    const auto source = Play(AudioMixerType::Sound);
    // With the voice above, six tones start together; their plain sum would go far beyond 1.
    for (int i = 0; i < 5; ++i)
        source->PlayOneShot(Tone);
    std::vector<float> samples(4000);
    Mixer.Mix(samples);
    EXPECT_GT(std::ranges::max(samples), 0.9f);
    EXPECT_LE(std::ranges::max(samples), 1);
    EXPECT_GE(std::ranges::min(samples), -1);
}

TEST_F(AudioTest, WhatIsNoSoundIsRefused) {
    // The text begins with the mark of an Ogg file, so looking at the first four bytes is not
    // enough to refuse it.
    EXPECT_THROW(AudioClip("text", "OggS, but no more"), std::runtime_error);
    EXPECT_THROW(AudioClip::FromFile("missing.ogg"), std::runtime_error);
}

TEST_F(AudioTest, AMachineWithoutADeviceIsSilent) {
    for (const auto& [driver, hasDevice] : {std::pair{"none", false}, {"dummy", true}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        EXPECT_EQ(AudioOutput(Mixer).HasDevice(), hasDevice);
    }
}

// On a machine without a sound card, ALSA fails; on one with a card, it plays. Either way, the sound library prints
// nothing of its own, and a failure is our one line.
TEST_F(AudioTest, TheSoundSystemSaysNothingOnItsOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const LogCapture log;
    testing::internal::CaptureStderr();
    const bool hasDevice = AudioOutput(Mixer).HasDevice();
    // Flushed while the capture still runs, so buffered output is not missed.
    std::fflush(stderr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_EQ(log.Count("No audio device"), hasDevice ? 0 : 1);
    // Later tests in this process would otherwise inherit the real driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

using AudioThreads = AudioTest;

TEST_F(AudioThreads, SourcesComeAndGoWhileTheDeviceMixes) {
    std::atomic<int> buffers = 0;
    // Declared after the counter it uses, so it is stopped and joined before the counter goes
    // away.
    const std::jthread device([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++buffers) {
            Listen(Mixer, 0.005f);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // Runs until 30 buffers are mixed. Each turn drops its source at the closing brace, often in
    // the middle of a fade or a mix.
    while (buffers < 30) {
        const auto source = Play(AudioMixerType::Music, {.Loop = true});
        source->SetVolume(0.5f, 0.01f);
        Mixer.SetParameter("MusicVolume", -3);
        Mixer.TransitionTo(AudioSnapshot::MusicDown, 0.1f);
    }
}

} // namespace
} // namespace Ember
