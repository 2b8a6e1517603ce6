/*
 * Composes a share image from plain coloured pieces and compares single pixels, many of them just
 * inside or outside an edge, to prove the stacking order, placement and blending. Pieces that are
 * empty or reach beyond the image must throw.
 */
#include "screens/works/share_image.h"

#include "support/test_app.h"

namespace crayons {
namespace {

constexpr Pixel kWork{0, 200, 0, 255}, kFrame{200, 0, 0, 255}, kBadge{0, 0, 200, 255};
// The work is centred, with halves rounded down: (1049 - 896) / 2 gives 76 and (662 - 504) / 2
// gives 79.
constexpr ShareLayout kLayout{.size = {1049, 662}, .workSize = {896, 504}, .badgeCorner = {100, 100}};

const Image work({64, 36}, kWork);
const Image badge({512, 512}, kBadge);

TEST(ShareImage, StacksBadgeOverFrameOverWorkOverWhite) {
    // Solid in its lower quarter, half see-through in the next, and open above.
    Image frame({16, 200}, kClearPixel);
    // Row 0 is the bottom. Stretched from 200 to 662 rows, the solid part ends near 165 and the
    // half see-through one near 331, so the heights 120, 250 and 500 below each meet another part.
    for (int y = 0; y < 100; ++y) std::ranges::fill(frame.row(y), y < 50 ? kFrame : Pixel{200, 0, 0, 128});

    const Image image = composeShareImage(work, frame, badge, kLayout);
    ASSERT_EQ(image.size(), kLayout.size);
    // An alpha of 128 is about half: red 200 over green 200 gives 100 of each, and over white 227,
    // 127, 127.
    const Pixel frameOnWork{100, 100, 0, 255};
    const std::pair<IVec2, Pixel> expected[]{
        {{500, 120}, kFrame},
        {{500, 250}, frameOnWork},
        {{10, 250}, {227, 127, 127, 255}},
        // The work runs from (76, 79) to (971, 582), and the badge from (100, 100) to (242, 242).
        {{75, 500}, kWhitePixel},
        {{76, 500}, kWork},
        {{971, 582}, kWork},
        {{972, 582}, kWhitePixel},
        {{971, 583}, kWhitePixel},
        {{99, 100}, kFrame},
        {{100, 100}, kBadge},
        {{242, 242}, kBadge},
        {{243, 242}, frameOnWork}};
    for (const auto& [point, pixel] : expected) EXPECT_EQ(image.at(point), pixel) << point.x << ", " << point.y;
}

TEST(ShareImage, RefusesPiecesThatAreEmptyOrDoNotFit) {
    const Image frame({16, 9}, kFrame);
    EXPECT_ANY_THROW(composeShareImage({}, frame, badge, kLayout));
    EXPECT_ANY_THROW(composeShareImage(work, {}, badge, kLayout));
    EXPECT_ANY_THROW(composeShareImage(work, frame, {}, kLayout));
    // First a work 672 high in an image of 662, then a badge that starts at 1000 and, being 143
    // wide, passes the right edge at 1049.
    EXPECT_ANY_THROW(composeShareImage(work, frame, badge, {kLayout.size, {896, 672}, kLayout.badgeCorner}));
    EXPECT_ANY_THROW(composeShareImage(work, frame, badge, {kLayout.size, kLayout.workSize, {1000, 100}}));
}

}  // namespace
}  // namespace crayons
