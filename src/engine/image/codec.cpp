/*
 * Turns encoded images into Image objects and back. decodeImage picks a decoder by the leading
 * bytes; each decoder reads the claimed size, passes it through usableSize before any pixels are
 * allocated, and then lets its library fill them. An Image starts with its bottom row and these
 * formats with the top one, so each conversion turns the rows round, by a flag, a flip or a
 * backward loop. Library errors become exceptions, and the contexts sit in unique_ptr so that a
 * throw still frees them.
 */
#include "engine/image/codec.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <spng.h>
#include <turbojpeg.h>
#include <webp/decode.h>
#include <zlib.h>

namespace crayons {
namespace {

constexpr std::int64_t kMaxSide = 8192;
// Tighter than the side limit alone: 8192 x 2048 just fits, 8192 x 2049 does not. At four bytes a
// pixel, an image takes at most 64 MiB.
constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// The size that a file claims for an image, if it is reasonable.
IVec2 usableSize(std::int64_t width, std::int64_t height) {
    // The sides are tested before the product, so the multiplication only sees values up to 8192.
    // The 64-bit parameters hold even a PNG's largest 32-bit size without turning it negative.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        throw std::runtime_error("unusable image size " + std::to_string(width) + "x" + std::to_string(height));
    }
    return {width, height};
}

/// Room for an image whose size a file claims.
Image allocate(std::int64_t width, std::int64_t height) { return Image(usableSize(width, height), kClearPixel); }

/// A PNG's numbers are big-endian.
std::uint32_t wordAt(ByteView bytes, std::size_t at) {
    // Nothing is checked here: the caller must know that four bytes are there from `at` on. The
    // bytes 00 00 01 00 give 256.
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

std::uint8_t* bytesOf(Image& image) { return reinterpret_cast<std::uint8_t*>(image.pixels().data()); }

void checkPng(int status) {
    // SPNG_EOI is no failure: the library returns it with the last row of a progressive encode.
    if (status != SPNG_OK && status != SPNG_EOI) throw std::runtime_error(std::string("PNG: ") + spng_strerror(status));
}

void checkJpeg(const JpegContext& jpeg, int status) {
    if (status != 0) throw std::runtime_error(std::string("JPEG: ") + tjGetErrorStr2(jpeg.get()));
}

Image decodePng(ByteView bytes) {
    // The chunks' own checksums already catch a damaged file, from far fewer bytes.
    const PngContext png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    checkPng(spng_set_chunk_limits(png.get(), kMaxFileBytes, kMaxFileBytes));
    checkPng(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
    spng_ihdr header{};
    checkPng(spng_get_ihdr(png.get(), &header));
    Image image = allocate(header.width, header.height);
    // The output is RGBA whatever the file's own format. The TRNS flag applies transparency that a
    // PNG keeps in a separate chunk instead of an alpha channel.
    checkPng(
        spng_decode_image(png.get(), bytesOf(image), image.pixels().size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    image.flipVertically();
    return image;
}

Image decodeJpeg(ByteView bytes) {
    const JpegContext jpeg(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, sampling = 0, space = 0;
    checkJpeg(jpeg, tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &width, &height, &sampling, &space));
    Image image = allocate(width, height);
    // A pitch of 0 means tightly packed rows. The scan limit stops a small progressive file from
    // keeping the decoder busy with a huge number of passes.
    checkJpeg(jpeg, tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), bytesOf(image), width, 0, height, TJPF_RGBA,
                                  TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS));
    return image;
}

Image decodeWebp(ByteView bytes) {
    int width = 0, height = 0;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) throw std::runtime_error("WebP: damaged header");
    Image image = allocate(width, height);
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), bytesOf(image), image.pixels().size_bytes(), width * 4)) {
        throw std::runtime_error("WebP: damaged image");
    }
    image.flipVertically();
    return image;
}

}  // namespace

Image decodeImage(ByteView bytes) {
    const std::string_view text = asText(bytes);
    if (text.starts_with("\x89PNG")) return decodePng(bytes);
    if (text.starts_with("\xff\xd8")) return decodeJpeg(bytes);
    // Other formats, such as WAV, begin with RIFF too; they fail at the header check in
    // decodeWebp.
    if (text.starts_with("RIFF")) return decodeWebp(bytes);
    throw std::runtime_error("not a PNG, JPEG or WebP image");
}

IVec2 checkPng(ByteView bytes) {
    if (!asText(bytes).starts_with(kPngSignature)) throw std::runtime_error("not a PNG image");
    // Each chunk is its length, its type, its data and the checksum of type and data. The header comes first.
    constexpr std::size_t kFrame = 12;
    std::optional<IVec2> size;
    for (std::size_t at = kPngSignature.size();;) {
        // `at` never passes the end, so the subtractions cannot wrap. The frame is tested first,
        // because only then is the length readable. With 20 bytes left, a length of 8 fits and 9
        // is cut short.
        if (bytes.size() - at < kFrame || wordAt(bytes, at) > bytes.size() - at - kFrame) {
            throw std::runtime_error("PNG: cut short");
        }
        const std::size_t length = wordAt(bytes, at);
        const ByteView typed = bytes.subspan(at + 4, length + 4);
        if (crc32_z(0, typed.data(), typed.size()) != wordAt(bytes, at + 8 + length)) {
            throw std::runtime_error("PNG: a damaged chunk");
        }
        const std::string_view type = asText(typed.first(4));
        if (!size) {
            if (type != "IHDR" || length < 8) throw std::runtime_error("PNG: no header");
            size = usableSize(wordAt(bytes, at + 8), wordAt(bytes, at + 12));
        }
        // Only this chunk ends the walk with success; whatever follows it is not looked at.
        if (type == "IEND") return *size;
        at += kFrame + length;
    }
}

Bytes encodePng(const Image& image) {
    Bytes encoded;
    const auto append = [](spng_ctx*, void* user, void* data, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        auto& out = *static_cast<Bytes*>(user);
        out.insert(out.end(), first, first + size);
        return 0;
    };
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    checkPng(spng_set_png_stream(png.get(), append, &encoded));
    checkPng(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 1));
    checkPng(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));
    spng_ihdr header{.width = static_cast<std::uint32_t>(image.width()),
                     .height = static_cast<std::uint32_t>(image.height()),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    checkPng(spng_set_ihdr(png.get(), &header));
    // With the progressive flag this only sets up the encoder, so no pixels are passed yet. The
    // rows follow one by one, and the finalize flag has the closing chunk written after the last.
    checkPng(spng_encode_image(png.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
    for (int y = image.height() - 1; y >= 0; --y) {
        checkPng(spng_encode_row(png.get(), image.row(y).data(), image.row(y).size_bytes()));
    }
    return encoded;
}

Bytes encodeJpeg(const Image& image, int quality) {
    const JpegContext jpeg(tjInitCompress(), tjDestroy);
    // An upper bound for an image of this size and sampling. tjCompress2 replaces it with the
    // bytes really used, and NOREALLOC keeps it writing into the vector's own memory.
    unsigned long size = tjBufSize(image.width(), image.height(), TJSAMP_444);
    Bytes encoded(size);
    std::uint8_t* out = encoded.data();
    checkJpeg(jpeg, tjCompress2(jpeg.get(), reinterpret_cast<const std::uint8_t*>(image.pixels().data()), image.width(),
                                0, image.height(), TJPF_RGBA, &out, &size, TJSAMP_444, quality,
                                TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC));
    encoded.resize(size);
    return encoded;
}

}  // namespace crayons
