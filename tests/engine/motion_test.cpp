/*
 * Runs tweens, coroutines and repeated calls for a counted number of frames, sixty to the second,
 * and compares the outcome with values worked out by hand. Tweens are bound to a node, and kill,
 * complete, pause and play reach them through that node.
 */
#include "stage.h"

namespace crayons {
namespace {

using testing::ElementsAre;

class MotionTest : public Stage {
protected:
    Node& a = engine().world.root().addChild("a");
    Node& b = engine().world.root().addChild("b");
};

TEST_F(MotionTest, TheDefaultEaseDependsOnTheKindOfLoop) {
    tween::moveLocalX(a, 1, 1);
    tween::moveLocalY(a, 1, 1).yoyo();
    tween::moveLocalX(b, 1, 1).repeat();
    // At 0.25 s the plain tween gives 1 - 0.75 x 0.75 = 0.4375, the yoyo 2 x 0.25 x 0.25 = 0.125,
    // and the repeat, being linear, 0.25. At 1.25 s the yoyo is a quarter into its way back: 1 -
    // 0.125 = 0.875.
    frames(15);
    EXPECT_NEAR(a.position.x, 0.4375, 1e-4);
    EXPECT_NEAR(a.position.y, 0.125, 1e-4);
    EXPECT_NEAR(b.position.x, 0.25, 1e-4);
    frames(60);
    EXPECT_EQ(a.position.x, 1);
    EXPECT_NEAR(a.position.y, 0.875, 1e-4);
    EXPECT_NEAR(b.position.x, 0.25, 1e-4);
}

TEST_F(MotionTest, ATweenReadsItsStartAfterItsDelayAndWritesNothingWhilePaused) {
    tween::moveLocalX(a, 2, 1).relative().delay(0.5f).ease(Ease::Linear);
    frames(20);
    // Set 10 frames before the delay ends, so the start is 10: half a second of motion gives 11
    // and the end is 12, whatever is written during the pause.
    a.position.x = 10;
    frames(40);
    EXPECT_NEAR(a.position.x, 11, 1e-4);
    tween::pause(a);
    a.position.x = 0;
    frames(100);
    EXPECT_EQ(a.position.x, 0);
    tween::play(a);
    frames(30);
    EXPECT_EQ(a.position.x, 12);
}

TEST_F(MotionTest, ATweenEndingInTheSameFrameIsNotLiveInsideACompletion) {
    std::optional<bool> live;
    tween::timer(a, 1, [&] { live = tween::isLive(b); });
    tween::moveLocalX(b, 1, 1);
    frames(60);
    EXPECT_EQ(live, false);
}

TEST_F(MotionTest, KillingLeavesTheObjectAndCompletingJumpsToTheEnd) {
    int completions = 0;
    for (Node* node : {&a, &b}) tween::moveLocalX(*node, 1, 1).onComplete([&] { ++completions; });
    tween::kill(a);
    tween::complete(b);
    frames(70);
    EXPECT_EQ(a.position.x, 0);
    EXPECT_EQ(b.position.x, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, ATweenThatACompletionKillsIsNotCompletedAfterIt) {
    // The timer's callback kills the move as well, which must then not jump to 1.
    tween::timer(a, 1, [&] { tween::kill(a); });
    tween::moveLocalX(a, 1, 1);
    tween::complete(a);
    EXPECT_EQ(a.position.x, 0);
}

TEST_F(MotionTest, TurnsTakeTheShorterWayUnlessToldOtherwiseAndPathsPassThroughTheirPoints) {
    a.rotation.z = 350;
    // From 350 to 30 the short way is 40 degrees, so halfway is 370, read as 10. For b the start
    // and end are the same angle, and the short way would be no turn.
    tween::turn(a, {0, 0, 30}, 1).ease(Ease::Linear);
    b.rotation.z = 360;
    tween::turnLocal(b, {0, 0, 360}, 1).fullTurn().repeat();
    tween::pathLocal(a, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 10, 1).ease(Ease::Linear);
    frames(30);
    EXPECT_NEAR(a.rotation.z, 10, 1e-2);
    EXPECT_NEAR(b.rotation.z, 180, 1e-2);
    EXPECT_NEAR(glm::distance(a.position, Vec3(1, 1, 0)), 0, 1e-3);
}

// Holds `steps` by reference across the wait, so the vector must outlive the routine.
Routine failLater(std::vector<int>& steps) {
    steps.push_back(1);
    co_await waitSeconds(0.3f);
    steps.push_back(2);
    throw std::runtime_error("inner");
}

Routine awaitFailure(std::vector<int>& steps) {
    co_await failLater(steps);
    steps.push_back(3);
}

TEST_F(MotionTest, ARoutineRunsAtOnceWaitsToTheFrameAndHandsItsErrorUp) {
    std::vector<int> steps;
    a.add<Probe>().startRoutine(awaitFailure(steps));
    // 0.3 s is 18 frames: nothing new after 17, then the second step and the error. Step 3 is not
    // reached.
    frames(17);
    EXPECT_THAT(steps, ElementsAre(1));
    frames(1);
    EXPECT_THAT(steps, ElementsAre(1, 2));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("inner"));
}

TEST_F(MotionTest, ARepeatingInvokeGoesOnUntilItIsCancelled) {
    auto& probe = a.add<Probe>();
    probe.invokeRepeating("ping", 0.5f, 1);
    frames(150);
    probe.cancelInvoke("ping");
    frames(150);
    // The pings fall at 0.5, 1.5 and 2.5 s, the last on frame 150, just before the cancel.
    EXPECT_EQ(std::ranges::count(diary(), "a ping"), 3);
}

}  // namespace
}  // namespace crayons
