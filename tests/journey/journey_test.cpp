/*
 * Plays whole sittings through the app, from the end of the splash to the exit, for every
 * combination of screen size, variant and clone listed at the end. The steps of Journey build on
 * each other: each begins on the screen where the one before it ended, and the scroll position and
 * the saved works carry over. After nearly every action the app gets time to settle, and then
 * either the scene must be idle or a panel must hold all touches.
 */
#include "bridge/ad_control.h"
#include "engine/render/raw_image.h"
#include "painting/colouring_app.h"
#include "support/gate.h"
#include "works/gallery_app.h"

namespace crayons {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// What differs between the clones along the way: the menu scene, the answer to give and the
// gallery where the child ends up.
struct Clone {
    CLONE clone;
    const char* menu;
    /// The child's answer to the boy-or-girl question; none where the clone does not ask.
    const char* choice;
    const char* gallery;
};

constexpr auto kClones = std::to_array<Clone>({{CLONE::ORIGIN, "menu", "girl", "homeGirl"},
                                               {CLONE::HP1, "menu2", "boy", "homeBoy"},
                                               {CLONE::G1, "menu_g1", nullptr, "homeGirl"},
                                               {CLONE::G2, "menu_g2", nullptr, "homeBoy"},
                                               {CLONE::G3, "menu_g3", nullptr, "homeBoy"}});

constexpr auto kPrompt = "PanelExit(Clone)";
constexpr auto kGate = "PanelParent(Clone)";
/// Both galleries have this picture beyond their first screenful.
const std::string kPicture = "Canvas16";
/// One more than a page holds.
constexpr int kEarlierWorks = 7;

/// One sitting, from the splash to the exit. Only taps, drags and the back key lead from one step to the next.
class Journey : public testing::TestWithParam<std::tuple<IVec2, VERSION, Clone>> {
protected:
    // Runs after all members exist, so the app is already up behind its held splash. The works are
    // put in place first, and then the message that closes the splash starts the sitting.
    Journey() {
        app.answers["IsSupportH5"] = true;
        GalleryApp::savePictures(kEarlierWorks);
        GalleryApp::writeScreenshot("free0/item1-a", 1);
        WorkList::freeDrawings().putFirst("free0_1-a");
        app.message("onChangeSplashState", "close");
        settle();
    }

    void enterGallery() {
        expectIdleIn(clone.menu);
        press("start");
        if (clone.choice) {
            expectModal("panelSex");
            // The question cannot be skipped: the back key has to leave the panel standing.
            back();
            expectModal("panelSex");
            press(clone.choice);
        }
        expectIdleIn(clone.gallery);
    }

    void pickPicture() {
        EXPECT_FALSE(app.canTap(kPicture));
        const Vec2 screen = engine().screen.size();
        // Eight swipes are a limit that ends the loop should the picture never come into reach.
        // The wait lets the scrolling run out before the next look.
        for (int swipe = 0; swipe < 8 && !app.canTap(kPicture); ++swipe) {
            app.drag(screen * Vec2{0.7f, 0.5f}, screen * Vec2{0.3f, 0.5f}, 30);
            app.wait(2);
        }
        // Kept for colourAndReturn() as well, which expects the gallery at the same place after
        // the picture.
        scroll = scrollNow();
        back();
        expectIdleIn(clone.menu);
        // This time the gallery opens directly, since the answer given in enterGallery() is
        // remembered.
        press("start");
        EXPECT_EQ(scrollNow(), scroll);

        press(kPicture);
        // The loading prompt ignores the back key and goes on to the picture.
        back();
        expectModal("PanelLoading(Clone)");
        app.wait(3);
        expectIdleIn("colorGame16");
    }

    void colourAndReturn() {
        app.colour(1);
        expectIdleIn("colorGame16");
        back();
        dismiss(kPrompt);
        expectIdleIn("colorGame16");

        // The second tap lands on the prompt that the first one opened, and must neither close it
        // nor press anything on it.
        doubleTap("buttonBack");
        expectModal(kPrompt);
        press("buttonQuit");
        expectIdleIn(clone.gallery);
        EXPECT_EQ(scrollNow(), scroll);
        // The newest work comes first, before the seven saved by the constructor.
        EXPECT_EQ(WorkList::coloured().entries().at(0), kPicture);
        press("buttonBack");
        expectIdleIn(clone.menu);
    }

    void browseWorks() {
        press("buttonRep");
        expectIdleIn("store");
        press("buttonRight");
        // Seven earlier works and the new one make eight: six on the first page and two on the
        // second.
        EXPECT_EQ(worksOnPage(), 2);
        press("buttonLeft");
        EXPECT_EQ(worksOnPage(), 6);
        press("buttonTitle2");
        // The other tab holds just the one free drawing from the constructor.
        EXPECT_EQ(worksOnPage(), 1);
        press("buttonTitle1");

        press("lines/bg1");
        // The new work was saved at this run's screen size, and that is how it is recognised.
        EXPECT_EQ(app.object("bg1/sp1").get<RawImage>().texture->pixels().size(), size) << "not the work just made";
        EXPECT_FALSE(app.canTap("lines/bg6") || app.canTap("buttonTitle2") || app.canTap("buttonRight"));
        // Chooses a frame and closes the work. Opened again, it must still have that frame, so the
        // choice outlives the zoom. The work stays open at the end, because the next two steps
        // start from it.
        press("s3");
        back();
        EXPECT_EQ(worksOnPage(), 6);
        press("lines/bg1");
        EXPECT_EQ(app.object("kuang").get<RawImage>().texture, engine().assets.texture("kuang/d3"));
    }

    void shareZoomedWork() {
        press("share");
        dismiss(kGate);
        press("share");
        passGate(app);
        settle();
        // Closing the share panel without choosing a target must send nothing to the host.
        dismiss("panelshare");
        EXPECT_THAT(app.callsOf("OpenShare"), IsEmpty());

        press("share");
        // The gate has to be passed anew for each attempt; the first pass does not count for the
        // second.
        passGate(app);
        press("buttonS2");
        const Path file = worksFolder() / "share.jpg";
        EXPECT_EQ(app.callsOf("OpenShare"), (Calls{{file.string(), 1}}));
        EXPECT_TRUE(fileExists(file));
    }

    void deleteZoomedWork() {
        // Here the second tap falls on the question that just opened and must not confirm it, so
        // all eight works are still there.
        doubleTap("buttonDel");
        dismiss("paneldel");
        EXPECT_THAT(WorkList::coloured().entries(), SizeIs(kEarlierWorks + 1));
        press("buttonDel");
        // The second tap must not delete another work: eight less one leaves seven.
        doubleTap("paneldel/buttonSure");
        EXPECT_THAT(WorkList::coloured().entries(), SizeIs(kEarlierWorks));
        EXPECT_EQ(WorkList::coloured().entries().at(0), "Canvas1");
        // The second tap may have zoomed the work that lay under the button.
        if (app.shown("kuang")) back();
        // Leaves the works for the menu, where exit() expects to begin.
        back();
    }

    void visitCommunity() {
        // In this variant the menu has no button for the works, which is why the journey takes
        // this step instead of the three about them.
        EXPECT_FALSE(app.shown("buttonRep"));
        press("buttonCommunity");
        dismiss(kGate);
        press("buttonCommunity");
        passGate(app);
        settle();
        // The host is told whether the gallery is the one for boys. The std::string makes this a
        // comparison of text; two plain char pointers would be compared by address.
        EXPECT_EQ(app.callsOf("ShowCommunity"), (Calls{{clone.gallery == std::string("homeBoy")}}));
    }

    void exit() {
        expectIdleIn(clone.menu);
        back();
        dismiss(kPrompt);
        expectIdleIn(clone.menu);
        back();
        press("buttonQuit");
        EXPECT_THAT(app.callsOf("onDestroy"), SizeIs(1));
        EXPECT_TRUE(engine().quitRequested());
    }

    // These three must stay declared above app: members are initialised in order of declaration,
    // and app is built from them.
    const IVec2 size = std::get<0>(GetParam());
    const VERSION variant = std::get<1>(GetParam());
    const Clone clone = std::get<2>(GetParam());

private:
    void settle() { app.wait(0.7); }
    void press(const std::string& name) {
        app.tap(name);
        settle();
    }
    void back() {
        app.back();
        settle();
    }
    // The point is worked out once, before the first tap, so the second tap hits whatever has come
    // up there in the meantime.
    void doubleTap(const std::string& name) {
        const Vec2 point = tapPoint(app.object(name)).value();
        app.tapAt(point);
        app.wait(0.2);
        app.tapAt(point);
        settle();
    }

    void expectIdleIn(const std::string& scene) const {
        EXPECT_EQ(app.scene(), scene);
        // Idle means that no panel is marked as up, no lock or blocker holds the touches, and the
        // app is not about to quit.
        EXPECT_FALSE(ads().IsShow || app.locked() || app.shown("blocker") || engine().quitRequested()) << scene;
    }
    /// The panel is up, and no press can reach anything outside it.
    void expectModal(const std::string& name) const {
        // Stops here if the panel is missing, before the lookup below needs it.
        ASSERT_TRUE(app.shown(name)) << name << " in " << app.scene();
        const Node& panel = app.object(name);
        forEachNode(engine().world.root(), [&](const Node& node) {
            EXPECT_TRUE(node.isWithin(panel) || !tapPoint(node)) << node.path() << " through " << name;
        });
    }
    /// The panel is up, and the back key closes it.
    void dismiss(const std::string& name) {
        expectModal(name);
        back();
        EXPECT_FALSE(app.shown(name)) << name;
    }

    float scrollNow() const { return app.object("PanelHome/content").position.x; }
    int worksOnPage() const {
        int count = 0;
        // Each slot that can be tapped adds one, as true counts for 1.
        for (int slot = 1; slot <= 6; ++slot) count += app.canTap("lines/bg" + std::to_string(slot));
        return count;
    }

    ColouringApp app{{.size = size, .variant = variant, .clone = clone.clone, .holdSplash = true}, std::nullopt};
    float scroll = 0;
};

TEST_P(Journey, LeadsFromTheMenuThroughAPictureAndTheWorksToTheExit) {
    enterGallery();
    pickPicture();
    colourAndReturn();
    // The order is fixed: browsing leaves a work zoomed, sharing needs it open, and deleting
    // removes it and returns to the menu.
    if (variant == VERSION::V560) {
        visitCommunity();
    } else {
        browseWorks();
        shareZoomedWork();
        deleteZoomedWork();
    }
    exit();
}

std::string nameOf(const testing::TestParamInfo<Journey::ParamType>& info) {
    // Indexed by the number of the enum value, so the names must stand in the order of VERSION. A
    // value past the end throws in at().
    constexpr std::array kVariants{"V550_ORIGIN", "V550_AD", "V560"};
    const auto& [size, variant, clone] = info.param;
    // The parts are joined by underscores because a test name may hold only letters, digits and
    // underscores. The width alone tells the three sizes apart.
    return std::to_string(size.x) + "_" + kVariants.at(static_cast<std::size_t>(variant)) + "_" + clone.menu;
}

// Three sizes, three variants and five clones give 45 sittings.
INSTANTIATE_TEST_SUITE_P(EveryBuild, Journey,
                         testing::Combine(testing::Values(k4By3, k16By9, k21By9),
                                          testing::Values(VERSION::V550_ORIGIN, VERSION::V550_AD, VERSION::V560),
                                          testing::ValuesIn(kClones)),
                         nameOf);

}  // namespace
}  // namespace crayons
