#include "bridge/picture_download.h"

#include "engine/image/codec.h"
#include "engine/io/web_request.h"

namespace crayons {
namespace {

/// A picture of this size stands in for one that could not be had.
constexpr IVec2 kPlaceholderSize{8, 8};

std::optional<SpriteFrame> pictureIn(ByteView bytes) {
    try {
        Image image = decodeImage(bytes);
        if (image.size() == kPlaceholderSize) return std::nullopt;
        return SpriteFrame::of(std::move(image));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Routine downloadPicture(std::string address, std::function<void(std::optional<SpriteFrame>)> done) {
    WebRequest request(address, WebRequest::Reach::Web);
    co_await waitUntil([&] { return request.done(); });
    done(request.error().empty() ? pictureIn(request.bytes()) : std::nullopt);
}

}  // namespace crayons
