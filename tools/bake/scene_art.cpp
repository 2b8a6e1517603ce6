/*
 * Turns rasters, clips, emitters and lines into the JSON of components, and stores their images in
 * the Baked on the way. Sizes and pivots are given in a Frame, whose origin becomes the sprite's
 * pivot and whose unit divides its size, so the caller must place the object with the same frame
 * through placeObject(). sprite(), framesOf() and particleSystem() go through picture(), which can
 * take an empty raster; line() stacks several sprites around one line order.
 */
#include "bake/scene_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace crayons {
namespace {

/// A gradient loses nothing by being stretched from so few pixels.
constexpr IVec2 kBackgroundPixels{128, 256};
/// Sorting orders of a line's layers, from that of its line art.
constexpr int kPaintOrder = -4;
constexpr int kOverlayOrder = -3;
/// The frames of a clip that would take more pixels than this are baked coarser, down to what is sharp at 1280 by 720.
constexpr float kClipPixels = 3e6f;
constexpr float kCoarsestShare = 720.0f / 1080;

Image nothing() { return {{1, 1}, kClearPixel}; }

Json shown(const Json& sprite, int order) { return {{"sprite", sprite}, {"order", order}}; }

Json layer(const std::string& name, Json sprite, const Json& settings) {
    sprite.update(settings);
    Json object{{"name", name}};
    object["components"]["Sprite"] = sprite;
    return object;
}

Json crayonsOf(const Elements& regions) {
    Json colors = Json::array();
    for (const Element region : regions) {
        const Pixel color = referenceColor(region);
        std::array<char, sizeof "#rrggbb"> hex{};
        std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", color.r, color.g, color.b);
        // Regions of one colour share a crayon, in the order in which the colours first appear.
        if (std::count(colors.begin(), colors.end(), hex.data()) == 0) colors.push_back(hex.data());
    }
    return colors;
}

/// A range that one number gives as well as two.
Json rangeOf(const SvgFile& file, Element element, const char* attribute) {
    // The single number is the default for both ends, so "2" gives 2 to 2 and a missing attribute
    // 1 to 1.
    return toJson(file.pair(element, attribute, Vec2(element.attribute(attribute).as_float(1))));
}

}  // namespace

Json placeObject(const std::string& name, const Frame& frame, const Frame& parent) {
    Json object{{"name", name}, {"position", toJson(parent.toLocal(frame.origin))}};
    object["position"].push_back(toJson(frame.depth - parent.depth));
    // A child whose unit is half its parent's gets a scale of 0.5; equal units need none.
    if (frame.unit != parent.unit) object["scale"] = toJson(frame.unit / parent.unit);
    return object;
}

SceneArt::SceneArt(Baked& baked, const Picture& picture)
    : baked_(baked),
      file_(picture.file),
      folder_("pictures/" + std::to_string(picture.number) + '/'),
      density_(overviewDensity(picture.number)) {}

Json SceneArt::picture(const Raster& raster, const Frame& frame) {
    // A frame with nothing visible still needs a sprite, so it gets one clear pixel.
    if (raster.empty()) return bounds(Vec2(1 / kPixelsPerUnit))["sprite"];
    const Rect area = raster.area();
    const std::string image = baked_.shareImage(folder_ + std::to_string(baked_.files.size()), raster.image);
    // The pivot is a fraction of the image and may lie outside it: an origin at 30 over an area
    // from 10 to 50 gives 0.5.
    return spriteJson(image, area.size() / frame.unit, (frame.origin - area.min) / area.size());
}

Json SceneArt::sprite(const Raster& raster, const Frame& frame, int order) {
    return shown(picture(raster, frame), order);
}

Json SceneArt::bounds(Vec2 size) {
    return {{"sprite", spriteJson(baked_.shareImage(folder_ + "nothing", nothing()), size)}, {"enabled", false}};
}

Json SceneArt::background(const Rect& area, Element element, int order) {
    const Image image = Drawing(file_, {element}).render(area, kBackgroundPixels, kWhitePixel);
    return shown(spriteJson(baked_.addImage(folder_ + "bg", image), area.size() / kPixelsPerUnit), order);
}

Json SceneArt::framesOf(const Clip& clip, const Frame& frame) {
    std::vector<Rect> areas;
    // Starts at 1 so that empty frames cannot lead to a division by zero.
    float pixels = 1;
    for (int i = 0; i < clip.frameCount(); ++i) {
        const Vec2 size = areas.emplace_back(clip.frame(i).roughBounds()).size() * density_;
        pixels += size.x * size.y;
    }
    // The square root is there because density counts in both width and height: 6 million pixels
    // give a share of 0.71, while 12 million would give 0.5 and are held at 0.67.
    const float moving = density_ * std::clamp(std::sqrt(kClipPixels / pixels), kCoarsestShare, 1.0f);
    Json frames;
    for (int i = 0; i < clip.frameCount(); ++i) {
        // The first frame stands still for all to see until the clip is played.
        frames.push_back(picture(clip.frame(i).render(areas[i], i == 0 ? density_ : moving).trimmed(), frame));
    }
    return frames;
}

Json SceneArt::animated(const Elements& clips, const Frame& frame, int order) {
    Json animator;
    for (const Element element : clips) {
        const Clip clip(file_, element);
        // The clips list is still null, with size 0, for the first clip, so unnamed clips become
        // clip0, clip1 and so on by their place.
        const std::string unnamed = "clip" + std::to_string(animator["clips"].size());
        animator["clips"].push_back({{"name", element.attribute("data-name").as_string(unnamed.c_str())},
                                     {"fps", toJson(clip.fps())},
                                     {"loop", !has(element, "data-once")},
                                     {"frames", framesOf(clip, frame)}});
        if (!has(element, "data-autoplay")) continue;
        if (element != clips[0]) file_.fail(element, "only an object's first clip can play by itself");
        animator["autoplay"] = true;
    }
    // The first frame of the first clip is what the object shows before anything plays.
    return {{"Sprite", shown(animator["clips"][0]["frames"][0], order)}, {"SpriteAnimator", animator}};
}

Json SceneArt::particleSystem(Element emitter, const Frame& frame, int order) {
    const Affine map = toDrawing(emitter);
    // For velocities and the like, which have a direction but no place, so the emitter's position
    // must not count.
    const auto local = [&](Vec2 vector) { return map.direction(vector) / frame.unit; };
    const std::vector<float> v = file_.numbers(emitter, "data-area", {0, 0, 0, 0});
    // data-area is x, y, width and height. Without it the area shrinks to a point at the emitter's
    // origin.
    const Rect area = map.bounds({{v[0], v[1]}, {v[0] + v[2], v[1] + v[3]}});
    const Vec2 corner = frame.toLocal(area.min);
    const Vec2 size = area.size() / frame.unit;
    // An effect that the controller holds in plain sight waits to be played. Any other runs whenever it is shown.
    const bool waits = isBound(emitter) && !startsHidden(emitter) && !has(emitter, "data-autoplay");

    Json system{{"area", {toJson(corner.x), toJson(corner.y), toJson(size.x), toJson(size.y)}},
                {"rate", toJson(file_.number(emitter, "data-rate", 5))},
                {"life", rangeOf(file_, emitter, "data-life")},
                {"velocity", toJson(local(file_.pair(emitter, "data-velocity", {0, 0})))},
                {"spread", toJson(glm::abs(local(file_.pair(emitter, "data-spread", {0, 0}))))},
                {"gravity", toJson(local({0, file_.number(emitter, "data-gravity", 0)}).y)},
                {"spin", toJson(file_.number(emitter, "data-spin", 0))},
                {"size", rangeOf(file_, emitter, "data-size")},
                {"autoplay", !waits},
                {"order", order}};
    for (const Element look : drawnChildren(emitter)) {
        // A particle's pivot is the origin of the emitter, not that of the object.
        system["sprites"].push_back(picture(Drawing(file_, {look}).render(density_), frame.movedTo(map.origin)));
    }
    if (!system.contains("sprites")) file_.fail(emitter, "the particles have no look");
    return system;
}

Json SceneArt::line(const Part& part, int number, const RegionMask& mask, const Frame& parent, int order) {
    const std::string name = "line" + std::to_string(number);
    // The regions' parent is the line element itself, so the mask needs at least one region.
    const Elements element{mask.regions()[0].parent()};
    const Rect area = mask.raster().area();
    // One unit is kPixelsPerUnit mask pixels, the size that onGrid() gives the layers, so check,
    // draw and normal cover each other to the pixel.
    const Frame frame{area.center(), kPixelsPerUnit / part.density, parent.depth};
    const auto onGrid = [&](const char* role, const Image& image, int layerOrder) {
        const std::string stored = baked_.addImage(folder_ + part.name + '/' + name + '/' + role, image);
        // With the line art at 40 the paint lies at 36 and the overlay at 37, inside the step of
        // 10 between two things.
        return shown(spriteJson(stored, Vec2(image.size()) / kPixelsPerUnit), order + layerOrder);
    };
    const Json off{{"enabled", false}};

    Json object = placeObject(name, frame, parent);
    object["components"]["Sprite"] = sprite(renderLineArt(file_, element, density_), frame, order);
    object["components"]["ItemColor"]["colors"] = crayonsOf(mask.regions());
    object["children"] = {layer("check", onGrid("check", mask.raster().image, kPaintOrder), off),
                          layer("draw", onGrid("draw", mask.blank(), kPaintOrder), {{"editable", true}}),
                          layer("normal", onGrid("normal", mask.colored(), kOverlayOrder), off),
                          layer("lineScale", sprite(renderLineArt(file_, element, part.density), frame, order), off),
                          placeObject("p3", frame.movedTo(area.min), frame)};
    return object;
}

}  // namespace crayons
