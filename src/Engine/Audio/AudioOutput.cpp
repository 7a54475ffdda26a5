#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Base/Log.h"

#include <SDL.h>

namespace Ember {

namespace {

constexpr int BufferFrames = 1024; // 23 ms

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    const std::span samples(reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float));
    Log::Guard([&] { static_cast<AudioMixer*>(mixer)->Mix(samples); });
}

} // namespace

AudioOutput::AudioOutput(AudioMixer& mixer) : _isInitialized(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (_isInitialized) {
        SDL_AudioSpec format{};
        format.freq = AudioSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = AudioChannels;
        format.samples = BufferFrames;
        format.callback = FillBuffer;
        format.userdata = &mixer;
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (!HasDevice())
        Log::Warning("No audio device, playing without sound: {}", SDL_GetError());
    SetPaused(false);
}

AudioOutput::~AudioOutput() {
    if (HasDevice())
        SDL_CloseAudioDevice(_device);
    if (_isInitialized)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool isPaused) {
    if (HasDevice())
        SDL_PauseAudioDevice(_device, isPaused ? 1 : 0);
}

} // namespace Ember
