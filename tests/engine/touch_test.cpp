/*
 * Checks taps and scrolling in a loaded scene, and the pointer rules of Input by itself. swipe
 * plays a whole gesture of press, moves and release, with a hook just before the release. The
 * buttons call ping on their own probe, so a tap shows up in the diary, which swipe empties first.
 * The screen shows 2 by 1 units on 200 by 100 pixels, so 100 pixels are one unit.
 */
#include "engine/input/box_collider.h"
#include "stage.h"

namespace crayons {
namespace {

class TouchTest : public Stage {
protected:
    /// A button one unit square at the middle of its parent.
    static std::string button(const std::string& name, const std::string& more = "") {
        // more lands between two members of the object, so it has to end in a comma unless it is
        // empty.
        return R"({"name": ")" + name + R"(", )" + more +
               R"("components": {"Probe": {}, "BoxCollider": {"size": [1, 1]},
                   "TouchButton": {"target": ".", "handler": "ping"}}})";
    }
    static void swipe(
        Vec2 from, Vec2 to, const std::function<void()>& beforeRelease = [] {}) {
        diary();
        engine().input.press(Input::kMouse, from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            // A frame follows each step: from 100 to 70 the pointer is moved to 92.5, 85, 77.5 and
            // 70.
            engine().input.move(Input::kMouse, glm::mix(from, to, static_cast<float>(i) / 4));
            frames(1);
        }
        beforeRelease();
        engine().input.release(Input::kMouse);
        frames(1);
    }
    // Looks without emptying the diary, so it can be asked repeatedly. Two pings from one gesture
    // do not count as a tap.
    static bool tapped(const std::string& name) { return std::ranges::count(Probe::diary, name + " ping") == 1; }

    static constexpr Vec2 kMiddle{100, 50};
};

TEST_F(TouchTest, ATapFiresOnReleaseAndOnlyOnTheColliderThatIsStillNearest) {
    // The smaller z is the nearer: popup at -2, near at -1, far at 0. popup is inactive at first,
    // and near must be hit although its z scale is 0.
    show(button("near", R"("position": [0, 0, -1], "scale": [1, 1, 0], )") + "," + button("far") + "," +
         button("popup", R"("position": [0, 0, -2], "active": false, )"));
    swipe(kMiddle, kMiddle, [] {
        EXPECT_FALSE(tapped("near"));
        EXPECT_LT(node("near").drawScale, 1);
    });
    EXPECT_TRUE(tapped("near") && !tapped("far"));
    // Ends 0.9 units from the middle, outside the button, which reaches only 0.5.
    swipe(kMiddle, {190, 50});
    EXPECT_FALSE(tapped("near"));
    // popup appears above the pressed button. near is then no longer the nearest and popup was
    // never pressed, so neither may fire.
    swipe(kMiddle, kMiddle, [] { node("popup").setActive(true); });
    EXPECT_FALSE(tapped("near") || tapped("popup"));
}

TEST_F(TouchTest, ScrollingCancelsATapGlidesOnAndComesToRestWithinItsEnds) {
    show(
        R"({"name": "area", "components": {"ScrollArea": {"content": "content", "visibleLength": 2, "contentLength": 3}},
             "children": [{"name": "content", "children": [)" +
        button("tile") + "]}]}");
    const float& x = node("content").position.x;
    swipe(kMiddle, {70, 50});
    EXPECT_FALSE(tapped("tile"));
    // The finger moved 30 pixels, or 0.3 units. Anything beyond that is the glide after the
    // release.
    EXPECT_LT(x, -0.3f);
    frames(120);
    // A content of 3 in a view of 2 can move by 1 at most, and the glide has to stop exactly there
    // within two seconds.
    EXPECT_EQ(x, -1);

    node("content").position.x = -0.25f;
    swipe(kMiddle, kMiddle);
    EXPECT_TRUE(tapped("tile"));
    EXPECT_EQ(x, -0.25f);
}

TEST(InputTest, TheFirstFingerIsThePointerAndAWobbleIsNoMovement) {
    Input input(10);
    // Begins a new frame at each call, so checks in a row look at successive frames and not at the
    // same one.
    const auto next = [&] {
        input.beginFrame();
        return input.pointer();
    };
    input.press(1, {50, 50});
    input.press(2, {0, 0});
    input.move(2, {90, 90});
    input.release(2);
    // A move of (5, 5) is about 7 pixels and counts as a wobble: the position stays at (50, 50).
    input.move(1, {55, 55});
    EXPECT_TRUE(next().wentDown);
    EXPECT_TRUE(next().held);
    EXPECT_EQ(next().position, Vec2(50, 50));

    input.move(1, {70, 50});
    // The move to 70 was a real one, so the pointer now follows exactly, even back to 2 pixels
    // from where it began.
    input.move(1, {52, 50});
    input.release(1);
    EXPECT_EQ(next().position, Vec2(52, 50));
    EXPECT_TRUE(next().wentUp);
    EXPECT_FALSE(next().wentUp);
}

}  // namespace
}  // namespace crayons
