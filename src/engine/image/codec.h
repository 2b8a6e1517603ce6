#pragma once

#include "engine/core/files.h"
#include "engine/image/image.h"

namespace crayons {

/// Decodes a PNG, JPEG or WebP, told apart by content. Throws if it is damaged or unreasonably large.
Image decodeImage(ByteView bytes);

/// A PNG's size, once every chunk's checksum has been checked, without decoding its pixels. Throws if it is damaged,
/// cut short or unreasonably large.
IVec2 checkPng(ByteView bytes);

/// Encodes for speed rather than size: a child is waiting.
Bytes encodePng(const Image& image);

/// Drops the alpha channel. `quality` runs from 1 to 100.
Bytes encodeJpeg(const Image& image, int quality);

}  // namespace crayons
