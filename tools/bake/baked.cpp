/*
 * Gathers the files of one source in memory, with images encoded as PNG on entry, and makes
 * rounded JSON values for scene data.
 */
#include "bake/baked.h"

#include <cmath>

#include "engine/image/codec.h"

namespace crayons {
namespace {

std::string imagePath(const std::string& name) { return "images/" + name + ".png"; }

}  // namespace

std::string Baked::addImage(const std::string& name, const Image& image) {
    files[imagePath(name)] = encodePng(image);
    return name;
}

std::string Baked::shareImage(const std::string& name, const Image& image) {
    // The encoded bytes are the key, so equal images meet here and the first one's name stays.
    const auto [entry, isNew] = shared_.try_emplace(encodePng(image), name);
    if (isNew) files[imagePath(name)] = entry->first;
    return entry->second;
}

void Baked::addJson(const std::string& path, const Json& json) {
    const std::string text = json.dump() + '\n';
    files[path] = Bytes(text.begin(), text.end());
}

Json toJson(float value) {
    constexpr double kSteps = 1e6;
    // Rounds in double: 0.1f, about 0.10000000149, becomes 0.1.
    return std::round(value * kSteps) / kSteps + 0.0;  // adding zero turns -0 into 0
}

Json toJson(Vec2 value) { return Json::array({toJson(value.x), toJson(value.y)}); }

Json spriteJson(const std::string& image, Vec2 size, Vec2 pivot) {
    return {{"image", image}, {"size", toJson(size)}, {"pivot", toJson(pivot)}};
}

}  // namespace crayons
