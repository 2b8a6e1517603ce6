#include "painting/common/brush.h"

#include <array>
#include <cstring>
#include <limits>

#include "painting/common/mathfx.h"

namespace crayons {
namespace {

/// Within this share of its radius a tip covers fully.
constexpr float kSolidShare = 0.9f;

/// How much of the brush's colour a pixel takes, by its squared distance in radii. Two powers a pixel would cost more
/// than all the rest of a stroke.
class Softness {
public:
    static constexpr int kFull = 1 << 12;

    Softness() {
        for (int i = 0; i < kSteps; ++i) {
            const float distance = std::sqrt((static_cast<float>(i) + 0.5f) * kFarthest / kSteps);
            amounts_[i] = std::lround(std::min(1.0f, kGain * Mathfx::GaussFalloff(distance, 1)) * kFull);
        }
    }

    int at(float squaredRadii) const {
        return amounts_[std::min(static_cast<int>(squaredRadii * (kSteps / kFarthest)), kSteps - 1)];
    }

private:
    static constexpr int kSteps = 4096;
    static constexpr float kFarthest = 2;
    static constexpr float kGain = 100;

    std::array<std::uint16_t, kSteps> amounts_;
};

/// Columns from `first` up to, but without, `end`.
struct Run {
    int first;
    int end;
};

/// All points within a radius of a segment.
class Capsule {
public:
    Capsule(Vec2 a, Vec2 b, float radius) : a_(a), b_(b), radius_(radius) {
        const Vec2 along = Mathfx::Normalize(b - a);
        side_ = Vec2{-along.y, along.x} * radius;
    }

    /// The pixels of a row whose centres lie inside, cut to `limits`.
    Run across(int row, Run limits) const {
        const float y = static_cast<float>(row) + 0.5f;
        float left = std::numeric_limits<float>::max();
        float right = -left;
        const auto include = [&](float x, float halfWidth) {
            left = std::min(left, x - halfWidth);
            right = std::max(right, x + halfWidth);
        };
        for (const Vec2 tip : {a_, b_}) {
            const float squared = radius_ * radius_ - (y - tip.y) * (y - tip.y);
            if (squared > 0) include(tip.x, std::sqrt(squared));
        }
        for (const Vec2 start : {a_ + side_, a_ - side_}) {
            const float share = a_.y == b_.y ? -1 : (y - start.y) / (b_.y - a_.y);
            if (share >= 0 && share <= 1) include(start.x + (b_.x - a_.x) * share, 0);
        }
        if (left > right) return {limits.first, limits.first};
        // Cutting the fraction off rounds down, since nothing left of column 0 is kept.
        const IVec2 columns = glm::clamp(IVec2(Vec2{left, right} + 0.5f), limits.first, limits.end);
        return {columns.x, columns.y};
    }

private:
    Vec2 a_;
    Vec2 b_;
    float radius_;
    Vec2 side_;
};

using Word = std::uint32_t;

// Pixels are compared and stored as whole words: the compiler does not vectorise loops over their four bytes.
Word wordOf(const Pixel& pixel) {
    Word word;
    std::memcpy(&word, &pixel, sizeof word);
    return word;
}
void store(Pixel& pixel, Word word) { std::memcpy(&pixel, &word, sizeof word); }

Pixel blended(Pixel from, Pixel to, int amount) {
    const auto mix = [amount](int a, int b) {
        return static_cast<std::uint8_t>((a * (Softness::kFull - amount) + b * amount + Softness::kFull / 2u) /
                                         Softness::kFull);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// A run that holds all of a region's pixels in a row. Much of a mask lies outside any one region, and passing over it
/// a block at a time leaves the layers there unread.
Run extentIn(const Region& region, int y) {
    constexpr int kBlock = 32;
    const auto row = region.mask.row(y);
    const auto isOutside = [&](int first) {
        Word hits = 0;
        for (int x = first; x < first + kBlock; ++x) hits += wordOf(row[x]) == wordOf(region.colour);
        return hits == 0;
    };
    Run run{0, region.mask.width()};
    while (run.end - run.first >= kBlock && isOutside(run.first)) run.first += kBlock;
    while (run.end - run.first >= kBlock && isOutside(run.end - kBlock)) run.end -= kBlock;
    return run;
}

/// Paints one row of both layers, and counts what it reaches.
class RowPainter {
public:
    RowPainter(Image& colours, Image& stamps, const Region* region, int y)
        : colours_(colours.row(y).data()),
          stamps_(stamps.row(y).data()),
          mask_(region ? region->mask.row(y).data() : nullptr),
          region_(region ? wordOf(region->colour) : 0),
          y_(y) {}

    void cover(Run run, Pixel colour) {
        if (!mask_) return coverWhere(run, colour, [](int) { return true; });
        coverWhere(run, colour, [mask = mask_, region = region_](int x) { return wordOf(mask[x]) == region; });
    }

    bool mayPaint(int x) const { return !mask_ || wordOf(mask_[x]) == region_; }

    void tint(int x, Pixel colour, int amount) {
        ++reached_;
        covered_ += wordOf(colours_[x]) == wordOf(kWhitePixel);
        colours_[x] = blended(colours_[x], colour, amount);
        if (wordOf(stamps_[x]) != wordOf(kClearPixel)) stamps_[x] = blended(stamps_[x], kClearPixel, amount);
    }

    void addTo(Mark& mark, Run run) const {
        if (reached_ == 0) return;
        mark.area = mark.area.united({{run.first, y_}, {run.end, y_ + 1}});
        mark.covered += covered_;
    }

private:
    /// Without branches, so that the compiler does several pixels at a time.
    void coverWhere(Run run, Pixel colour, auto inside) {
        Pixel* __restrict colours = colours_;
        Pixel* __restrict stamps = stamps_;
        const Word fresh = wordOf(colour);
        Word reached = 0;
        Word covered = 0;
        for (int x = run.first; x < run.end; ++x) {
            const Word hit = inside(x);
            reached += hit;
            covered += hit & (wordOf(colours[x]) == wordOf(kWhitePixel));
            store(colours[x], hit ? fresh : wordOf(colours[x]));
            store(stamps[x], hit ? wordOf(kClearPixel) : wordOf(stamps[x]));
        }
        reached_ += reached;
        covered_ += covered;
    }

    Pixel* colours_;
    Pixel* stamps_;
    const Pixel* mask_;
    Word region_;
    int y_;
    Word reached_ = 0;
    Word covered_ = 0;
};

}  // namespace

Mark paintSegment(Image& colours, Image& stamps, Segment segment, Brush brush, const Region* within) {
    if (segment.from == segment.to) return {};
    static const Softness softness;
    const Vec2 a = segment.from;
    const Vec2 b = segment.to;
    const float reach = brush.radius + 1;
    const float perSquaredRadius = 1 / (brush.radius * brush.radius);
    const PixelRect block = PixelRect{glm::min(a, b) - reach, glm::max(a, b) + reach}.intersected(colours.bounds());
    if (block.empty()) return {};

    // Only the thin rim between these two needs a distance for each pixel.
    const Capsule whole(a, b, reach);
    const Capsule solid(a, b, brush.radius * kSolidShare);
    Mark mark;
    for (int y = block.min.y; y < block.max.y; ++y) {
        const Run run = whole.across(y, {block.min.x, block.max.x});
        const Run core = solid.across(y, run);
        RowPainter row(colours, stamps, within, y);
        row.cover(core, brush.colour);
        for (const Run rim : {Run{run.first, core.first}, Run{core.end, run.end}}) {
            for (int x = rim.first; x < rim.end; ++x) {
                if (!row.mayPaint(x)) continue;
                const Vec2 centre = Vec2(x, y) + 0.5f;
                const Vec2 away = centre - Mathfx::NearestPointStrict(a, b, centre);
                row.tint(x, brush.colour, softness.at(glm::dot(away, away) * perSquaredRadius));
            }
        }
        row.addTo(mark, run);
    }
    return mark;
}

Mark fillRegion(Image& colours, Image& stamps, const Region& region, Pixel colour) {
    Mark mark;
    for (int y = 0; y < colours.height(); ++y) {
        RowPainter row(colours, stamps, &region, y);
        const Run run = extentIn(region, y);
        row.cover(run, colour);
        row.addTo(mark, run);
    }
    return mark;
}

Mark stampPicture(Image& stamps, const Image& picture, IVec2 centre, const Image* ground) {
    const IVec2 corner = centre - picture.size() / 2;
    const PixelRect block = PixelRect{corner, corner + picture.size()}.intersected(stamps.bounds());
    Mark mark;
    for (int y = block.min.y; y < block.max.y; ++y) {
        for (int x = block.min.x; x < block.max.x; ++x) {
            const IVec2 at{x, y};
            const Pixel ink = picture.at(at - corner);
            if (ink.a == 0 || (ground && ground->at(at).a == 0)) continue;
            stamps.at(at) = over(ink, stamps.at(at));
            mark.area = block;
        }
    }
    return mark;
}

}  // namespace crayons
