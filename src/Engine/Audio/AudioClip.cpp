/*
 * Decodes Ogg Vorbis sounds straight from the compressed bytes that a clip holds in memory. A clip
 * opens a short-lived reader on itself when made, which checks the format and gives the length, so
 * a bad sound fails on loading and not in the middle of a mix. Each later reader has its own
 * decoder and position over the same bytes, and many can play one clip at once.
 */
#include "Engine/Audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Ember {

namespace {

/// Bytes in memory, read through the decoder's file callbacks.
struct MemoryFile {
    std::string_view Bytes;
    std::size_t Position = 0;

    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        // At the end of the bytes this copies nothing, which the decoder takes as the end of the
        // file. `copy` throws for a position past the end, so `Seek` has to keep it in range.
        const std::size_t copied = file.Bytes.copy(static_cast<char*>(target), size * count, file.Position);
        file.Position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        auto& file = *static_cast<MemoryFile*>(self);
        const auto size = std::ssize(file.Bytes);
        const ogg_int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_END ? size : Tell(self);
        file.Position = static_cast<std::size_t>(std::clamp<ogg_int64_t>(base + offset, 0, size));
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->Position); }
};

} // namespace

AudioClip::AudioClip(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {
    // Needs `_bytes` in place, as the reader decodes from them; its exceptions leave through this
    // constructor.
    _frames = ClipReader(*this).TotalFrames();
}

std::shared_ptr<const AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that can't be opened gives empty bytes, which the constructor then rejects as not
    // being a sound.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::make_shared<const AudioClip>(file.stem().string(), std::move(bytes).str());
}

struct ClipReader::Decoder {
    MemoryFile Source;
    OggVorbis_File File{};

    ~Decoder() { ov_clear(&File); }
};

ClipReader::ClipReader(const AudioClip& clip) : _decoder(std::make_unique<Decoder>()) {
    _decoder->Source.Bytes = clip._bytes;
    const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
    // The length is asked for only once opening has succeeded. A sound without frames is refused
    // too.
    if (ov_open_callbacks(&_decoder->Source, &_decoder->File, nullptr, 0, callbacks) != 0 || TotalFrames() <= 0)
        throw std::runtime_error("Not an Ogg Vorbis sound: " + clip.Name());
    const vorbis_info& format = *ov_info(&_decoder->File, -1);
    if (format.rate != AudioSampleRate || format.channels > AudioChannels)
        throw std::runtime_error("Not a mono or stereo sound at 44100 Hz: " + clip.Name());
}

// Defined here because `Decoder` is an incomplete type in the header.
ClipReader::~ClipReader() = default;

std::int64_t ClipReader::TotalFrames() const {
    return ov_pcm_total(&_decoder->File, -1);
}

void ClipReader::Seek(std::int64_t frame) {
    ov_pcm_seek(&_decoder->File, frame);
}

std::size_t ClipReader::Read(std::span<float> samples) {
    std::size_t written = 0;
    // The decoder may give fewer frames than wanted, so it is asked until the span is full. An odd
    // last sample stays untouched: 5 samples take 2 frames.
    while (const auto wanted = static_cast<int>((samples.size() - written) / AudioChannels)) {
        float** channels = nullptr;
        const long frames = ov_read_float(&_decoder->File, &channels, wanted, nullptr);
        if (frames <= 0)
            break;
        // The last channel is the right one: index 1 in stereo, 0 in mono, where both sides get
        // the same sample.
        const int right = ov_info(&_decoder->File, -1)->channels - 1;
        for (long frame = 0; frame < frames; ++frame) {
            samples[written++] = channels[0][frame];
            samples[written++] = channels[right][frame];
        }
    }
    return written;
}

} // namespace Ember
