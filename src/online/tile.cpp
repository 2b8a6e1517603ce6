/*
 * Shows a promo picture, from the cache folder if it is there and otherwise from the web. set()
 * stores the entry and starts loadPicture(), whose answer arrives later: a downloaded picture is
 * kept as a file, then show() puts it on pic_ and tells the father. The counter loads_ ties each
 * answer to its request.
 */
#include "online/tile.h"

#include "engine/core/log.h"
#include "engine/image/codec.h"
#include "engine/render/raw_image.h"
#include "online/main_json.h"
#include "online/vrel.h"

namespace crayons {
namespace {

constexpr int kTimeOutSeconds = 10;
constexpr int kJpegQuality = 75;

/// None if the address does not end in a plain file name.
std::optional<Path> cacheFileOf(const std::string& url) {
    // Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole text is the name.
    // "a/b/cat.png" gives "cat.png", and "a/b/" gives an empty name that is turned down.
    const std::string pngName = url.substr(url.rfind('/') + 1);
    if (pngName.empty() || pngName == "." || pngName == ".." || pngName.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return MainJson::getInstance().FilesDir() / "wx" / pngName;
}

/// A picture that cannot be kept is still worth showing.
void keep(const Image& picture, const Path& file) try {
    // ".png" counts anywhere in the name, so "cat.png?v=2" is written as PNG too.
    const bool isPng = file.filename().string().find(".png") != std::string::npos;
    writeFile(file, isPng ? encodePng(picture) : encodeJpeg(picture, kJpegQuality));
} catch (const std::exception& error) {
    logWarning(error.what());
}

}  // namespace

void Tile::load(const Fields& fields) {
    fields.read("father", father_);
    fields.need("pic", pic_);
    fields.read("id", id);
    fields.read("path", path);
    fields.read("listID", listID);
}

void Tile::set(std::string promoId, const std::string& url, std::string pagePath, int key) {
    id = std::move(promoId);
    path = std::move(pagePath);
    listID = key;
    loadPicture(url);
}

void Tile::loadPicture(const std::string& url) {
    const auto file = cacheFileOf(url);
    const bool cached = file && fileExists(*file);
    // The first load captures 1 and the second 2, so the first answer fails the test once loads_
    // is 2. The Ref is tested before that because the tile may be gone by then.
    const auto wanted = [self = Ref<Tile>(*this), load = ++loads_] { return self && self->loads_ == load; };
    const auto arrived = [=, this](const TexturePtr& picture, const std::string&) {
        // Done whether or not the picture is still wanted: one that comes too late for the tile
        // can save the next download.
        if (file && !cached) keep(picture->pixels(), *file);
        if (wanted()) show(picture);
    };
    const auto failed = [=, this](const auto&...) {
        if (wanted()) ts_ = TileState::FAIL;
    };
    using Address = HTTPProtocol::Address;
    VREL::HTTP().GetTexture(cached ? Address::trusted("file://" + file->string()) : Address(url), arrived,
                            {failed, failed, kTimeOutSeconds});
}

void Tile::show(const TexturePtr& picture) {
    ts_ = TileState::SUCCESS;
    pic_->get<RawImage>().texture = picture;
    pic_->setActive(true);
    try {
        if (father_) father_->trySend("onTileDone");
    } catch (const std::exception& error) {
        logWarning(error.what());
    }
}

void Tile::onDestroy() {
    if (auto* display = pic_ ? pic_->tryGet<RawImage>() : nullptr) display->texture = nullptr;
}

}  // namespace crayons
