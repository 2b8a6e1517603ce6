/*
 * Decodes Ogg Vorbis from memory with libvorbisfile, which reads and seeks through callbacks on
 * the clip's bytes. Each decoder keeps its own position, so several can play one clip at once. A
 * clip that cannot be opened has length 0 and gives no samples.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace crayons {

AudioClip::AudioClip(std::string name, Bytes encoded) : name_(std::move(name)), encoded_(std::move(encoded)) {
    // Checks the first four bytes only; whether the rest decodes shows when a decoder opens it.
    if (!asText(encoded_).starts_with("OggS")) throw std::runtime_error("\"" + name_ + "\" is not an audio clip");
}

float AudioClip::length() const {
    if (length_ < 0) length_ = ClipDecoder(*this).length();
    return length_;
}

struct ClipDecoder::Stream {
    ByteView bytes;
    std::size_t at = 0;
    OggVorbis_File file{};
    bool open = false;

    static std::size_t read(void* out, std::size_t size, std::size_t count, void* source) {
        auto& stream = *static_cast<Stream*>(source);
        // Whole items only: with 10 bytes left, a request for 5 items of 4 bytes gives 2. A result
        // of 0 tells the library that the data has ended.
        count = std::min(count, (stream.bytes.size() - stream.at) / size);
        std::memcpy(out, stream.bytes.data() + stream.at, count * size);
        stream.at += count * size;
        return count;
    }
    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<Stream*>(source);
        const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(source) : std::ssize(stream.bytes);
        // Compares before adding, so the sum cannot overflow. At 40 in a clip of 100 bytes,
        // SEEK_CUR takes -40 to 60; the very end is a valid position.
        if (offset < -base || offset > std::ssize(stream.bytes) - base) return -1;
        stream.at = base + offset;
        return 0;
    }
    static long tell(void* source) { return static_cast<long>(static_cast<Stream*>(source)->at); }
};

// The library keeps the Stream's address for its callbacks, so the Stream sits on the heap and
// must not move. There is no close callback, because the bytes belong to the clip.
ClipDecoder::ClipDecoder(const AudioClip& clip) : stream_(std::make_unique<Stream>()) {
    stream_->bytes = clip.encoded();
    const ov_callbacks callbacks{Stream::read, Stream::seek, nullptr, Stream::tell};
    stream_->open = ov_open_callbacks(stream_.get(), &stream_->file, nullptr, 0, callbacks) == 0;
}

ClipDecoder::~ClipDecoder() {
    if (stream_->open) ov_clear(&stream_->file);
}

float ClipDecoder::length() const {
    // ov_time_total answers a failure with a negative code, which becomes 0 here.
    return stream_->open ? static_cast<float>(std::max(0.0, ov_time_total(&stream_->file, -1))) : 0;
}

std::span<const float> ClipDecoder::read(int most) {
    float** channels = nullptr;
    const long count = stream_->open ? ov_read_float(&stream_->file, &channels, most, nullptr) : 0;
    // Negative counts are error codes and look like the end to the caller. Only the first channel
    // is used, whatever the clip holds.
    return count > 0 ? std::span<const float>(channels[0], count) : std::span<const float>();
}

void ClipDecoder::rewind() {
    if (stream_->open) ov_pcm_seek(&stream_->file, 0);
}

}  // namespace crayons
