#include "engine/render/occlusion.h"

#include <cmath>

namespace crayons {
namespace {

/// The side of a tile in pixels. Smaller ones save more filling, and cost more triangles.
constexpr int kTile = 16;
constexpr Rect kUnitSquare{{0, 0}, {1, 1}};
/// Filtering reads half a texel around a point; the rest is for rounding.
constexpr float kFilterReach = 1;
/// Coordinates up to here still fit an integer. A mini-game can ask for any, or for ones that are no numbers.
constexpr float kFarthest = 1e9f;

IVec2 tilesFor(IVec2 pixels) { return (pixels + kTile - 1) / kTile; }

/// What one quad does to whole tiles.
class TileProbe {
public:
    explicit TileProbe(const Footprint& quad)
        : quad_(quad), toUnit_(quad.toOutput.inverse()), tileSpan_(toUnit_.bounds({{0, 0}, Vec2(kTile - 1)}).size()) {}

    /// False for a quad too thin or too vast to work with, or whose texels are nowhere near its texture.
    bool usable() const {
        const auto isTame = [](Vec2 v) { return std::abs(v.x) < kFarthest && std::abs(v.y) < kFarthest; };
        return isTame(tileSpan_) && isTame(toUnit_.origin) && isTame(quad_.toTexels * kUnitSquare.min) &&
               isTame(quad_.toTexels * kUnitSquare.max);
    }

    Cover at(IVec2 tile) const {
        // The box around the middles of the tile's pixels.
        const Rect box = Rect::around(toUnit_ * ((Vec2(tile) + 0.5f) * float{kTile}), tileSpan_);
        const Rect within{glm::max(box.min, 0.0f), glm::min(box.max, 1.0f)};
        if (within.min.x > within.max.x || within.min.y > within.max.y) return Cover::Clear;
        const Cover cover = quad_.coverage ? quad_.coverage->of(texelsOf(within)) : Cover::Solid;
        return cover == Cover::Solid && (quad_.faded || within != box) ? Cover::Mixed : cover;
    }

private:
    PixelRect texelsOf(const Rect& box) const {
        const Vec2 a = quad_.toTexels * box.min;
        const Vec2 b = quad_.toTexels * box.max;
        return {glm::min(a, b) - kFilterReach, glm::max(a, b) + kFilterReach + 1.0f};
    }

    const Footprint& quad_;
    Affine toUnit_;
    Vec2 tileSpan_;
};

/// Joins runs of tiles, given row by row, that lie exactly on top of each other.
std::vector<PixelRect> stacked(const std::vector<PixelRect>& runs) {
    std::vector<PixelRect> blocks;
    for (const PixelRect& run : runs) {
        const auto above = std::find_if(blocks.rbegin(), blocks.rend(), [&](const PixelRect& block) {
            return block.min.x == run.min.x && block.max == IVec2{run.max.x, run.min.y};
        });
        (above == blocks.rend() ? blocks.emplace_back(run) : *above).max = run.max;
    }
    return blocks;
}

}  // namespace

Occlusion::Occlusion(IVec2 outputSize)
    : size_(outputSize), columns_(tilesFor(size_).x), hidden_(static_cast<std::size_t>(columns_) * tilesFor(size_).y) {}

std::vector<PixelRect> Occlusion::add(const Footprint& quad) {
    const TileProbe probe(quad);
    const PixelRect clip = quad.clip.intersected({{0, 0}, size_});
    const Rect reach = quad.toOutput.bounds(kUnitSquare).intersected({clip.min, clip.max});
    if (reach.empty() || !probe.usable()) return {};
    const PixelRect tiles{IVec2(reach.min) / kTile, tilesFor(glm::ceil(reach.max))};

    std::vector<PixelRect> runs;
    for (IVec2 tile = tiles.min; tile.y < tiles.max.y; ++tile.y) {
        for (tile.x = tiles.min.x; tile.x < tiles.max.x; ++tile.x) {
            std::uint8_t& hidden = hidden_[tile.y * columns_ + tile.x];
            const Cover cover = hidden ? Cover::Clear : probe.at(tile);
            if (cover == Cover::Clear) continue;
            const PixelRect whole{tile * kTile, glm::min((tile + 1) * kTile, size_)};
            const PixelRect block = whole.intersected(clip);
            hidden = cover == Cover::Solid && block == whole;
            if (!runs.empty() && runs.back().max == IVec2{block.min.x, block.max.y}) {
                runs.back().max = block.max;
            } else {
                runs.push_back(block);
            }
        }
    }
    return stacked(runs);
}

}  // namespace crayons
