#pragma once

#include "Core/Flow/BaseController.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Sound/SoundManagerConfig.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/Random.h"

#include <functional>
#include <map>

namespace Ember {

class AssetSystem;
class AudioClip;
class AudioMixer;
class IUserController;
class IWallClock;
class Scheduler;

/// Gives each sound a source of its own, limits the copies of a clip, and mutes the mixer's groups by the player's two
/// switches. It plays nothing before `OnInit`, since the switches are not known until then.
class SoundManager final : public BaseController, public ISoundManager {
public:
    struct Services {
        AudioMixer& Mixer;
        AssetSystem& Assets;
        IUserController& Users;
        Scheduler& Time;
        const IWallClock& WallClock;
        std::function<SoundManagerConfig()> LoadConfig;
    };

    SoundManager(Services services, const EngineLogger& logger);

    void OnInit() override;
    /// Stops all sounds for good. A caller's own source still plays.
    void Dispose();

    void Play(AudioClipType type, const SoundOptions& options = {}) override;
    void ToggleSound() override;
    void ToggleMusic() override;
    void PlayGameMusicAndAmbient() override;
    CancellationSource PlayPeriodically(std::vector<AudioClipType> types, float period,
                                        const SoundOptions& options = {},
                                        float maxTime = std::numeric_limits<float>::max()) override;
    void PlayRandom(const std::vector<AudioClipType>& types, const SoundOptions& options = {}) override;
    void StopSoundsByType(AudioMixerType mixer) override;
    void PlayJingle(AudioClipType type) override;
    Task<> PlayLastPart(AudioClipType type, SoundOptions options = {}, float duration = 1) override;

    /// `Play`, with its failure in the task.
    Task<> PlayAsync(AudioClipType type, SoundOptions options = {});
    bool IsPlaying(AudioClipType type) const;
    /// Loops the clip for `duration` seconds, at `volume` in place of the configured one.
    void PlayLoop(AudioClipType type, float duration, const SoundOptions& options = {}, float volume = 1);

    /// Plays the clip, and takes every copy of it from its present volume to `volume`.
    void FadeInAndPlaySound(AudioClipType type, const SoundOptions& options = {}, float duration = 0.5f,
                            float volume = 1);
    /// Fades the oldest copy.
    void FadeOutAndStopSound(AudioClipType type, float duration = 0.5f);
    /// Fades the group's sounds one after another.
    void FadeOutAndStopSoundByType(AudioMixerType mixer, float duration = 0.5f);

    /// Whether the clip can be played. A clip holds its data from the start, so there is never anything to wait for.
    Task<bool> LoadAudioAsync(std::shared_ptr<const AudioClip> clip);
    /// Loads every clip now, not at its first play.
    void InstantiateAudioClips();
    /// `None`, and an error in the log, for an unknown name.
    static AudioClipType GetClipType(std::string_view clipName);

private:
    struct Sound {
        int Id;
        AudioClipType ClipType;
        AudioMixerType Mixer;
        std::shared_ptr<AudioSource> Source; // letting go of it ends the sound
    };

    void UpdateAudioSources();
    void Toggle(bool& isActive);
    std::shared_ptr<const AudioClip> GetAudioClip(AudioClipType type);
    /// Null when the request is to end here.
    std::shared_ptr<const AudioClip> ClipToPlay(AudioClipType type);
    bool MayStart(AudioClipType type, int maxSameClip, bool isGated);
    bool EarlyToPlay(AudioClipType type);
    /// Gives the new sound's id.
    int Start(AudioClipType type, const SoundOptions& options, float volume);
    AudioClipType PickOne(const std::vector<AudioClipType>& types);

    Task<> Complete(int id, float duration);
    Task<> KeepMusicDown(float duration);
    Task<> Repeat(std::vector<AudioClipType> types, float period, SoundOptions options, float maxTime,
                  CancellationToken token);
    Task<> FadeOut(std::vector<int> ids, float duration);

    Services _services;
    TypedLogger<SoundManager> _logger;
    SoundManagerConfig _config;
    std::map<AudioClipType, std::shared_ptr<const AudioClip>> _clips; // null for a missing one
    std::vector<Sound> _playing;                                      // oldest first
    std::map<AudioClipType, std::int64_t> _previousPlayTime;          // Unix ms
    // Its own numbers: what is heard must not change what is rolled.
    Random _random{Random::NewSeed()};
    int _lastId = 0;
    float _musicDefaultVolume = 0, _sfxDefaultVolume = 0, _ambienceDefaultVolume = 0; // dB
    bool _isInitialized = false;
    bool _isDisposed = false;
    Task<> _musicDown;
    TaskScope _tasks;
};

} // namespace Ember
