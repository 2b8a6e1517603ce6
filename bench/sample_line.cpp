/*
 * Builds a repeatable picture to measure painting on. The constructor takes the mask and the
 * colour layer from a baked scene, adds an empty stamps layer of the mask's size, and finds the
 * largest region and its middle. colourIn() then walks the same regions and paints each one, with
 * a fixed seed, so every run and every case sees equal pixels.
 */
#include "sample_line.h"

#include <bit>
#include <map>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/io/assets.h"

namespace crayons {
namespace {

using Json = nlohmann::ordered_json;

/// The layer of that name in the scene's largest line.
Image largestLayer(const std::string& name) {
    Assets assets{Path(CRAYONS_DATA_DIR)};
    std::string image;
    float largest = 0;
    // A lambda cannot name itself, so it is handed to itself as `self` to walk the tree. Children
    // come before their parent.
    const auto visit = [&](const auto& self, const Json& object) -> void {
        for (const Json& child : object.value("children", Json::array())) self(self, child);
        if (object.value("name", "") != name) return;
        const Json& sprite = object["components"]["Sprite"]["sprite"];
        const float area = sprite["size"][0].get<float>() * sprite["size"][1].get<float>();
        // Strictly larger, so the first of two equal layers is kept.
        if (area > largest) std::tie(largest, image) = std::pair(area, sprite["image"].get<std::string>());
    };
    visit(visit, assets.json("scenes/colorGame12.json"));
    return assets.texture(image)->copyPixels();
}

/// The pixels of each region, by its colour.
std::map<std::uint32_t, std::vector<IVec2>> regionsOf(const Image& mask) {
    // The map is sorted by colour, which gives colourIn() the same order of regions in every run
    // and so the same random draws for each.
    std::map<std::uint32_t, std::vector<IVec2>> regions;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            // Transparent pixels belong to no region. The four channels are packed into one
            // integer so that they can serve as a key.
            if (mask.at({x, y}).a != 0) regions[std::bit_cast<std::uint32_t>(mask.at({x, y}))].emplace_back(x, y);
        }
    }
    return regions;
}

}  // namespace

SampleLine::SampleLine()
    : mask(largestLayer("check")), colours(largestLayer("draw")), stamps(mask.size(), kClearPixel) {
    const auto regions = regionsOf(mask);
    // Needs a mask with at least one pixel that is not transparent, for there is no largest of
    // none.
    const auto& [colour, pixels] = *std::ranges::max_element(regions, {}, [](auto& it) { return it.second.size(); });
    largest_ = std::bit_cast<Pixel>(colour);
    // Sum over count: (2, 4), (4, 4) and (6, 10) add up to (12, 18) and give (4, 6).
    middle = std::reduce(pixels.begin(), pixels.end(), IVec2(0)) / static_cast<int>(pixels.size());
}

void SampleLine::colourIn() {
    constexpr int kScribbles = 6;
    Random random(1);
    const auto anyColour = [&] {
        return toPixel({random.range(0.f, 1.f), random.range(0.f, 1.f), random.range(0.f, 1.f)});
    };
    for (const auto& [colour, pixels] : regionsOf(mask)) {
        const Region region{mask, std::bit_cast<Pixel>(colour)};
        // Any pixel of the region may begin or end a scribble; the upper bound is the last index.
        const auto anywhere = [&, &in = pixels] { return in[random.range(0, static_cast<int>(in.size()) - 1)]; };
        fillRegion(colours, stamps, region, anyColour());
        const Brush brush{anyColour(), 24};
        for (int i = 0; i < kScribbles; ++i) paintSegment(colours, stamps, {anywhere(), anywhere()}, brush, &region);
    }
}

}  // namespace crayons
