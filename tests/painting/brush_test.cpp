/*
 * Compares the painting operations with slow, simple calculations, pixel by pixel. A Sheet is
 * built the same way each time, so a second one serves as the state before painting or as the base
 * of the expected result. Brush strokes may differ from the exact value by one step in a channel,
 * while fills and stamps must match exactly. The returned mark is tested as well: its covered
 * count, its area and whether it counts as a mark at all.
 */
#include "painting/common/brush.h"

#include <cmath>

#include "engine/core/random.h"
#include "support/test_app.h"

namespace crayons {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{10, 20, 250, 255};
constexpr Pixel kSticker{0, 200, 0, 255};
constexpr Pixel kRegion{9, 9, 9, 255};

/// Bands of one region, between bands that differ from it by the smallest step. Part of it is painted and stamped.
struct Sheet {
    // The mask comes first because the other two images take their size from it.
    Image mask{{150, 100}, kRegion};
    Image colours{mask.size(), kWhitePixel};
    Image stamps{mask.size(), kClearPixel};

    Sheet() {
        forEachPixel([&](IVec2 at) {
            // Diagonal bands 25 steps wide, of which every third gets green 10 instead of 9. The
            // periods 7 and 5 below make painted, stamped and empty pixels meet in all
            // combinations.
            if ((at.x + at.y) / 25 % 3 == 0) mask.at(at).g++;
            if (at.y % 7 < 3) colours.at(at) = kBlue;
            if (at.x % 5 < 2) stamps.at(at) = kSticker;
        });
    }

    void forEachPixel(const std::function<void(IVec2)>& visit) const {
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) visit({x, y});
        }
    }
};

/// How much of the brush's colour a pixel takes, worked out the slow way.
double exactAmount(IVec2 at, Segment segment, double radius) {
    const glm::dvec2 a = segment.from, b = segment.to, centre = glm::dvec2(at) + 0.5;
    for (const int axis : {0, 1}) {
        // Cuts off the far right and lower edge. With radius 35.9 and a stroke along y = 50 the
        // limit is 86: the centre of row 86 is 36.5 away, less than 36.9, so only this line gives
        // it 0.
        if (at[axis] >= static_cast<int>(std::max(a[axis], b[axis]) + radius + 1)) return 0;
    }
    // The nearest point of the segment, held between its ends. Both ends must differ, or this
    // divides by zero.
    const double along = std::clamp(glm::dot(centre - a, b - a) / glm::dot(b - a, b - a), 0.0, 1.0);
    const double distance = glm::distance(centre, a + (b - a) * along);
    // Full colour up to about 0.9 of the radius, then a steep fall: at the radius itself the
    // amount is 100 * 360^-1.01, about 0.26. One pixel further out it ends.
    return distance < radius + 1 ? std::min(1.0, 100 * std::pow(360, -0.01 - std::pow(distance / radius, 2.5))) : 0;
}

double errorOf(Pixel got, Pixel from, Pixel to, double amount) {
    const auto channels = [](Pixel p) { return glm::dvec4(p.r, p.g, p.b, p.a); };
    const glm::dvec4 error = glm::abs(channels(got) - glm::mix(channels(from), channels(to), amount));
    return std::max({error.r, error.g, error.b, error.a});
}

TEST(Brush, IsWithinOneStepOfTheExactSoftTip) {
    // Across, down, a move of one pixel, and one that stays left of the sheet even with the
    // largest radius, so that an empty mark is tested too. The fixed seed below keeps the other
    // twenty the same in every run.
    std::vector<Segment> segments{
        {{20, 50}, {130, 50}}, {{70, 90}, {70, 5}}, {{60, 60}, {61, 60}}, {{-90, -90}, {-60, 300}}};
    Random random(3);
    const auto anywhere = [&] { return IVec2{random.range(-30, 180), random.range(-30, 130)}; };
    while (segments.size() < 24) segments.push_back({anywhere(), anywhere()});

    const Sheet before;
    for (const float radius : {5.0f, 14.0f, 21.176f, 35.9f}) {
        for (std::size_t i = 0; i < segments.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "segment " << i << ", radius " << radius);
            Sheet sheet;
            const Region region{sheet.mask, kRegion};
            // Segments with an even index are confined to the region, the others paint freely.
            const Region* within = i % 2 ? nullptr : &region;
            const Mark mark = paintSegment(sheet.colours, sheet.stamps, segments[i], {kRed, radius}, within);

            double worst = 0;
            std::int64_t covered = 0;
            PixelRect reached;
            sheet.forEachPixel([&](IVec2 at) {
                const double amount = within && sheet.mask.at(at) != kRegion ? 0 : exactAmount(at, segments[i], radius);
                worst = std::max({worst, errorOf(sheet.colours.at(at), before.colours.at(at), kRed, amount),
                                  errorOf(sheet.stamps.at(at), before.stamps.at(at), kClearPixel, amount)});
                // Counts a pixel that was white before, however little colour it takes.
                covered += amount > 0 && before.colours.at(at) == kWhitePixel;
                if (amount > 0) reached = reached.united({at, at + 1});
            });
            EXPECT_LE(worst, 1);
            EXPECT_EQ(mark.covered, covered);
            // The area may be larger than what was reached, but must contain all of it: the union
            // then changes nothing.
            EXPECT_EQ(mark.area.united(reached), mark.area);
            EXPECT_EQ(static_cast<bool>(mark), !reached.empty());
        }
    }
}

TEST(Brush, LeavesNoMarkWithoutMoving) {
    Sheet sheet;
    EXPECT_FALSE(paintSegment(sheet.colours, sheet.stamps, {{40, 40}, {40, 40}}, {kRed, 18}));
    EXPECT_TRUE(sheet.colours == Sheet().colours);
}

TEST(Bucket, FillsEveryPieceOfItsRegionAndNothingElse) {
    Sheet sheet, expected;
    // Both pixels lie inside bands of the other colour, so a fill that only spread from neighbour
    // to neighbour would miss them.
    for (const IVec2 lone : {IVec2{0, 3}, IVec2{149, 3}}) sheet.mask.at(lone) = kRegion;
    std::int64_t white = 0;
    sheet.forEachPixel([&](IVec2 at) {
        if (sheet.mask.at(at) != kRegion) return;
        // The exchange paints the expected pixel and returns its old colour, which is counted if
        // it was white.
        white += std::exchange(expected.colours.at(at), kRed) == kWhitePixel;
        expected.stamps.at(at) = kClearPixel;
    });
    const Region region{sheet.mask, kRegion};
    EXPECT_EQ(fillRegion(sheet.colours, sheet.stamps, region, kRed).covered, white);
    EXPECT_TRUE(sheet.colours == expected.colours);
    EXPECT_TRUE(sheet.stamps == expected.stamps);

    // White over paint covers nothing, and white over white counts as colouring.
    EXPECT_EQ(fillRegion(sheet.colours, sheet.stamps, region, kWhitePixel).covered, 0);
    // The fill before has left the whole region white, so now every pixel of it counts.
    EXPECT_EQ(fillRegion(sheet.colours, sheet.stamps, region, kWhitePixel).covered,
              std::ranges::count(sheet.mask.pixels(), kRegion));
}

TEST(Stamp, IsClippedAndLandsOnlyOnTheGround) {
    constexpr Pixel kFaint{255, 0, 0, 128};
    Image picture({5, 5}, kRed), stamps({8, 8}, kClearPixel), ground({8, 8}, kWhitePixel);
    picture.at({3, 2}) = picture.at({3, 3}) = kFaint;
    stamps.at({1, 1}) = {0, 0, 255, 255};
    ground.at({2, 2}) = ground.at({7, 7}) = kClearPixel;

    // The picture is centred on the given point, so its pixel {2, 2} lands on {0, 0} and only the
    // lower 3 by 3 part of its coordinates from there on remains.
    EXPECT_EQ(stampPicture(stamps, picture, {0, 0}, &ground).area, (PixelRect{{0, 0}, {3, 3}}));
    EXPECT_EQ(stamps.at({0, 0}), kRed);
    EXPECT_EQ(stamps.at({1, 0}), kFaint);
    // Picture pixel {3, 3} lands here: red at 128/255 over opaque blue gives 128 red and 127 blue.
    EXPECT_EQ(stamps.at({1, 1}), (Pixel{128, 0, 127, 255}));
    // Inside the stamped area, but the ground is clear at this pixel, so nothing lands.
    EXPECT_EQ(stamps.at({2, 2}), kClearPixel);
    // Only pixel {7, 7} would be reached, and the ground is clear there, so there is no mark.
    EXPECT_FALSE(stampPicture(stamps, picture, {9, 9}, &ground));
    EXPECT_FALSE(stampPicture(stamps, picture, {-40, 3}));
}

}  // namespace
}  // namespace crayons
