#include "bake/picture_portraits.h"

#include <algorithm>

#include "bake/animation.h"
#include "bake/line_layers.h"

namespace crayons {
namespace {

/// Pixels per hundredth of a world unit that are sharp at 1920 by 1080 under the 16:9 camera.
constexpr float kScreenDensity = 1.5f;
/// Characters stay sharp up to this many times their size in the picture.
constexpr float kCharacterScale = 1.5f;

/// The world units that line art may cover in free drawing, which shows it at kGuideShare of its ItemFreeScale.
constexpr Vec2 kGuideRoom{6.2f, 4.6f};
constexpr float kGuideShare = 0.85f;

/// A gallery button's picture, in hundredths of a world unit.
constexpr Vec2 kCoverSize{236, 216};
constexpr float kCoverRadius = 22;
constexpr float kCoverDensity = 2.2f;
/// How much of the scenery a cover shows around its part when the picture does not choose a crop.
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

Rect coverArea(const Picture& picture) {
    const Vec2 shape = kCoverSize / kCoverSize.x;
    if (has(picture.file.root(), "data-cover")) {
        const std::vector<float> v = picture.file.numbers(picture.file.root(), "data-cover", {0, 0, 0});
        if (v[2] <= 0) picture.file.fail(picture.file.root(), "data-cover needs x, y and a width");
        return Rect::around({v[0], -v[1]}, shape * v[2]);
    }
    const auto extent = [](const Part& part) { return part.box.size().x * part.box.size().y; };
    const Rect box = std::ranges::max_element(picture.parts, {}, extent)->box;
    return Rect::around(box.center(), shape * std::max(box.size().x, box.size().y / shape.y) * kCoverAir);
}

/// The whole picture in colour, before anything has moved.
Drawing atRest(const SvgFile& file) {
    Drawing drawing(file, drawnChildren(file.root()));
    for (const Element element : subtree(drawing.root())) {
        const bool laterClip = hasClass(element, "clip") && hasClass(element.previous_sibling(), "clip");
        if (startsHidden(element) || laterClip || hasClass(element, "particles")) addStyle(element, "display:none");
    }
    for (const Element clip : withClass(drawing.root(), "clip")) freezeClip(clip, 0);
    return drawing;
}

void roundCorners(Image& image, float radius) {
    const Vec2 half = Vec2(image.size()) / 2.0f;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Vec2 intoCorner = glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius), 0.0f);
            const float coverage = std::clamp(radius + 0.5f - glm::length(intoCorner), 0.0f, 1.0f);
            image.at({x, y}).a = static_cast<std::uint8_t>(image.at({x, y}).a * coverage);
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
    Image cover = atRest(picture.file).render(coverArea(picture), IVec2(glm::round(kCoverSize * kCoverDensity)));
    roundCorners(cover, kCoverRadius * kCoverDensity);
    addNamedSprite(baked, "gallery/" + number, cover, kCoverSize);
}

}  // namespace crayons
