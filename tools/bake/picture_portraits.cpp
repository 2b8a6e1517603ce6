#include "bake/picture_portraits.h"

#include <algorithm>

#include "bake/animation.h"
#include "bake/line_layers.h"
#include "painting/free/guide_fit.h"

namespace crayons {
namespace {

/// Pixels per hundredth of a world unit that are sharp at 1920 by 1080 under the 16:9 camera.
constexpr float kScreenDensity = 1.5f;
/// Characters stay sharp up to this many times their size in the picture.
constexpr float kCharacterScale = 1.5f;

/// A gallery button's picture, in hundredths of a world unit.
constexpr Vec2 kCoverSize{236, 216};
constexpr float kCoverRadius = 22;
constexpr float kCoverDensity = 2.2f;
/// How much larger a cover is than the parts on it.
constexpr float kCoverAir = 1.15f;

void addNamedSprite(Baked& baked, const std::string& name, const Image& image, Vec2 hundredths) {
    baked.sprites[name] = spriteJson(baked.addImage(name, image), hundredths / kPixelsPerUnit);
}

void addTemplate(Baked& baked, const Picture& picture, const Part& part) {
    const Vec2 scales = kGuideRoom * kPixelsPerUnit / part.box.size();
    const float scale = std::min(scales.x, scales.y);
    const Raster art = renderLineArt(picture.file, part.lines, scale * kScreenDensity);
    const std::string path = std::to_string(picture.number) + '/' + part.name;
    const Json sprite =
        spriteJson(baked.addImage("pictures/" + path + "/guide", art.image), art.area().size() / kPixelsPerUnit);

    Json zoomed{{"name", "lineScale"}};
    zoomed["components"]["Sprite"] = {{"sprite", sprite}, {"enabled", false}};
    Json line{{"name", "line1"}, {"children", Json::array({zoomed})}};
    line["components"]["Sprite"]["sprite"] = sprite;
    Json root{{"name", part.name}, {"children", Json::array({line})}};
    root["components"]["ItemFreeScale"]["s"] = toJson(scale / kGuideShare);
    baked.addJson("templates/C/" + path + ".json", root);
}

/// The parts that star on the cover: those marked for it, or else the largest.
std::vector<Part> coverParts(const Picture& picture) {
    std::vector<Part> marked = picture.parts;
    std::erase_if(marked, [](const Part& part) { return !has(part.element, "data-cover"); });
    const auto extent = [](const Part& part) { return part.box.size().x * part.box.size().y; };
    return marked.empty() ? std::vector{*std::ranges::max_element(picture.parts, {}, extent)} : marked;
}

Rect coverArea(const std::vector<Part>& stars) {
    Rect box;
    for (const Part& part : stars) box = box.united(part.box);
    const Vec2 scales = box.size() / kCoverSize;
    return Rect::around(box.center(), kCoverSize * std::max(scales.x, scales.y) * kCoverAir);
}

/// The picture in colour before anything has moved, without the parts that the crop would only cut into.
Drawing coverDrawing(const Picture& picture, const std::vector<Part>& stars) {
    Drawing drawing(picture.file, drawnChildren(picture.file.root()));
    for (const Element element : subtree(drawing.root())) {
        const bool laterClip = hasClass(element, "clip") && hasClass(element.previous_sibling(), "clip");
        if (startsHidden(element) || laterClip || hasClass(element, "particles")) addStyle(element, "display:none");
    }
    for (const Element clip : withClass(drawing.root(), "clip")) freezeClip(clip, 0);
    for (const Part& part : picture.parts) {
        if (std::ranges::count(stars, part.name, &Part::name) == 0) {
            drawing.addCss('#' + part.name + " { display: none }");
        }
    }
    return drawing;
}

void roundCorners(Image& image, float radius) {
    const Vec2 half = Vec2(image.size()) / 2.0f;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Vec2 intoCorner = glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius), 0.0f);
            const float coverage = std::clamp(radius + 0.5f - glm::length(intoCorner), 0.0f, 1.0f);
            image.at({x, y}).a = static_cast<std::uint8_t>(static_cast<float>(image.at({x, y}).a) * coverage);
        }
    }
}

}  // namespace

void addPortraits(Baked& baked, const Picture& picture) {
    const std::string number = std::to_string(picture.number);
    for (const Part& part : picture.parts) {
        const Raster character = Drawing(picture.file, part.lines).render(kScreenDensity * kCharacterScale);
        addNamedSprite(baked, "characters/" + number + '/' + part.name, character.image, character.area().size());
        if (has(part.element, "data-template")) addTemplate(baked, picture, part);
    }
    const std::vector<Part> stars = coverParts(picture);
    Image cover = coverDrawing(picture, stars).render(coverArea(stars), IVec2(glm::round(kCoverSize * kCoverDensity)));
    roundCorners(cover, kCoverRadius * kCoverDensity);
    addNamedSprite(baked, "gallery/" + number, cover, kCoverSize);
}

}  // namespace crayons
