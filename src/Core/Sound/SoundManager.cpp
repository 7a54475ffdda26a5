/*
 * Turns requests for clips into sources on the mixer and keeps a record of each sound that it
 * started itself. A request passes ClipToPlay, which finds the clip, then MayStart, which applies
 * the limits, then Start, which adds the record to _playing. That list is what the copy limit,
 * IsPlaying and the stopping methods work on, and removing a record releases its source. Sounds
 * with an end are removed by a timed Complete, other loops stay until they are stopped. OnInit
 * must come first, as requests before it are dropped.
 */
#include "Core/Sound/SoundManager.h"

#include "Core/User/IUserController.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Platform/WallClock.h"

namespace Ember {

namespace {

constexpr std::string_view MusicVolumeName = "MusicVolume";
constexpr std::string_view SfxVolumeName = "SfxVolume";
constexpr std::string_view AmbienceVolumeName = "AmbienceVolume";

constexpr float SnapshotTransitionTime = 0.5f;
constexpr int DefaultMaxSameClip = 3;

/// The least time between two gated plays of a clip, in ms.
std::int64_t DelayAfterPrevious(AudioClipType type) {
    // Only falling has a delay. Gating another clip throws, and so ends the request before a sound
    // is started.
    if (type != AudioClipType::falling)
        throw std::invalid_argument("this audioClipType not added in _soundDelayAfterPrevious");
    return 80;
}

} // namespace

SoundManager::SoundManager(Services services, const EngineLogger& logger)
    : _services(std::move(services)), _logger(logger) {}

void SoundManager::OnInit() {
    // The defaults must be read before UpdateAudioSources, which may overwrite the parameters with
    // the mute volume. Read afterwards, the mute would pass for the default and the switch could
    // not bring the sound back.
    _musicDefaultVolume = _services.Mixer.GetParameter(MusicVolumeName);
    _sfxDefaultVolume = _services.Mixer.GetParameter(SfxVolumeName);
    _ambienceDefaultVolume = _services.Mixer.GetParameter(AmbienceVolumeName);
    UpdateAudioSources();
    // If loading fails, the assignment does not happen and _config keeps the values it was
    // constructed with.
    Log::Guard([this] { _config = _services.LoadConfig(); });
    _services.Mixer.TransitionTo(AudioSnapshot::Default, 0.1f);
    _isInitialized = true;
}

void SoundManager::Dispose() {
    // From here on MayStart refuses every new sound.
    _isDisposed = true;
    _playing.clear();
    _musicDown = {};
    _tasks.CancelAll();
}

void SoundManager::ToggleSound() {
    Toggle(_services.Users.User().IsActiveSFX);
}

void SoundManager::ToggleMusic() {
    Toggle(_services.Users.User().IsActiveMusic);
}

void SoundManager::Toggle(bool& isActive) {
    isActive = !isActive;
    _services.Users.RequestSave();
    UpdateAudioSources();
}

// Mutes through the mixer and leaves _playing alone, so a loop runs on unheard and needs no
// restart when its switch is turned on again.
void SoundManager::UpdateAudioSources() {
    const UserData& state = _services.Users.User();
    const auto apply = [this](std::string_view parameter, bool isActive, float volume) {
        _services.Mixer.SetParameter(parameter, isActive ? volume : AudioMixer::MuteVolume);
    };
    apply(MusicVolumeName, state.IsActiveMusic, _musicDefaultVolume);
    apply(SfxVolumeName, state.IsActiveSFX, _sfxDefaultVolume);
    apply(AmbienceVolumeName, state.IsActiveSFX, _ambienceDefaultVolume);
}

void SoundManager::Play(AudioClipType type, const SoundOptions& options) {
    _tasks.Run(PlayAsync(type, options));
}

// The options are taken by value because the task may outlive the caller's object.
Task<> SoundManager::PlayAsync(AudioClipType type, SoundOptions options) {
    const auto clip = ClipToPlay(type);
    if (!clip)
        co_return;
    const float volume = _config.VolumeOf(type);
    if (options.Source) {
        options.Source->SetVolume(volume);
        options.Source->PlayOneShot(clip, {.StartTime = options.StartTime, .VolumeScale = volume});
    } else if (MayStart(type, options.MaxSameClip.value_or(DefaultMaxSameClip), options.NeedUseDelayAfterPrevious)) {
        const int id = Start(type, options, volume);
        // The delay counts towards the lifetime: a clip of 2 s with a delay of 0.5 s is removed
        // after 2.5 s. A loop gets no timer.
        if (!options.Loop)
            _tasks.Run(Complete(id, clip->Length() + std::max(options.Delay, 0.0f)));
    }
}

void SoundManager::PlayGameMusicAndAmbient() {
    if (!IsPlaying(AudioClipType::Sound_ForestAmbience_Loop))
        Play(AudioClipType::Sound_ForestAmbience_Loop, {.Mixer = AudioMixerType::Ambience, .Loop = true});
    if (!IsPlaying(AudioClipType::Music_Main_Loop)) {
        // Other music, such as the battle loop, is ended first, or the two would sound together.
        StopSoundsByType(AudioMixerType::Music);
        Play(AudioClipType::Music_Main_Loop, {.Mixer = AudioMixerType::Music, .Loop = true});
    }
}

void SoundManager::PlayRandom(const std::vector<AudioClipType>& types, const SoundOptions& options) {
    SoundOptions single = options;
    // A limit given by the caller wins; only a missing one becomes 1 instead of the usual 3.
    single.MaxSameClip = options.MaxSameClip.value_or(1);
    Play(PickOne(types), single);
}

void SoundManager::PlayJingle(AudioClipType type) {
    const auto clip = ClipToPlay(type);
    if (!clip)
        return;
    Play(type);
    // A single member holds the wait, so a second jingle puts its own in place of the first. For a
    // clip of 3 s the way back starts at 3 s and takes another half second.
    _musicDown = KeepMusicDown(clip->Length());
}

Task<> SoundManager::KeepMusicDown(float duration) {
    _services.Mixer.TransitionTo(AudioSnapshot::MusicDown, SnapshotTransitionTime);
    co_await _services.Time.Delay(duration);
    _services.Mixer.TransitionTo(AudioSnapshot::Default, SnapshotTransitionTime);
}

CancellationSource SoundManager::PlayPeriodically(std::vector<AudioClipType> types, float period,
                                                  const SoundOptions& options, float maxTime) {
    CancellationSource cancellation;
    _tasks.Run(Repeat(std::move(types), period, options, maxTime, cancellation.Token()));
    return cancellation;
}

Task<> SoundManager::Repeat(std::vector<AudioClipType> types, float period, SoundOptions options, float maxTime,
                            CancellationToken token) {
    // Waits before each play: a period of 2 and a maxTime of 6 give plays at 2, 4 and 6 s. The
    // token is handed to the wait alone.
    for (float elapsed = 0; elapsed < maxTime; elapsed += period) {
        co_await _services.Time.Delay(period, Clock::Engine, token);
        Play(PickOne(types), options);
    }
}

Task<> SoundManager::PlayLastPart(AudioClipType type, SoundOptions options, float duration) {
    // With a duration of 1, a clip of 4 s starts at 3 s, and one shorter than the duration plays
    // whole. A missing clip is left to PlayAsync, which logs it.
    if (const auto clip = GetAudioClip(type))
        options.StartTime = std::max(clip->Length() - duration, 0.0f);
    return PlayAsync(type, std::move(options));
}

void SoundManager::PlayLoop(AudioClipType type, float duration, const SoundOptions& options, float volume) {
    const auto clip = ClipToPlay(type);
    if (!clip)
        return;
    if (options.Source) {
        options.Source->Play(clip);
        return;
    }
    Log::Guard([&] {
        // Start gives the id by which Complete ends the loop after the duration, whatever the
        // clip's length.
        if (MayStart(type, options.MaxSameClip.value_or(1), options.NeedUseDelayAfterPrevious))
            _tasks.Run(Complete(Start(type, {.Mixer = options.Mixer, .Loop = true, .Delay = options.Delay}, volume),
                                duration));
    });
}

bool SoundManager::IsPlaying(AudioClipType type) const {
    return std::ranges::find(_playing, type, &Sound::ClipType) != _playing.end();
}

void SoundManager::StopSoundsByType(AudioMixerType mixer) {
    // A Complete still waiting for a removed sound finds no such id later and does nothing.
    std::erase_if(_playing, [mixer](const Sound& sound) { return sound.Mixer == mixer; });
}

void SoundManager::FadeInAndPlaySound(AudioClipType type, const SoundOptions& options, float duration, float volume) {
    Play(type, options);
    // PlayAsync has no wait ahead of Start. Adding one would make this loop miss the new copy.
    for (const Sound& sound : _playing) {
        if (sound.ClipType == type)
            sound.Source->SetVolume(volume, duration);
    }
}

void SoundManager::FadeOutAndStopSound(AudioClipType type, float duration) {
    if (const auto sound = std::ranges::find(_playing, type, &Sound::ClipType); sound != _playing.end())
        _tasks.Run(FadeOut({sound->Id}, duration));
}

void SoundManager::FadeOutAndStopSoundByType(AudioMixerType mixer, float duration) {
    // Ids are gathered because _playing can change during the waits of FadeOut, which would
    // invalidate iterators and pointers into it.
    std::vector<int> ids;
    for (const Sound& sound : _playing) {
        if (sound.Mixer == mixer)
            ids.push_back(sound.Id);
    }
    _tasks.Run(FadeOut(std::move(ids), duration));
}

Task<> SoundManager::FadeOut(std::vector<int> ids, float duration) {
    for (const int id : ids) {
        // Looked up anew for each id, since the sound may have ended while an earlier one faded.
        // Three sounds at 0.5 s each take 1.5 s in all.
        const auto sound = std::ranges::find(_playing, id, &Sound::Id);
        if (sound == _playing.end())
            continue;
        // This copy keeps the sound alive through its fade. The record goes at once, so a fading
        // sound no longer counts towards the copy limit or for IsPlaying.
        const std::shared_ptr<AudioSource> source = sound->Source;
        _playing.erase(sound);
        source->SetVolume(0, duration);
        co_await _services.Time.Delay(duration, Clock::Real);
    }
}

Task<bool> SoundManager::LoadAudioAsync(std::shared_ptr<const AudioClip> clip) {
    if (!clip)
        _logger.LogError("AudioClip not assigned!");
    co_return clip != nullptr;
}

void SoundManager::InstantiateAudioClips() {
    for (int value = 0; value < AudioClipTypeCount; ++value)
        GetAudioClip(static_cast<AudioClipType>(value));
}

AudioClipType SoundManager::GetClipType(std::string_view clipName) {
    const std::optional<AudioClipType> type = FindClipType(clipName);
    if (!type)
        Log::Error("В списке клипов саунд менеджера нет: {}!!!", clipName);
    return type.value_or(AudioClipType::None);
}

std::shared_ptr<const AudioClip> SoundManager::GetAudioClip(AudioClipType type) {
    // The null entry is made before the search, so a clip that is missing or fails to load stays
    // null and is not searched for again.
    const auto [entry, isNew] = _clips.try_emplace(type);
    if (isNew)
        Log::Guard([&] { entry->second = _services.Assets.Find<AudioClip>(ClipName(type)); });
    return entry->second;
}

std::shared_ptr<const AudioClip> SoundManager::ClipToPlay(AudioClipType type) {
    // These two cases end silently, while a missing clip is logged below. As core has the same
    // value as None, it ends here too.
    if (type == AudioClipType::None || !_isInitialized)
        return nullptr;
    auto clip = GetAudioClip(type);
    if (!clip)
        _logger.Log("sound : {} not found", ClipName(type));
    return clip;
}

bool SoundManager::MayStart(AudioClipType type, int maxSameClip, bool isGated) {
    // The order matters: EarlyToPlay records the time of a play that it lets through, so it must
    // not be asked about one that the copy limit already refuses.
    return std::ranges::count(_playing, type, &Sound::ClipType) < maxSameClip && !(isGated && EarlyToPlay(type)) &&
           !_isDisposed;
}

bool SoundManager::EarlyToPlay(AudioClipType type) {
    const std::int64_t delay = DelayAfterPrevious(type);
    const std::int64_t now = _services.WallClock.UtcMilliseconds();
    const auto previous = _previousPlayTime.find(type);
    // For falling, last played at 1000 ms, a request at 1060 is refused and one at 1080 passes. A
    // refusal leaves the recorded time alone, so a quick series cannot block itself for good.
    if (previous != _previousPlayTime.end() && now - previous->second < delay)
        return true;
    _previousPlayTime.insert_or_assign(type, now);
    return false;
}

int SoundManager::Start(AudioClipType type, const SoundOptions& options, float volume) {
    auto source = _services.Mixer.CreateSource(options.Mixer);
    source->SetVolume(volume);
    source->Play(GetAudioClip(type), {.Loop = options.Loop, .Delay = options.Delay, .StartTime = options.StartTime});
    // Ids count up from 1 and are not reused, so a late Complete cannot remove a newer sound.
    // Appending keeps the oldest sound first, which FadeOutAndStopSound relies on.
    _playing.push_back({++_lastId, type, options.Mixer, std::move(source)});
    return _lastId;
}

Task<> SoundManager::Complete(int id, float duration) {
    co_await _services.Time.Delay(std::max(duration, 0.0f), Clock::Real);
    // This also frees the clip's place under the copy limit; without it, three plays would block
    // the clip.
    std::erase_if(_playing, [id](const Sound& sound) { return sound.Id == id; });
}

AudioClipType SoundManager::PickOne(const std::vector<AudioClipType>& types) {
    // None makes ClipToPlay end the request, so an empty list plays nothing.
    if (types.empty())
        return AudioClipType::None;
    return types[static_cast<std::size_t>(_random.Range(0, static_cast<int>(types.size())))];
}

} // namespace Ember
