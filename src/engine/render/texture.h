#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/image/image.h"

namespace crayons {

/// Pixels that can be drawn. A texture made from a loader is decoded when first needed, and keeps no copy in main
/// memory until someone asks for pixels().
class Texture {
public:
    /// May be called on any thread, and more than once.
    using Loader = std::function<Image()>;

    explicit Texture(Image image) : pixels_(std::move(image)) {}
    explicit Texture(Loader loader) : loader_(std::move(loader)) {}

    /// The texture's own pixels, to read or to change in place. Follow a change with apply().
    Image& pixels() {
        if (!pixels_) pixels_ = loader_();
        return *pixels_;
    }
    /// A copy of the pixels, for a caller that should not make the texture hold on to them.
    Image copyPixels() const { return pixels_ ? *pixels_ : loader_(); }
    /// Frees the memory of pixels(). Only for a texture whose loader would now give the same pixels again.
    void releasePixels() { pixels_.reset(); }
    /// Shows a change in the next frame drawn. Only that rectangle is uploaded.
    void apply(const PixelRect& changed) {
        changed_ = changed_.united(changed);
        ++revision_;
    }

    /// For the renderer.
    unsigned revision() const { return revision_; }
    PixelRect takeChanges() { return std::exchange(changed_, {}); }

private:
    Loader loader_;
    std::optional<Image> pixels_;
    PixelRect changed_;
    unsigned revision_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture with a size and a pivot: what a sprite shows.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    /// World units.
    Vec2 size{0};
    /// A share of the size, from the lower left.
    Vec2 pivot{0.5f};
    /// The left, bottom, right and top edges that slicing keeps, in world units.
    Vec4 border{0};

    /// Shows an image about its middle at 100 pixels a unit.
    static SpriteFrame of(Image image) {
        const Vec2 size = Vec2(image.size()) / kPixelsPerUnit;
        return {"", std::make_shared<Texture>(std::move(image)), size};
    }

    Rect bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
};

}  // namespace crayons
