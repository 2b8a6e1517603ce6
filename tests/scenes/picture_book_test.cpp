#include <bit>

#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "painting/colouring/part.h"
#include "support/painted.h"

// Every picture at every screen shape, coloured from blank to finished by real taps.

namespace crayons {
namespace {

/// A line's mask as it lies on the screen.
struct MaskOnScreen {
    Image mask;
    Affine toPixels;

    explicit MaskOnScreen(const Node& line) {
        const Node& check = line.child("check");
        const SpriteFrame& frame = check.get<Sprite>().frame;
        mask = frame.texture->copyPixels();
        const Affine fromPixels = Affine::of(frame.bounds().min, 0, frame.size / Vec2(mask.size()));
        toPixels = (engine().camera.worldToScreen() * check.toWorld() * fromPixels).inverse();
    }

    Pixel at(Vec2 point) const {
        const IVec2 pixel = glm::floor(toPixels * point);
        return mask.bounds().contains(pixel) ? mask.at(pixel) : Pixel{};
    }
};

/// A line's index and a colour of its mask.
using RegionId = std::pair<std::size_t, std::uint32_t>;

/// What of a part lies under each point of the screen.
class PartOnScreen {
public:
    explicit PartOnScreen(const Node& part) {
        for (const auto& line : linesOf(part)) lines_.emplace_back(*line);
    }

    std::optional<RegionId> regionAt(Vec2 point) const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (const Pixel p = lines_[i].at(point); p.a != 0) return RegionId{i, std::bit_cast<std::uint32_t>(p)};
        }
        return std::nullopt;
    }

    /// The points of a grid that fall on the part, on or off the screen.
    std::vector<Vec2> points(int step) const {
        constexpr int kMargin = 60;
        std::vector<Vec2> found;
        for (int y = -kMargin; y < engine().screen.size().y + kMargin; y += step) {
            for (int x = -kMargin; x < engine().screen.size().x + kMargin; x += step) {
                if (regionAt(Vec2(x, y))) found.emplace_back(x, y);
            }
        }
        return found;
    }

    /// For each region that has one, a point with some room around it.
    std::map<RegionId, Vec2> aimingPoints() const {
        constexpr float kRoom = 3;
        std::map<RegionId, Vec2> found;
        for (const Vec2 point : points(3)) {
            const auto same = [&](Vec2 way) { return regionAt(point + way * kRoom) == regionAt(point); };
            if (std::ranges::all_of(std::array<Vec2, 4>{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}}, same)) {
                found.emplace(*regionAt(point), point);
            }
        }
        return found;
    }

private:
    std::vector<MaskOnScreen> lines_;
};

/// The whole part is on the screen, and no button, crayon or other part's paint gets in its way.
void expectInTheClear(const Node& part, const std::vector<PartOnScreen>& others) {
    const Rect screen{{0, 0}, engine().screen.size()};
    for (const Vec2 point : PartOnScreen(part).points(8)) {
        ASSERT_TRUE(screen.contains(point)) << part.name << " is cut off";
        const Node* hit = raycast(point);
        ASSERT_TRUE(hit && (hit->tag == "item" || hit->name == "bgPaint"))
            << part.name << " is under " << (hit ? hit->name : "nothing");
        for (const PartOnScreen& other : others) {
            ASSERT_FALSE(other.regionAt(point)) << part.name << " overlaps another";
        }
    }
}

void expectSceneryFillsTheScreen() {
    constexpr Pixel kVoid{255, 0, 255, 255};
    engine().camera.settings.background = toColor(kVoid);
    EXPECT_EQ(std::ranges::count(engine().screenshot(Passes::Main).pixels(), kVoid), 0);
}

/// Fills every region with the bucket. A full score shows that each tap landed where it was aimed and none was missed.
void colour(TestApp& app, const Node& part) {
    app.tap(part.name + "/target");
    app.wait(1.6);
    EXPECT_NEAR(part.worldRotation().z, 0, 0.01);
    expectInTheClear(part, {});
    app.tap("buttonBucket");
    for (const auto& [region, point] : PartOnScreen(part).aimingPoints()) app.tapAt(flipped(point));
    for (const auto& line : linesOf(part)) {
        const Image& paint = line->child("draw").get<Sprite>().frame.texture->pixels();
        EXPECT_EQ(std::ranges::count(paint.pixels(), kWhitePixel), 0) << line->path() << " has a region out of reach";
    }
    app.back();
    app.wait(3.6);
}

class PictureBook : public testing::TestWithParam<std::tuple<int, IVec2>> {};

TEST_P(PictureBook, EveryPartCanBeColouredAndThePictureIsWon) {
    const auto [picture, size] = GetParam();
    TestApp app({.size = size});
    app.answers["IsShowWxGames"] = true;
    app.openPicture(picture);
    expectSceneryFillsTheScreen();

    const auto parts = partsOf(app);
    std::vector<PartOnScreen> seen;
    for (const auto& part : parts) {
        expectInTheClear(*part, seen);
        seen.emplace_back(*part);
    }
    for (const auto& part : parts) colour(app, *part);
    // One jingle for each score stamp, and one for the picture.
    EXPECT_EQ(app.heard("win"), std::ssize(parts) + 1);

    app.openPicture(picture);
    app.record = {.errors = app.record.errors};
    app.object("Canvas" + std::to_string(picture) + "Actions").send("Dispose");
    EXPECT_THAT(app.record.calls,
                testing::ElementsAre(HostCall{"count", {"score_scene", Exchange::CanvasName, 100}},
                                     HostCall{"Statistics", {"finish_scene", "scene" + std::to_string(picture)}}));
    EXPECT_EQ(engine().settings.getInt("map1Canvas" + std::to_string(picture + 1), 0), picture <= 21 ? 1 : 0);
}

std::string caseName(const testing::TestParamInfo<PictureBook::ParamType>& info) {
    const auto [picture, size] = info.param;
    return "Picture" + std::to_string(picture) + "At" + std::to_string(size.x) + "x" + std::to_string(size.y);
}

INSTANTIATE_TEST_SUITE_P(All, PictureBook,
                         testing::Combine(testing::Range(1, kPictureCount + 1), testing::Values(k4By3, k16By9, k21By9)),
                         caseName);

}  // namespace
}  // namespace crayons
