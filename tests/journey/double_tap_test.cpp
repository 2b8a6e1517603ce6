/*
 * Checks that quick repeated taps on one spot act only once, even when the first tap brings
 * another button under the finger. drum() sends the burst and then pauses; the tests look at what
 * the burst changed. Two of them then tap the same spot once more, to prove that the button there
 * does work after the pause.
 */
#include "engine/image/codec.h"
#include "foundation/saved_keys.h"
#include "support/loopback_server.h"
#include "support/test_app.h"
#include "works/gallery_app.h"

// Where a panel's button, or the next screen's, comes up right under the finger that opened it.

namespace crayons {
namespace {

/// The middle of where two boxes overlap.
Vec2 sharedPoint(const Rect& one, const Rect& other) {
    const Rect shared = one.intersected(other);
    // Without an overlap the test would tap beside the second button and pass for nothing, so a
    // changed layout has to stop it here.
    if (shared.empty()) throw std::runtime_error("they do not overlap");
    return shared.center();
}

/// A toddler's drumming, which drifts a little, and then a pause.
void drum(TestApp& app, Vec2 point) {
    // The drift is added to both x and y. Four taps 0.25 seconds apart and the pause make 1.5
    // seconds in all.
    for (const float drift : {0.0f, 6.0f, -4.0f, 3.0f}) {
        app.tapAt(point + drift);
        app.wait(0.25);
    }
    app.wait(0.5);
}

TEST(DoubleTap, DoesNotAnswerTheBoyOrGirlQuestion) {
    // Both buttons lead to the same question, and each gets a fresh app in which it has not been
    // answered.
    for (const char* opener : {"start", "buttonLine"}) {
        TestApp app;
        const Vec2 point = sharedPoint(*screenRect(app.object(opener)), *screenRect(app.object("boy")));
        drum(app, point);
        // The first tap opened the panel; the other three fell on "boy" and must have been
        // ignored.
        EXPECT_TRUE(app.shown("panelSex")) << opener;
        app.tapAt(point);
        EXPECT_EQ(engine().settings.getString(keys::kSex, ""), "boy");
    }
}

TEST(DoubleTap, OnAPictureDoesNotOpenTheLoadingPromptsAdvertisement) {
    LoopbackServer server;
    TestApp app;
    const std::string address = server.serve("/ad.png", encodePng(Image({30, 30}, kWhitePixel)));
    app.message("onChangeNativeState", R"({"exit": [{"imageUrl": ")" + address + R"("}]})");
    // The picture of the advertisement has to be loaded before the prompt opens, or there would be
    // nothing under the finger to press.
    finishTransfers();
    app.open("homeBoy");
    const Vec2 point = tapPoint(app.object("Canvas13")).value();
    drum(app, point);
    EXPECT_THAT(app.callsOf("ClickNReport"), testing::IsEmpty());
    app.tapAt(point);
    EXPECT_THAT(app.callsOf("ClickNReport"), testing::SizeIs(1));
}

TEST(DoubleTap, DoesNotReachIntoTheScreenThatItOpens) {
    TestApp app;
    app.back();
    drum(app, tapPoint(app.object("PanelExit(Clone)/buttonClose")).value());
    // A later tap of the burst must neither bring the prompt back nor press what the closed prompt
    // uncovers.
    EXPECT_FALSE(app.shown("PanelExit(Clone)") || app.shown("panelSex"));

    // With the choice already made, start leads straight to the gallery instead of to the
    // question.
    engine().settings.set(keys::kSex, "girl");
    drum(app, tapPoint(app.object("start")).value());
    EXPECT_EQ(app.scene(), "homeGirl");
    EXPECT_FALSE(app.shown("PanelLoading(Clone)"));

    app.open("menu");
    GalleryApp::savePictures(7);
    drum(app, tapPoint(app.object("buttonRep")).value());
    EXPECT_EQ(app.scene(), "store");
    EXPECT_FALSE(app.shown("buttonDel")) << "a work zoomed";

    app.tap("lines/bg1");
    // Lets the zoom finish, so that the next tap is not taken for part of the same burst.
    app.wait(0.6);
    app.tap("buttonDel");
    drum(app, tapPoint(app.object("paneldel/buttonSure")).value());
    // Seven works less one: the burst on the confirming button deletes a single work.
    EXPECT_THAT(WorkList::coloured().entries(), testing::SizeIs(6));
    EXPECT_FALSE(app.shown("buttonDel")) << "the next work zoomed";
}

}  // namespace
}  // namespace crayons
