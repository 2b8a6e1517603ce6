/*
 * Draws, stamps, erases, saves and uploads on the free-drawing screen, and compares the pixels on
 * screen and in the layers with the files that are left. FreeDrawing opens the scene and supplies
 * gestures; the helpers here turn an entry of the list of works into its folder and make the disk
 * fail in two ways. The saving tests rest on one rule: a drawing may leave the screen only after
 * it was stored or the child chose to drop it. The upload tests use the V560 variant, whose
 * questions on leaving differ.
 */
#include <csignal>
#include <optional>

#include <sys/resource.h>

#include "bridge/ad_control.h"
#include "engine/core/text.h"
#include "engine/image/codec.h"
#include "engine/render/sprite.h"
#include "painting/free_drawing.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;

// An entry free0_1-abc belongs to the folder free0/item1-abc.
Path folderOf(const std::string& entry) { return worksFolder() / replaceAll(entry, "_", "/item"); }
Image imageAt(const Path& file) { return decodeImage(readFile(file)); }
Pixel colourOf(const Node& crayon) { return toPixel(crayon.get<Sprite>().color); }

/// Nothing can be saved while a file stands where the folder of works belongs.
void breakTheDisk() { writeFile(worksFolder(), {}); }

/// While it lives, no file can grow beyond a size, as on a full disk.
class FileSizeLimit {
public:
    // With the signal ignored, a write beyond the limit fails with an error; its default action
    // would end the whole test program.
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft one again without special rights.
        const rlimit limit{bytes, old_.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the size of files");
    }
    // A copy would put the old limit back while the other object still relies on the new one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        // Comes after the limit is lifted, since a large write in between could otherwise raise
        // the signal with its old handler.
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit old_{};
    void (*signal_)(int);
};

/// Room for the layers of the drawing on screen and for the list of works, but not for the picture of the work.
std::size_t roomForAllButThePicture(const FreeDrawing& app) {
    constexpr int kScreenshotQuality = 60;
    constexpr std::size_t kMargin = 4096;
    // The limit applies to each file by itself, so the largest of them counts and not their sum.
    const std::size_t others =
        std::max({encodePng(app.layer("bgPaint")).size(), encodePng(app.layer("bgPaint2")).size(),
                  std::filesystem::file_size(engine().dataFolder() / "settings.db")});
    const std::size_t picture = encodeJpeg(engine().screenshot(Passes::Main), kScreenshotQuality).size();
    // The gap of at least 8192 bytes puts the middle more than 4096 away from both sizes. With
    // 10000 and 30000 bytes the limit is 20000: the layers fit, the picture does not.
    EXPECT_LT(others + 2 * kMargin, picture) << "the picture is too small to be told from the other files";
    return (others + picture) / 2;
}

TEST(FreeCanvas, EveryToolWorksUnderTheFingerOnEveryScreen) {
    for (const IVec2 size : {k4By3, k3By2, k16By9, k21By9}) {
        SCOPED_TRACE(size.x);
        FreeDrawing app({size});
        // The points are shares of the screen, so the same strokes suit every size: 0.25 of a
        // width of 1280 is x = 320.
        const Vec2 from = app.at(0.25f, 0.3f), to = app.at(0.75f, 0.3f), beside{0, 10};
        app.drag(from, to);
        EXPECT_EQ(app.seenAt(from), colourOf(app.object("button7")));
        EXPECT_EQ(app.seenAt(to), colourOf(app.object("button7")));
        // Ten pixels above and below the end of the stroke the paper must still be white, which
        // bounds the width of the line.
        EXPECT_EQ(app.seenAt(to + beside), kWhitePixel);
        EXPECT_EQ(app.seenAt(to - beside), kWhitePixel);

        app.tap("button2");
        app.drag(from, to);
        EXPECT_EQ(app.seenAt(to), colourOf(app.object("button2")));

        // The hue goes round once in 122 segments.
        app.tap("buttonRainbow");
        // Halfway, 61 of the 122 segments are done, half the circle of hues from red: that is
        // cyan, with no red and nearly full green and blue.
        app.drag(from, to, 122);
        EXPECT_THAT(app.seenAt(glm::mix(from, to, 0.5f)),
                    testing::FieldsAre(0, testing::Gt(220), testing::Gt(220), 255));
        app.scribble();
        // A new stroke starts again at red instead of going on from the last hue.
        EXPECT_EQ(app.seenAt(app.at(0.41f, 0.5f)), (Pixel{255, 0, 0, 255}));

        const Vec2 spot = app.at(0.3f, 0.7f);
        app.tap("buttonDone");
        // The sticker belongs where the finger went down; the rest of the drag must neither move
        // it nor add another.
        app.drag(spot, to);
        const Rect sticker{app.layer("bgPaint2").visibleBounds().min, app.layer("bgPaint2").visibleBounds().max};
        // Layer pixels become world units: relative to the middle of the 1280 by 720 layer,
        // divided by the pixels per unit, then through the node's transform.
        const Vec2 world = app.object("bgPaint2").toWorld() * ((sticker.center() - Vec2{640, 360}) / kPixelsPerUnit);
        EXPECT_LT(glm::distance(flipped(engine().camera.toScreen(world)), spot), 10);
        EXPECT_EQ(app.heard("tiny"), 1);

        app.tap("buttonEraser");
        app.drag(from, to);
        // A second pass over the sticker: the eraser has to clear both layers.
        app.drag(spot - Vec2{60, 0}, spot + Vec2{60, 0});
        EXPECT_EQ(app.seenAt(to), kWhitePixel);
        EXPECT_EQ(app.seenAt(spot + beside), kWhitePixel);
        // The eraser needs no colour, so the crayons are out of reach while it is chosen.
        EXPECT_FALSE(app.canTap("button2"));
    }
}

TEST(FreeLayout, ButtonsKeepClearOfCutOutsAndTheCrayons) {
    for (const Launch& setup :
         {Launch{k4By3}, {.cutout = {0, 90}}, {.size = k21By9, .platform = Platform::IPhone, .cutout = {60, 90}}}) {
        FreeDrawing app(setup);
        app.wait(0.5);
        const auto boxOf = [&](const std::string& name) { return screenRect(app.object(name)).value(); };
        EXPECT_TRUE(app.canTap("buttonCamera") && app.canTap("button0"));
        // The y of the cut-out is the width lost at the right edge.
        EXPECT_LT(boxOf("buttonEraser").max.x, setup.size.x - setup.cutout.y);
    }
}

TEST(FreeCanvas, TapsAndDragsThatBeginOnAControlLeaveNoMark) {
    FreeDrawing app;
    app.tapAt(app.at(0.5f, 0.5f));
    // The drags end on the paper but begin on a control, and where they begin decides.
    app.drag(*tapPoint(app.object("buttonCamera")), app.at(0.5f, 0.5f));
    app.drag(*tapPoint(app.object("button4")), app.at(0.5f, 0.5f));
    EXPECT_TRUE(app.isBlank());

    // Saving and leaving with blank paper must go through without a question and without creating
    // the folder of works.
    app.tap("buttonCamera");
    app.back();
    app.tap("buttonQuit");
    EXPECT_EQ(app.scene(), "menu");
    EXPECT_FALSE(exists(worksFolder()));
    EXPECT_EQ(engine().settings.getString(keys::kFreePicture, ""), "0");
}

TEST(FreeCanvas, AStrokeEndsWhenAPopupOpensOverIt) {
    FreeDrawing app;
    app.answers["isShowRelax"] = true;
    app.down(app.at(0.3f, 0.3f));
    app.move(app.at(0.4f, 0.3f));
    // Taken after the stroke has begun, so that it can be told whether the later moves extend it.
    const Image before = app.layer("bgPaint");

    app.message("onShowExit");
    app.move(app.at(0.5f, 0.3f));
    EXPECT_FALSE(app.shown("pen_cursor(Clone)"));
    app.up();
    app.tap("buttonQuit");
    // A move without a new press must not take up the stroke from before the popup.
    app.move(app.at(0.6f, 0.6f));
    EXPECT_TRUE(app.layer("bgPaint") == before);

    // The popup may end the old stroke, but a new press has to draw again.
    app.scribble();
    EXPECT_FALSE(app.layer("bgPaint") == before);
}

TEST(FreeSaving, TheCameraKeepsTheLayersAndAPictureOfTheChildsWorkAlone) {
    FreeDrawing app({k3By2});
    app.pickLineArt(1);
    app.tap("buttonDone");
    app.tapAt(app.at(0.5f, 0.5f));
    app.tap("buttonCommon");
    app.scribble();
    // The screen with the line art still on it, kept to show that taking the picture changes
    // nothing the child sees.
    const Image guided = engine().screenshot(Passes::All).cropped({{300, 200}, {850, 600}});
    app.tap("buttonCamera");
    // The newest work comes first, so after the second picture this one must be at the end.
    const std::string first = app.works().at(0);
    app.tap("buttonCamera");

    EXPECT_THAT(app.works(), ElementsAre(testing::Ne(first), MatchesRegex("free8_1-[0-9]{14}[0-9a-zA-Z]{5}")));
    // PNG keeps every pixel, so the layers can be compared exactly, unlike the JPEG below.
    EXPECT_TRUE(imageAt(folderOf(first) / "bg.png") == app.layer("bgPaint"));
    EXPECT_TRUE(imageAt(folderOf(first) / "bg2.png") == app.layer("bgPaint2"));
    EXPECT_TRUE(engine().screenshot(Passes::All).cropped({{300, 200}, {850, 600}}) == guided);

    Image shot = imageAt(folderOf(first) / "ss.jpg");
    ASSERT_EQ(shot.size(), k3By2);
    // Makes everything nearly white transparent, so visibleBounds encloses just the drawing: a
    // least channel of 240 counts as paper, 200 as paint.
    for (Pixel& pixel : shot.pixels()) pixel.a = std::min({pixel.r, pixel.g, pixel.b}) < 230 ? 255 : 0;
    EXPECT_NEAR(shot.visibleBounds().size().x, 240, 15);
    // Line art in the saved picture would stretch this box well beyond the stroke and the sticker.
    EXPECT_LT(shot.visibleBounds().size().y, 110);
}

TEST(FreeSaving, TheSavePanelAsksBeforeLeavingOrChangingTheLineArt) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        const std::string answer = keep ? "buttonSave" : "buttonUnSave";
        FreeDrawing app({.variant = keep ? VERSION::V550_AD : VERSION::V550_ORIGIN, .clone = CLONE::G2});
        app.scribble();
        // With an unsaved drawing, picking another line art opens the save panel instead of
        // changing it at once.
        app.pickLineArt(1);
        // Back must not close the panel, as the answer is tapped only afterwards.
        app.back();
        // The rest popup is held off while the question is open, and allowed again once it is
        // answered.
        EXPECT_FALSE(ads().IsCanShowRest);
        app.tap(answer);
        EXPECT_TRUE(app.isBlank());
        EXPECT_TRUE(app.shown("lineScale"));
        EXPECT_TRUE(ads().IsCanShowRest);

        app.scribble();
        app.tap("buttonBack");
        app.tap(answer);
        EXPECT_EQ(app.scene(), "menu_g2");
        // The line art picked is remembered whichever answer was given; its number also begins the
        // names of the works.
        EXPECT_EQ(engine().settings.getString(keys::kFreePicture, ""), "8");
        if (keep) {
            // Newest first: the drawing made on line art 8, then the one made before it was
            // picked.
            EXPECT_THAT(app.works(), ElementsAre(StartsWith("free8_1-"), StartsWith("free0_1-")));
        } else {
            EXPECT_FALSE(exists(worksFolder()));
        }
    }
}

TEST(FreeSaving, TappingOnAtAPickerSlotNeverThrowsTheDrawingAway) {
    for (const IVec2 size : {k4By3, k16By9}) {
        FreeDrawing app({size});
        app.scribble();
        app.tap("buttonNormalAll");
        app.wait(0.5);
        // Measured while the picker is still open; the taps below aim at where the slot was.
        const Rect slot = *screenRect(app.object("bg5/card"));
        app.tap("bg5");

        // Along its lower edge, while the save panel springs up and long after.
        for (int i = 0; i < 60; ++i) app.tapAt({size.x / 2 - 130, slot.max.y - 1});
        ASSERT_TRUE(app.shown("panelSave"));
        app.wait(1);
        app.tap("buttonUnSave");
        EXPECT_TRUE(app.isBlank());
    }
}

TEST(FreeSaving, AFailedSaveKeepsTheDrawingOnScreen) {
    // With nothing written at all, and with all written but the picture of the work.
    for (const bool roomForTheLayers : {false, true}) {
        SCOPED_TRACE(roomForTheLayers);
        FreeDrawing app({k21By9});
        app.scribble();
        const Image drawing = app.layer("bgPaint");
        // Declared outside the branches so that the limit holds for the whole round and is lifted
        // at its end.
        std::optional<FileSizeLimit> full;
        if (roomForTheLayers) {
            full.emplace(roomForAllButThePicture(app));
        } else {
            breakTheDisk();
        }

        app.tap("buttonCamera");
        // Even when the layers could be written, a work without its picture must not be listed.
        ASSERT_THAT(app.works(), IsEmpty());
        app.pickLineArt(1);
        app.tap("buttonSave");
        app.back();
        app.tap("buttonSave");
        // Neither changing the line art nor leaving may go ahead after its save has failed.
        ASSERT_EQ(app.scene(), "colorFree");
        EXPECT_TRUE(app.layer("bgPaint") == drawing);
        // Three tries, by the camera, the change of line art and the way out, give one toast each.
        EXPECT_THAT(app.callsOf("toast"), testing::AllOf(SizeIs(3), testing::Each(HostArguments{"保存失败"})));
        EXPECT_THAT(app.works(), IsEmpty());

        app.back();
        // Giving the drawing up needs no disk, so it remains a way out.
        app.tap("buttonUnSave");
        EXPECT_EQ(app.scene(), "menu");
    }
}

TEST(FreeSaving, ClosingTheWindowSavesOnlyWhatIsNotSavedYet) {
    FreeDrawing app;
    app.scribble();
    app.tap("buttonCamera");
    engine().closing.raise();
    // The drawing was saved by the camera and not changed since, so closing adds nothing.
    EXPECT_THAT(app.works(), SizeIs(1));

    app.scribble();
    // Opens the save panel; closing with the question unanswered must still keep the drawing.
    app.back();
    engine().closing.raise();
    ASSERT_THAT(app.works(), SizeIs(2));
    EXPECT_TRUE(imageAt(folderOf(app.works()[0]) / "bg.png") == app.layer("bgPaint"));
}

TEST(FreeSaving, LeavingStopsTheLaughsWithTheMusicOff) {
    FreeDrawing app;
    Exchange::bgSound = 0;
    engine().settings.set(keys::kMusic, 0);
    const auto laughs = [&] {
        return std::ranges::count_if(app.record.sounds, [](auto& clip) { return clip.starts_with("haha"); });
    };
    app.wait(15);
    // Counted over everything recorded so far; the same number after leaving means that no laugh
    // was added.
    const auto before = laughs();
    EXPECT_GT(before, 0);

    app.back();
    app.tap("buttonQuit");
    app.wait(30);
    EXPECT_EQ(laughs(), before);
}

// The whole dialogue in the order it needs: ask, agree, receive the host's report of success,
// confirm.
void upload(TestApp& app) {
    app.tap("buttonUpload");
    app.tap("buttonSure");
    app.message("onChangePC_UPLOAD", "1");
    app.tap("buttonConfirm");
}

TEST(FreeUpload, AnUploadedDrawingIsAlsoKeptOnLeaving) {
    FreeDrawing app({.variant = VERSION::V560});
    // There is nothing to upload on blank paper.
    EXPECT_FALSE(app.shown("buttonUpload"));
    app.scribble();
    upload(app);
    const Path picture = worksFolder() / "free0/itemupload/ss.jpg";
    EXPECT_THAT(app.record.calls,
                testing::Contains(testing::Field(&HostCall::arguments, HostArguments{picture.string(), "free"})));
    EXPECT_TRUE(fileExists(picture));
    EXPECT_FALSE(app.shown("buttonUpload"));

    app.back();
    // After an upload the way out asks for a plain goodbye and not about saving, yet the drawing
    // must end up in the list.
    app.tap("buttonQuit");
    EXPECT_EQ(app.scene(), "menu");
    EXPECT_THAT(app.works(), SizeIs(1));
}

TEST(FreeUpload, OtherDrawingsAreOfferedForUploadAndNeverSaved) {
    FreeDrawing app({.variant = VERSION::V560});
    app.scribble();
    app.pickLineArt(1);
    // In this variant the drawing gives way at once, without the save panel.
    EXPECT_TRUE(app.isBlank());
    EXPECT_FALSE(app.shown("buttonUpload"));

    app.scribble();
    upload(app);
    // Paint added after the upload makes the way out ask again; turning the offer down leaves
    // without saving.
    app.scribble();
    app.back();
    app.tap("buttonCancel");
    EXPECT_EQ(app.scene(), "menu");
    EXPECT_THAT(app.works(), IsEmpty());
}

TEST(FreeUpload, ABrokenDiskNeverTrapsTheChild) {
    for (const bool uploaded : {true, false}) {
        FreeDrawing app({.variant = VERSION::V560});
        app.scribble();
        if (uploaded) upload(app);
        // The upload has created the folder, which must go before a file can take its place.
        remove_all(worksFolder());
        breakTheDisk();

        app.back();
        // An uploaded drawing is saved on quitting. When that fails the app stays, and the save
        // panel offers the way out that the other round gets directly.
        if (uploaded) app.tap("buttonQuit");
        EXPECT_EQ(app.scene(), "colorFree");
        app.tap("buttonUnSave");
        EXPECT_EQ(app.scene(), "menu");
    }
}

}  // namespace
}  // namespace crayons
