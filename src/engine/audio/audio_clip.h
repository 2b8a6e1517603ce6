#pragma once

#include <memory>
#include <string>

#include "engine/core/files.h"

namespace crayons {

inline constexpr int kSampleRate = 44100;

/// A sound, kept as Ogg Vorbis and decoded while it plays.
class AudioClip {
public:
    /// Throws unless the bytes begin like an Ogg file.
    AudioClip(std::string name, Bytes encoded);

    const std::string& name() const { return name_; }
    ByteView encoded() const { return encoded_; }
    /// Seconds; 0 if it cannot be decoded.
    float length() const;

private:
    std::string name_;
    Bytes encoded_;
    /// Worked out when first asked, since that takes about a millisecond.
    mutable float length_ = -1;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Reads a clip as mono samples. The clip must outlive it.
class ClipDecoder {
public:
    explicit ClipDecoder(const AudioClip& clip);
    ~ClipDecoder();

    float length() const;
    /// The next samples, at most `most` and valid until the next call; none at the end.
    std::span<const float> read(int most);
    void rewind();

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace crayons
