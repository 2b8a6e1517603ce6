/*
 * Bakes small SVG pictures and compares the scene JSON and the images that come out with the
 * geometry that went in. The fixture wraps a body in a picture of 1920 by 900, keeps the result in
 * baked_ and returns the scene's root. Lookups from that root add up positions and scales on the
 * way down, so checks can be made in world units: 100 SVG units make one, and y points up. Pixel
 * checks read their images from baked_, so they concern the latest bake.
 */
#include "bake/picture.h"

#include "bake_fixture.h"
#include "painting/colouring/picture_fit.h"

namespace crayons {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
// The stroke colour in the fixture's style sheet, so a pixel of this colour is solid outline.
constexpr Pixel kPlum{0x3b, 0x2a, 0x4d, 255};

/// A red block with two red ears that are one region, a blue patch that hides some of its outline, an eye, a whisker
/// that sticks out, and a tail behind it that wags. It covers x 100 to 440 and y -100 to 140, with y up.
const std::string kAnimal = R"svg(
<g id="item1" data-template="" transform="translate(200 0) scale(2)">
  <g class="line" data-action="0" data-pivot="40 10"><rect fill="#00ff00" x="40" y="-10" width="80" height="40"/></g>
  <g class="line">
    <g class="region" fill="#ff0000"><circle cx="-30" cy="-55" r="15"/><circle cx="30" cy="-55" r="15"/></g>
    <rect fill="#ff0000" x="-50" y="-50" width="100" height="100"/>
    <circle fill="#0000ff" cx="50" cy="-25" r="15"/>
    <g class="ink"><circle r="8" fill="#fff"/><path d="M-50 30H-70"/></g>
  </g>
</g>)svg";

// Takes the first two numbers, so the z of a position is dropped.
Vec2 vec(const Json& json) { return {json.at(0).get<float>(), json.at(1).get<float>()}; }

/// An object of a baked scene, with its place in the picture in world units.
struct Placed {
    Json json;
    Vec2 position{0};
    float scale = 1;
    float z = 0;

    // Searches depth first and returns the first match. Names such as "draw" recur under several
    // lines, so callers narrow the search step by step, as in scene["line1"]["draw"].
    std::optional<Placed> find(const std::string& name) const {
        for (const Json& child : json.value("children", Json::array())) {
            const Json local = child.value("position", Json{0, 0, 0});
            // The parent's scale stretches the child's offset: a child at (1, 0) under a parent at
            // (2, 0) with scale 2 lands at (4, 0). Depth is summed unscaled.
            const Placed placed{child, position + vec(local) * scale, scale * child.value("scale", 1.0f),
                                z + local[2].get<float>()};
            if (child["name"] == name) return placed;
            if (auto below = placed.find(name)) return below;
        }
        return std::nullopt;
    }
    // An unknown name throws, so the test ends there instead of checking an empty object.
    Placed operator[](const std::string& name) const { return find(name).value(); }
    // The reference points into this object's JSON, so a caller that chains from a temporary has
    // to copy the result.
    const Json& component(const std::string& name) const { return json.at("components").at(name); }
    const Json& sprite() const { return component("Sprite").at("sprite"); }
    int order() const { return component("Sprite").at("order"); }
    // The pivot is a fraction of the size: a sprite of 2 by 1 with pivot (0.25, 0) begins 0.5 to
    // the left of its position.
    Rect area() const {
        const Vec2 size = vec(sprite()["size"]) * scale;
        const Vec2 corner = position - vec(sprite()["pivot"]) * size;
        return {corner, corner + size};
    }
};

// The tolerance equals 3 SVG units, which leaves room for outline widths and for rounding to whole
// pixels.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.03f; }

class PictureTest : public BakeTest {
protected:
    /// The body starts on line 3 of the file.
    Placed bake(const std::string& body, int number = 1) {
        // The number names the source file and, through it, the scene file that is read back
        // below.
        baked_ = bakePicture(source(std::to_string(number) + ".svg",
                                    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-960 -450 1920 900">
            <style>.line { stroke: #3b2a4d; stroke-width: 3 }</style><rect id="bg" x="-960" y="-450" width="1920" height="900"/>
            )svg" + body + "</svg>"));
        return {Json::parse(baked_.files.at("scenes/colorGame" + std::to_string(number) + ".json"))};
    }

    /// What an object's sprite shows at a point of the picture.
    Pixel pixelAt(const Placed& object, Vec2 point) const {
        const Image image = imageOf(baked_, object.sprite());
        const Rect area = object.area();
        // Image rows count from the bottom, as y does in the world, so nothing is flipped. A point
        // outside the sprite reads as clear instead of reaching past the image.
        return area.contains(point) ? image.at(IVec2((point - area.min) / area.size() * Vec2(image.size())))
                                    : kClearPixel;
    }

    Baked baked_;
};

TEST_F(PictureTest, LayersShowWhatWasDrawnWhereItWasDrawn) {
    const Placed line = bake(kAnimal)["line1"];
    // World (1.5, -0.5) is SVG (150, 50), which the part's translate and scale trace back to (-25,
    // 25), inside the red block. In the same way hiddenOutline leads to (50, -25), the middle of
    // the blue patch on the block's right edge.
    const Vec2 body{1.5f, -0.5f}, leftEar{1.4f, 1.2f}, rightEar{2.6f, 1.2f}, hiddenOutline{3, 0.5f};
    const Vec2 outline{1, 0}, eye{2, 0}, whisker{0.7f, -0.6f}, betweenEars{2, 1.2f};

    // The two circles of one region share a mask value that differs from the block's, although all
    // are red. The eye is ink and no region, so the mask shows the block beneath it.
    EXPECT_EQ(pixelAt(line["check"], leftEar), pixelAt(line["check"], rightEar));
    EXPECT_NE(pixelAt(line["check"], leftEar), pixelAt(line["check"], body));
    EXPECT_EQ(pixelAt(line["check"], eye), pixelAt(line["check"], body));
    EXPECT_EQ(pixelAt(line["draw"], body), kWhitePixel);
    EXPECT_EQ(pixelAt(line["draw"], betweenEars), kClearPixel);
    EXPECT_EQ(pixelAt(line["normal"], body), kRed);
    EXPECT_EQ(pixelAt(line["normal"], hiddenOutline), kBlue);
    // Both sprites hold strokes and ink alone. The block's right edge is clear at hiddenOutline
    // because the patch drawn later covers that stroke.
    for (const Placed& art : {line, line["lineScale"]}) {
        EXPECT_EQ(pixelAt(art, outline), kPlum);
        EXPECT_EQ(pixelAt(art, whisker), kPlum);
        EXPECT_EQ(pixelAt(art, eye), kWhitePixel);
        EXPECT_EQ(pixelAt(art, body).a, 0);
        EXPECT_EQ(pixelAt(art, hiddenOutline).a, 0);
    }
    // Three regions give two colours, as the ears and the block share red.
    EXPECT_EQ(line.component("ItemColor")["colors"], (Json{"#ff0000", "#0000ff"}));
}

TEST_F(PictureTest, EveryEdgeOfTheMaskLiesUnderSolidOutline) {
    const Placed line = bake(kAnimal)["line1"];
    const Image mask = imageOf(baked_, line["check"].sprite());
    const Image art = imageOf(baked_, line["lineScale"].sprite());
    // Where the mask's origin lies in the line art, in pixels. It has to be a whole number, or a
    // mask pixel would straddle several art pixels and the comparison below would mean nothing.
    const Vec2 offset = (line["p3"].position - line["lineScale"].area().min) / line.scale * kPixelsPerUnit;
    ASSERT_LT(glm::distance(offset, glm::round(offset)), 0.01f);
    int edges = 0;
    for (int y = 1; y < mask.height(); ++y) {
        for (int x = 1; x < mask.width(); ++x) {
            // A pixel counts as an edge when it differs from its left or its lower neighbour,
            // which is why both loops start at 1.
            if (mask.at({x, y}) == mask.at({x - 1, y}) && mask.at({x, y}) == mask.at({x, y - 1})) continue;
            ++edges;
            ASSERT_EQ(art.at(IVec2(x, y) + IVec2(glm::round(offset))), kPlum) << x << ", " << y;
        }
    }
    // Without this a blank mask would pass, since the loop would find nothing to compare.
    EXPECT_GT(edges, 1000);
}

TEST_F(PictureTest, AnActionRestsAtItsPivotInWorldUnitsAndItsLineKeepsThePartsScale) {
    const Placed scene = bake(kAnimal);
    // The object is reached through the name bound in the component, so the binding is tested
    // along with the place.
    const Placed action = scene[scene["Canvas1Actions"].component("CanvasActions1")["action"][0]];
    // The pivot (40, 10) becomes SVG (200 + 2 * 40, 2 * 10) = (280, 20). The action's own position
    // is zero, so an object above it holds this offset and the action can move from rest at zero.
    EXPECT_THAT(action.position, IsAt(2.8f, -0.2f));
    EXPECT_EQ(action.json["position"], (Json{0, 0, 0}));
    EXPECT_NEAR(action.scale, 1, 1e-4);

    const Placed paint = action["line2"]["draw"];
    EXPECT_NEAR(paint.scale, scene["item1"].scale, 1e-4);
    // The part's scale of 2 stays in the objects and is not worked into the sprite's size, which
    // follows from its pixels alone.
    EXPECT_EQ(vec(paint.sprite()["size"]), Vec2(imageOf(baked_, paint.sprite()).size()) / kPixelsPerUnit);
    // The tail's left edge is at 200 + 2 * 40 = 280 and its lower edge at 2 * 30 = 60, hence (2.8,
    // -0.6).
    EXPECT_THAT(paint.area().min, IsAt(2.8f, -0.6f));
    // The tail is drawn first in the SVG, so the top of its layers must stay below the lowest
    // paint of the body.
    EXPECT_LT(action["line2"].order() + 1, scene["line1"]["draw"].order());
    EXPECT_LT(scene["line1"].order() + 1, 0);
}

TEST_F(PictureTest, ObjectsAreBoundPlacedAndOrdered) {
    const Placed scene = bake(R"svg(
        <g data-field="hills[1]"><circle r="9"/></g>
        <g id="draw" data-field="hills[0]" data-order="0" data-hidden=""><circle r="9"/></g>
        <g id="moon" data-ultra="0" data-rest="1 2 1" data-tap="onMoon" transform="translate(-300 -100)">
          <circle cx="100" r="60" fill="#0000ff"/>
        </g>)svg" + kAnimal);
    // The hills are listed by the index in their binding, not in the order in which they are
    // drawn.
    const Json fields = scene["Canvas1Actions"].component("CanvasActions1");
    const Placed hidden = scene[fields["hills"][0]];
    // The id repeats the name of a part's own layer, so the object has to be renamed while its
    // binding still leads to it.
    EXPECT_NE(hidden.json["name"], "draw");
    EXPECT_EQ(hidden.json["active"], false);
    EXPECT_EQ(hidden.order(), 0);
    EXPECT_EQ(scene[fields["hills"][1]].order(), -10);

    const Placed moon = scene[fields["ultra"][0]];
    EXPECT_EQ(moon.order(), 10);
    // The rest position is kept as the local one, while the object still appears where it was
    // drawn: SVG (-300, -100) is (-3, 1). An object above it makes up the difference of (-4, -1).
    EXPECT_EQ(moon.json["position"], (Json{1, 2, 1}));
    EXPECT_THAT(moon.position, IsAt(-3, 1));
    EXPECT_EQ(pixelAt(moon, {-2, 1}), kBlue);
    // The circle sits 100 SVG units right of the group's origin, so the collider is centred one
    // unit from the object.
    EXPECT_THAT(vec(moon.component("BoxCollider")["center"]), IsAt(1, 0));
    EXPECT_EQ(moon.component("TouchButton")["handler"], "onMoon");
    EXPECT_GT(moon.z + moon.component("BoxCollider")["center"][2].get<float>(), scene["target"].z);
}

TEST_F(PictureTest, SceneryIsCutApartAtLargeGapsAndKeepsWhatItUses) {
    const Placed scene = bake(R"svg(<circle id="bush" cx="-800" r="90" fill="#ff0000"/>)svg" + kAnimal +
                              R"svg(<use href="#bush" x="100"/><use href="#bush" x="1600"/>)svg");
    // The two uses are centred at -800 + 100 = -700 and -800 + 1600 = 800. With a radius of 90
    // that leaves a gap of 1320 between them, so each becomes a piece of its own, although the
    // bush they refer to lies in front of the animal's group in the file.
    EXPECT_EQ(pixelAt(scene["scenery_2"], {-7, 0}), kRed);
    EXPECT_EQ(pixelAt(scene["scenery_3"], {8, 0}), kRed);
    // One circle is 1.8 units wide; a piece that spanned the gap would be far wider.
    EXPECT_LT(scene["scenery_3"].area().size().x, 2);
}

TEST_F(PictureTest, ClipsAreSampledAndEqualFramesShareAnImage) {
    Placed spark = bake(kAnimal + R"svg(
        <g id="spark" data-action-add="0"><g class="clip" data-seconds="1" data-fps="4"><circle r="20">
          <animateTransform attributeName="transform" type="translate" values="0 0;200 -100;0 0" begin="-0.25s"/>
          <animateTransform attributeName="transform" type="scale" values="1;0" keyTimes="0;.75" calcMode="discrete"/>
        </circle></g></g>)svg")["spark"];
    // Samples fall at 0, 0.25, 0.5 and 0.75 seconds, and the translation runs a quarter ahead. It
    // is thus halfway at (100, -50) in frames 0 and 2, at its far end in frame 1, and the scale of
    // 0 empties frame 3.
    const Json frames = spark.component("SpriteAnimator")["clips"][0]["frames"];
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_THAT(spark.area().center(), IsAt(1, 0.5f));
    EXPECT_EQ(frames[2], frames[0]);
    EXPECT_TRUE(imageOf(baked_, frames[3]).visibleBounds().empty());
    // Swapping in the second frame lets area() work out its place: (200, -100) becomes (2, 1).
    spark.json["components"]["Sprite"]["sprite"] = frames[1];
    EXPECT_THAT(spark.area().center(), IsAt(2, 1));
}

TEST_F(PictureTest, ParticlesMoveInWorldUnitsWithYUp) {
    const Json snow = bake(kAnimal + R"svg(<g id="snow" class="particles" data-area="-900 -440 1800 10"
        data-velocity="20 100" data-gravity="50"><circle r="7"/></g>)svg")["snow"]
                          .component("ParticleSystem");
    // The strip runs from y -440 to -430, so its lower edge with y up is 4.3. Downward speed and
    // gravity turn negative for the same reason.
    EXPECT_EQ(snow["area"], (Json{-9, 4.3, 18, 0.1}));
    EXPECT_EQ(snow["velocity"], (Json{0.2, -1}));
    EXPECT_EQ(snow["gravity"], -0.5);
}

TEST_F(PictureTest, AZoomedPartIsAsLargeAsFitsOnEveryScreen) {
    for (const int number : {1, 15, 21}) {
        // A tall and a wide part, so that height and width each get to limit the zoom.
        for (const char* size : {R"(width="100" height="300")", R"(width="400" height="100")"}) {
            const Placed scene = bake(
                std::string(R"(<g id="item1"><g class="line"><rect fill="#ff0000" )") + size + "/></g></g>", number);
            const Placed part = scene["item1"];
            const Json scales = scene["PanelDraw"].component("PanelDraw")["itemScale"];
            for (const float aspect : {4 / 3.0f, 1.49f, 1.5f, 16 / 9.0f, 2.0f, 21 / 9.0f}) {
                const ScreenFit screen({aspect, 1});
                const auto fits = [&](float scale) {
                    // Moves the part's origin to zero, enlarges it and sets it down at the zoomed
                    // place. The target is shrunk by a hair first, so that rounding at a touching
                    // edge doesn't count as overlap.
                    const Affine map = Affine::of(kZoomedPartPosition, 0, pictureFit(number, screen).scale * scale);
                    const Rect shown =
                        (map * Affine{.origin = -part.position}).bounds(grown(part["target"].area(), -0.001f));
                    const auto clear = [&](const Rect& control) { return control.intersected(shown).empty(); };
                    // The part fits when cutting it to the view changes nothing and no control
                    // overlaps it.
                    return shown.intersected(colouringView(screen)) == shown &&
                           std::ranges::all_of(controlAreas(screen), clear);
                };
                // The target's area already includes the part's scale, so that is divided out of
                // the stored value.
                const float zoom = scales[zoomRange(screen)][0].get<float>() / part.scale;
                EXPECT_TRUE(fits(zoom)) << number << ' ' << size << ' ' << aspect;
                // A zoom 15% larger must fail, which keeps the baker from passing with needlessly
                // small parts.
                EXPECT_FALSE(fits(zoom * 1.15f)) << number << ' ' << size << ' ' << aspect;
            }
        }
    }
}

TEST_F(PictureTest, OtherScreensGetLineArtACharacterAndACover) {
    bake(kAnimal);
    const Placed guide{Json::parse(baked_.files.at("templates/C/1/item1.json"))};
    EXPECT_NEAR(guide["line1"].area().size().x * guide.component("ItemFreeScale")["s"].get<float>() * 0.85f, 6.2f,
                0.1f);
    // The moving tail is left out of this template; only the still line is there.
    EXPECT_FALSE(guide.find("line2"));
    // From the whisker's tip at 60 to the tail's edge at 440 is 3.8 units, and from the ears to
    // the block's foot 2.4. The outline adds nearly all the rest.
    EXPECT_THAT(vec(baked_.sprites["characters/1/item1"]["size"]), IsAt(3.84f, 2.48f));
    const Image cover = imageOf(baked_, baked_.sprites["gallery/1"]);
    // The corner is clear while the middle of the bottom row is opaque, so the cover's corners are
    // cut off.
    EXPECT_EQ(cover.at({0, 0}).a, 0);
    EXPECT_EQ(cover.at({cover.width() / 2, 0}).a, 255);
}

TEST_F(PictureTest, BadContentIsRefusedByLine) {
    const std::string block = R"(<rect fill="#ff0000" width="300" height="300"/>)";
    const auto part = [](const std::string& id, const std::string& line) {
        return "<g id='" + id + "'><g class='line'>" + line + "</g></g>";
    };
    const std::string good = part("item1", block);
    const std::pair<std::string, const char*> cases[] = {
        {part("item1", "<path class='ink' d='M0 0H50'/>"), "no paintable pixels"},
        {part("item1", "<rect fill='#FFFFFF' width='9' height='9'/>"), "not white"},
        {part("item1", "<rect width='9' height='9'/>"), "its own fill"},
        {part("item1", block + "<rect fill='#0000ff' width='200' height='8'/>"), "too small to touch"},
        {part("item1", "<circle fill='#0000ff' cx='150' cy='150' r='50'/></g><g class='line'>" + block),
         "too small to touch"},
        {good + part("item3", block), "item2 is missing"},
        {good + "<g data-ultra='1'/>", "ultra[0] is missing"},
        {good + "<g data-ultra='0'/><g data-ultra='0'/>", "same binding"},
        {good + "<g data-utlra='0'/>", "unknown attribute data-utlra"},
        {good + "<g transform='rotate(5)'><g data-ultra='0'/></g>", "translate and scale evenly"},
        {good + "<g class='line'>" + block + "</g>", "in no part"},
        {good + "<g class='clip'><animate values='0;1' keyTimes='0'/></g>", "keyTimes"},
        {good + "<g>", "mismatch"},
    };
    for (const auto& bad : cases) EXPECT_THAT([&] { bake(bad.first); }, refuses("1.svg:3", bad.second)) << bad.first;
}

}  // namespace
}  // namespace crayons
