#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Ember {

/// All sound is mixed as interleaved stereo floats at this rate.
inline constexpr int AudioSampleRate = 44100;
inline constexpr int AudioChannels = 2;

/// An Ogg Vorbis sound. It stays compressed and is decoded as it plays, so even the music loads without a hitch.
class AudioClip {
public:
    /// Throws unless the bytes are a mono or stereo sound at the mixer's rate.
    AudioClip(std::string name, std::string bytes);
    static std::shared_ptr<const AudioClip> FromFile(const std::filesystem::path& file);

    const std::string& Name() const { return _name; }
    std::int64_t Frames() const { return _frames; }
    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / AudioSampleRate; }

private:
    friend class ClipReader;

    std::string _name;
    std::string _bytes;
    std::int64_t _frames = 0;
};

/// One pass over a clip, which must outlive it.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);
    ~ClipReader();

    std::int64_t TotalFrames() const;
    void Seek(std::int64_t frame);
    /// Gives the number of samples written: fewer than asked for only at the end of the clip.
    std::size_t Read(std::span<float> samples);

private:
    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
};

} // namespace Ember
