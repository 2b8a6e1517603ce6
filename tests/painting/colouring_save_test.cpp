/*
 * Plays through colouring, leaving and closing, then compares what is on disk, in the settings and
 * in the list of works with what the app still shows. Paint is made by gestures through
 * ColouringApp, while the saved files are decoded directly, so a save is judged by its result and
 * not by its toast alone. Further tests block a file to make a save fail, or raise the closing
 * signal at different moments of the zoom-out. The rest cover what follows from leaving: the
 * laughs, the prompts and the upload button.
 */
#include "bridge/ad_control.h"
#include "engine/image/codec.h"
#include "foundation/saved_works.h"
#include "painting/colouring_app.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The toasts for a work that was saved by itself and for a save that failed.
constexpr auto kSaved = "已自动保存作品";
constexpr auto kFailed = "保存失败";

// Decodes the file anew at each call, so it can be compared before and after a save.
Image savedColours() { return decodeImage(readFile(PaintFiles("Canvas12", 4, 1).colour)); }

/// The share of the saved screenshot that looks different from an image.
double screenshotDifference(const Image& image) {
    const Image saved = decodeImage(readFile(worksFolder() / "Canvas12/ss.jpg"));
    // Images of different sizes count as wholly different, which also keeps the loop within both.
    if (saved.size() != image.size()) return 1;
    double different = 0;
    for (std::size_t i = 0; i < saved.pixels().size(); ++i) {
        // Only green is compared, and a gap of up to 48 is put down to JPEG loss: 200 against 160
        // is equal, 200 against 150 is not.
        different += std::abs(saved.pixels()[i].g - image.pixels()[i].g) > 48;
    }
    return different / static_cast<double>(saved.pixels().size());
}

TEST(ColouringSave, PaintIsStillThereTomorrow) {
    // Declared outside the block, so the folder outlives the first app and the second one opens
    // the same data.
    const TempFolder data;
    Image colours, stamps;
    {
        ColouringApp app({.data = data.path()});
        // Canvas12 starts at the end of the list; saving must move it to the front without listing
        // it twice.
        engine().settings.set(keys::kColouredWorks, "Canvas3|Canvas12");
        engine().settings.set(keys::kSex, "boy");
        app.zoomIn(4);
        app.fill();
        app.tap("buttonDone");
        app.tapAt(app.spot());
        app.zoomOut();
        colours = app.colours();
        stamps = app.stamps();
        // Filling and stamping end in a single save, made by the zoom-out.
        EXPECT_THAT(app.toasts(), ElementsAre(kSaved));
        EXPECT_FALSE(app.shown("buttonUpload"));

        // The animation is stopped first, or the reference picture and the saved one would show
        // different moments.
        tween::kill(app.object("action0"));
        const Image work = engine().screenshot(Passes::Main);
        // The mask covers the screen while the app leaves, yet it must not appear in the saved
        // screenshot.
        LockScreen::getInstance().ShowMask(2);
        app.leave();
        EXPECT_EQ(app.scene(), "homeBoy");
        EXPECT_THAT(WorkList::coloured().entries(), ElementsAre("Canvas12", "Canvas3"));
        EXPECT_LT(screenshotDifference(work), 0.002);
    }
    ColouringApp app({.data = data.path()});
    app.zoomIn(4);
    EXPECT_TRUE(app.colours() == colours);
    EXPECT_TRUE(app.stamps() == stamps);
}

TEST(ColouringSave, AVisitWithoutPaintLeavesNoTrace) {
    ColouringApp app;
    app.zoomIn(4);
    app.back();
    // Gives the zoom-out time to finish, so that the next back is meant for the overview.
    app.wait(1.6);
    app.back();
    app.wait(0.5);
    app.tap("buttonClose");
    app.wait(0.5);
    app.leave();
    EXPECT_EQ(app.scene(), "homeGirl");
    EXPECT_THAT(app.toasts(), IsEmpty());
    EXPECT_THAT(WorkList::coloured().entries(), IsEmpty());
    // Not even an empty folder may be left behind.
    EXPECT_FALSE(std::filesystem::exists(worksFolder()));
}

TEST(ColouringSave, AFailedSaveKeepsTheOldFilesAndIsTriedAgain) {
    for (const bool onLeaving : {false, true}) {
        ColouringApp app;
        app.colour(4);
        const Image old = app.colours();
        // A directory under the temporary name of one stamps file makes writing that file fail.
        const Path obstacle = PaintFiles("Canvas12", 4, 2).stamps.string() + ".new";
        std::filesystem::create_directory(obstacle);
        app.zoomIn(4);
        app.tap("button2");
        app.fill();
        app.zoomOut();
        const Image fresh = app.colours();
        EXPECT_FALSE(fresh == old);
        // Only one file was blocked, but the colours of another must be the old ones too: a save
        // replaces everything or nothing.
        EXPECT_TRUE(savedColours() == old);

        std::filesystem::remove(obstacle);
        if (!onLeaving) {
            // Zooming in and out without new paint is enough to try the failed save again; in the
            // other round leaving does it.
            app.zoomIn(4);
            app.zoomOut();
            EXPECT_TRUE(savedColours() == fresh);
        }
        app.leave();
        EXPECT_TRUE(savedColours() == fresh);
        // Both rounds end with three toasts, so leaving after a successful second try does not
        // save once more.
        EXPECT_THAT(app.toasts(), ElementsAre(kSaved, kFailed, kSaved));
    }
}

TEST(ColouringSave, ClosingTheWindowSavesAsLeavingWould) {
    // While painting, under the score stamp, during the zoom-out and in the overview.
    for (const double sinceBack : {0.0, 1.0, 2.4, 4.0}) {
        SCOPED_TRACE(sinceBack);
        ColouringApp app;
        // Taken before painting. The saved screenshot must show the overview even if the window
        // closes while zoomed in; the tolerance of 2% leaves room for the new paint.
        const Image overview = engine().screenshot(Passes::Main);
        app.zoomIn(4);
        app.fill();
        // Zero stands for no back at all, with the part still open.
        if (sinceBack > 0) app.back();
        app.wait(sinceBack);
        engine().closing.raise();
        EXPECT_TRUE(savedColours() == app.colours());
        // The score must be recorded even when the closing comes before the stamp has run its
        // course.
        EXPECT_GT(engine().settings.getInt(keys::partScore("Canvas12", 4), 0), kBaseScore);
        EXPECT_THAT(WorkList::coloured().entries(), ElementsAre("Canvas12"));
        EXPECT_LT(screenshotDifference(overview), 0.02);
    }
}

TEST(ColouringLeave, TheIdleLaughsStopEvenWithTheMusicOff) {
    ColouringApp app;
    const auto laughs = [&] {
        // The exchange empties the record, so each call counts only the sounds since the one
        // before.
        return std::ranges::count_if(std::exchange(app.record.sounds, {}),
                                     [](auto& name) { return name.starts_with("haha"); });
    };
    app.wait(25);
    // Without a laugh beforehand, the silence at the end would prove nothing.
    ASSERT_GT(laughs(), 0);
    Exchange::bgSound = 0;
    app.leave();
    // Throws away the laughs heard up to the moment of leaving.
    laughs();
    app.wait(25);
    EXPECT_EQ(laughs(), 0);
}

TEST(ColouringLeave, MoreIsOfferedOnceBeforeThePrompt) {
    ColouringApp app;
    ads().IsShowVideo = true;
    ads().VideoPercent = 100;
    app.back();
    app.wait(0.5);
    EXPECT_TRUE(app.shown("PanelWxGames(Clone)"));
    app.back();
    app.wait(0.5);

    // The third back must lead to the exit prompt and not offer the games again.
    app.back();
    EXPECT_TRUE(app.shown("PanelExit(Clone)"));
    EXPECT_FALSE(app.shown("PanelWxGames(Clone)"));
}

TEST(ColouringLeave, TheUploadButtonShowsUntilTheLatestPaintIsUploaded) {
    ColouringApp app({.variant = VERSION::V560});
    app.colour(4);
    app.tap("buttonUpload");
    app.wait(0.5);
    // Backing out of the first attempt must leave the button usable for a second one.
    app.back();
    app.wait(0.5);
    app.tap("buttonUpload");
    app.wait(0.5);
    app.tap("buttonSure");
    app.wait(0.5);
    const Path screenshot = worksFolder() / "Canvas12/upload/ss.jpg";
    EXPECT_TRUE(fileExists(screenshot));
    EXPECT_THAT(app.callsOf("UploadImg"), ElementsAre(HostArguments{screenshot.string(), "color"}));
    // Stands in for the host's report on the upload, which has to arrive before the confirmation
    // is tapped.
    ads().setUploadState(ADSTATE::SHOW);
    app.tap("buttonConfirm");
    app.wait(0.5);

    // A look at a part without painting must not bring the button back; new paint must.
    app.zoomIn(1);
    app.zoomOut();
    EXPECT_FALSE(app.shown("buttonUpload"));
    app.colour(1);
    EXPECT_TRUE(app.canTap("buttonUpload"));
}

}  // namespace
}  // namespace crayons
