/*
 * Drives a live engine through scene loads, frames and destruction, and checks the order of the
 * object hooks and the state left behind. Tests load a scene from JSON with show, which also runs
 * one frame, and many then read the diary that the Probe components write. Reading the diary
 * empties it, so an expectation lists only what happened since the read before it. Error messages
 * collect in errors; a test that provokes some has to take them out again, because the fixture
 * expects the list to be empty when the test ends.
 */
#include "engine/render/sprite.h"
#include "stage.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = Stage;

TEST_F(SceneTest, AllObjectsWakeBeforeAnyStartsAndHiddenOnesStartWhenShown) {
    show(R"({"name": "a", "components": {"Probe": {}}}, {"name": "b", "active": false, "components": {"Probe": {}}})");
    EXPECT_THAT(diary(), ElementsAre("a awake", "b awake", "a enable", "a start"));
    // b was woken at load although it was inactive. Its enable hook runs inside this call, but its
    // start waits for a frame, and the second of the two frames brings no second start.
    node("b").setActive(true);
    EXPECT_THAT(diary(), ElementsAre("b enable"));
    frames(2);
    EXPECT_THAT(diary(), ElementsAre("b start"));
}

TEST_F(SceneTest, ADestroyedObjectRunsToTheEndOfTheFrameAndTakesAllItsCallbacksAlong) {
    show(R"({"name": "a", "components": {"Probe": {}}})");
    const Ref<Node> a = node("a");
    auto& probe = a->get<Probe>();
    Signal<> signal;
    signal.add(probe, [] { FAIL() << "a handler outlived its owner"; });
    tween::timer(*a, 0.1f, [] { FAIL() << "a tween outlived its target"; });
    probe.invokeRepeating("ping", 0.1f, 0.1f);
    // Throws away the hooks of the load, so that the check at the end sees only those of the
    // destruction.
    diary();

    a->destroy();
    EXPECT_TRUE(a);
    // Twenty frames are a third of a second, well past the 0.1 s at which the timer and the first
    // ping were due. A ping in the diary would show that the repeating call had survived.
    frames(20);
    signal.raise();
    EXPECT_THAT(diary(), ElementsAre("a disable", "a destroy"));
    EXPECT_THROW(*a, std::logic_error);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAtOnceAndAnErrorEndsOnlyItsOwnHook) {
    show(R"({"name": "a", "components": {"Probe": {}}}, {"name": "b", "components": {"Probe": {}}})");
    int runs = 0;
    // The error is thrown after the object has destroyed itself, so the engine has to report it
    // for a hook whose owner is already destroyed. There is one message after three frames because
    // a gets no further update.
    node("a").get<Probe>().eachFrame = [] {
        node("a").destroyNow();
        throw std::runtime_error("broken");
    };
    node("b").get<Probe>().eachFrame = [&] { ++runs; };
    frames(3);
    EXPECT_EQ(runs, 3);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
}

TEST_F(SceneTest, LastHooksRunOnceThoughTheyDestroyTheirObjectAndNothingTheyMakeOutlivesTheScene) {
    show(R"({"name": "a", "components": {"Probe": {}}}, {"name": "b", "components": {"Probe": {}}},
            {"name": "c", "components": {"Probe": {}}})");
    Node& a = node("a");
    Node& b = node("b");
    // lastWords runs in the disable and in the destroy hook, so destroyNow is called again from
    // inside the destruction it belongs to. No hook may run a second time because of that.
    a.get<Probe>().lastWords = [&] { a.destroyNow(); };
    b.get<Probe>().lastWords = [&] { b.destroyNow(); };
    // Adds an object to the root while the scene is being torn down; the root must have no
    // children after the load all the same.
    node("c").get<Probe>().lastWords = [] { engine().world.root().addChild("debris"); };
    diary();

    a.destroyNow();
    EXPECT_THROW(a.keepAcrossScenes(), std::logic_error);
    // Destroys the component alone. Its last words then ask for the whole object, which must not
    // repeat the hooks already under way.
    b.get<Probe>().destroy();
    show("");
    EXPECT_THAT(diary(), ElementsAre("a disable", "a destroy", "b disable", "b destroy", "c disable", "c destroy"));
    EXPECT_THAT(engine().world.root().children(), testing::IsEmpty());
}

TEST_F(SceneTest, AnObjectSurvivesBeingPlacedUnderAParentThatIsScaledToNothing) {
    show(R"({"name": "flat", "scale": 0}, {"name": "a", "position": [1, 2]})");
    // Keeping the place in the world would mean dividing by the parent's scale of 0, so the local
    // position and scale are expected to stay as they were.
    node("a").setParentInPlace(node("flat"));
    EXPECT_EQ(node("a").position, Vec3(1, 2, 0));
    EXPECT_EQ(node("a").scale, Vec3(1));
}

TEST_F(SceneTest, ASceneLoadKeepsOnlyPersistentObjectsAndEmptiesTheEventBus) {
    show(R"({"name": "a", "position": [1, 0], "children": [{"name": "kept", "position": [1, 0]}]})");
    node("kept").keepAcrossScenes();
    int heard = 0;
    engine().events.listen<int>("n", node("kept"), [&](int n) { heard += n; });
    engine().events.raise("n", 2);
    show("");
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(engine().world.find("a"));
    // kept stood at 1 within a parent at 1. The parent is gone, so its own position now has to
    // hold the sum, 2.
    EXPECT_EQ(node("kept").position.x, 2);
    // The listener is gone although its owner lives on, and raising an event that nobody listens
    // to is an error.
    EXPECT_THROW(engine().events.raise("n", 2), std::logic_error);
}

TEST_F(SceneTest, TemplatesMergeByNameAndReferencesFindTheNearestObject) {
    put("templates/pair.json", R"({"tag": "pair", "components": {"Probe": {"other": "dot"}, "Canvas": {"order": 1}},
                                   "children": [{"name": "dot", "position": [1, 2]}]})");
    // In second, null removes the template's Canvas. Its dot merges with the template's dot of the
    // same name and extra is added, which makes two children and not three.
    show(R"({"name": "first", "extends": "pair"},
            {"name": "second", "extends": "pair", "components": {"Canvas": null},
             "children": [{"name": "dot", "scale": 3}, {"name": "extra"}]})");
    const Node& second = node("second");
    EXPECT_EQ(second.tag, "pair");
    EXPECT_FALSE(second.tryGet<Canvas>());
    ASSERT_EQ(second.children().size(), 2);
    EXPECT_EQ(second.get<Probe>().other->path(), "second/dot");
    // The position (1, 2) comes from the template and the scale 3 from the scene: 3 * (1, 0) + (1,
    // 2) = (4, 2).
    EXPECT_EQ(second.child("dot").toWorld() * Vec2(1, 0), Vec2(4, 2));
    EXPECT_EQ(instantiate(engine().assets.objectTemplate("pair")).get<Probe>().other->path(), "pair(Clone)/dot");
}

TEST_F(SceneTest, ABrokenSceneGivesOneMessageAndLeavesTheOldSceneRunning) {
    put("templates/loop.json", R"({"extends": "loop"})");
    show(R"({"name": "old"})");
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("components": {"Sprit": {}})", R"(unknown component "Sprit")"},
        {R"("components": {"Sprite": {"sprite": "nope"}})", R"(Sprite: sprite: missing sprite "nope")"},
        {R"("components": {"RawImage": {"texture": "nope", "size": [1, 1]}})",
         "RawImage: texture: missing asset images/nope.png"},
        {R"("components": {"Sprite": {"colour": "#ffffff"}})", R"(Sprite: unknown key "colour")"},
        {R"("components": {"Probe": {"other": "nobody"}})", R"(Probe: other: no object "nobody")"},
        {R"("components": {"TouchButton": {"target": ".", "handler": "onTypo"}})",
         R"(TouchButton: its target has no operation "onTypo")"},
        {R"("position": [1, "2"])", "position: expected a number"},
        {R"("extends": "loop")", "templates extend each other without end"},
    };
    for (const auto& [fault, message] : cases) {
        // The fault is spliced in as a member of the object x, so the message has to name the path
        // ui/x.
        show(R"({"name": "ui", "children": [{"name": "x", )" + fault + "}]}");
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(R"(scenes/test.json, object "ui/x": )" + message));
    }
    // This is not even JSON, so no object can be named and only the file is expected in the
    // message.
    show("{{");
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("scenes/test.json: ")));
    // old was loaded before the first case, and none of the failed loads may have replaced it.
    EXPECT_TRUE(engine().world.find("old"));
}

}  // namespace
}  // namespace crayons
