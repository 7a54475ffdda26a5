#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/SignalStack.h"

#include <SDL.h>
#include <dlfcn.h>

namespace Ember {

namespace {

constexpr int BufferFrames = 1024; // 23 ms

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// The sound library behind SDL's ALSA driver writes each failed step of opening a device to stderr, eight lines on a
/// machine without a sound card. SDL reports the failure itself, which becomes our one line; the rest is silenced
/// in the library that SDL loads, which we hold open until the device is closed. Without the library nothing is said.
void* SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr)
        return nullptr;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaMessage);
    return alsa;
}

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    // The sound device's thread runs the mixer: the log survives an overflow of its stack too. The stack goes when
    // the thread ends, which closing the device waits for.
    static thread_local const SignalStack stack;
    const std::span samples(reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float));
    Log::Guard([&] { static_cast<AudioMixer*>(mixer)->Mix(samples); });
}

} // namespace

AudioOutput::AudioOutput(AudioMixer& mixer)
    : _alsa(SilenceAlsa()), _isInitialized(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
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
    if (_alsa != nullptr)
        dlclose(_alsa);
}

void AudioOutput::SetPaused(bool isPaused) {
    if (HasDevice())
        SDL_PauseAudioDevice(_device, isPaused ? 1 : 0);
}

} // namespace Ember
