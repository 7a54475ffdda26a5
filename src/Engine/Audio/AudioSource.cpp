/*
 * Keeps a list of voices, each a clip with its own reader, and adds them to the mixer's buffer
 * under one shared volume. Playing only queues a voice; the mixing call opens its reader, decodes
 * it and removes it once it has run out. The mutex lets both happen on different threads.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

namespace Ember {

namespace {

// Without a device nothing is mixed and no voice ends, so the oldest makes room.
constexpr std::size_t MaxVoices = 16;

std::int64_t ToFrames(float seconds) {
    return static_cast<std::int64_t>(std::max(seconds, 0.0f) * AudioSampleRate);
}

} // namespace

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, const VoiceOptions& options) {
    // `Stop` and `PlayOneShot` each take the lock, which can't be taken twice by one thread, so it
    // is not held here.
    Stop();
    PlayOneShot(std::move(clip), options);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, const VoiceOptions& options) {
    const std::scoped_lock lock(_mutex);
    if (_voices.size() == MaxVoices)
        _voices.erase(_voices.begin());
    // Whole frames are counted before the channels, so the silence never ends between left and
    // right: 0.5 s is 22050 frames or 44100 samples.
    _voices.push_back({std::move(clip), options, static_cast<std::size_t>(ToFrames(options.Delay)) * AudioChannels});
}

void AudioSource::Stop() {
    const std::scoped_lock lock(_mutex);
    _voices.clear();
}

void AudioSource::SetVolume(float volume, float seconds) {
    const std::scoped_lock lock(_mutex);
    _volume.GlideTo(volume, seconds);
}

void AudioSource::MixInto(std::span<float> samples) {
    const std::scoped_lock lock(_mutex);
    _gains.resize(samples.size() / AudioChannels);
    // Worked out once for the whole buffer: advancing the ramp for each voice would speed up the
    // glide.
    std::ranges::generate(_gains, [this] { return _volume.Next(); });
    for (Voice& voice : _voices) {
        _decoded.assign(samples.size(), 0.0f);
        voice.Read(_decoded);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] += _decoded[i] * _gains[i / AudioChannels] * voice.Options.VolumeScale;
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.IsOver; });
}

void AudioSource::Voice::Read(std::span<float> samples) {
    if (!Reader) {
        Reader = std::make_unique<ClipReader>(*Clip);
        if (const std::int64_t start = ToFrames(Options.StartTime); start > 0 && start < Clip->Frames())
            Reader->Seek(start);
    }
    // A long delay spans several mixes. With buffers of 2048 samples, 44100 silent ones fill 21
    // buffers and 1092 samples of the next, and the clip starts right after them.
    const std::size_t silence = std::min(SilentSamples, samples.size());
    SilentSamples -= silence;
    samples = samples.subspan(silence);

    samples = samples.subspan(Reader->Read(samples));
    // A clip shorter than the buffer may go round several times. Each repeat starts at frame 0,
    // not at `StartTime`.
    while (Options.Loop && !samples.empty()) {
        Reader->Seek(0);
        const std::size_t count = Reader->Read(samples);
        if (count == 0)
            break; // a damaged clip
        samples = samples.subspan(count);
    }
    // Room left over means the clip ran out. One that ends exactly with the buffer is over at the
    // next mix, which reads nothing.
    IsOver = !samples.empty();
}

} // namespace Ember
