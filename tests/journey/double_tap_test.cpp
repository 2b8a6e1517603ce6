#include "engine/image/codec.h"
#include "foundation/saved_keys.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

// Where a panel's button comes up right under the finger that opened the panel.

namespace crayons {
namespace {

/// The middle of where two boxes overlap.
Vec2 sharedPoint(const Rect& one, const Rect& other) {
    const Rect shared = one.intersected(other);
    if (shared.empty()) throw std::runtime_error("they do not overlap");
    return shared.center();
}

/// A toddler's drumming, which drifts a little, and then a pause.
void drum(TestApp& app, Vec2 point) {
    for (const float drift : {0.0f, 6.0f, -4.0f, 3.0f}) {
        app.tapAt(point + drift);
        app.wait(0.25);
    }
    app.wait(0.5);
}

TEST(DoubleTap, DoesNotAnswerTheBoyOrGirlQuestion) {
    for (const char* opener : {"start", "buttonLine"}) {
        TestApp app;
        const Vec2 point = sharedPoint(*screenRect(app.object(opener)), *screenRect(app.object("boy")));
        drum(app, point);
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
    finishTransfers();
    app.open("homeBoy");
    const Vec2 point = tapPoint(app.object("Canvas13")).value();
    drum(app, point);
    EXPECT_THAT(app.callsOf("ClickNReport"), testing::IsEmpty());
    app.tapAt(point);
    EXPECT_THAT(app.callsOf("ClickNReport"), testing::SizeIs(1));
}

}  // namespace
}  // namespace crayons
