/*
 * Puts a chosen frame around the zoomed work and sends the two to the host as one JPEG.
 * onButtonKuang() sets the frame's texture on kuang_, from which makeShare() later takes it.
 * onShare() opens the parent gate, and only its "sure" brings up the share panel, whose buttons
 * call share() with a target. The work must stay zoomed throughout, since its entry and its size
 * are taken from the zoomed slot.
 */
#include "bridge/android_control.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/image/codec.h"
#include "engine/render/sprite.h"
#include "foundation/audio_manager.h"
#include "foundation/ui_adaptation.h"
#include "screens/popups/panel_parent.h"
#include "screens/works/panel_select_rep.h"
#include "screens/works/share_image.h"

namespace crayons {
namespace {

/// The frame's scale on a 16:9 screen, and the pixels it has in the share image at scale 1.
constexpr Vec2 kFrameScale{0.82f, 0.92f};
constexpr Vec2 kFramePixels{1280, 720};
/// The badge's distance from the left and bottom edges of a 16:9 share image, in pixels.
constexpr float kBadgeInset = 100;
constexpr int kShareQuality = 90;

}  // namespace

// Only the width follows the screen. At a factor of 1 the share image measures about 1280 * 0.82 =
// 1050 by 720 * 0.92 = 662 pixels.
Vec2 PanelSelectRep::frameScale() { return kFrameScale * Vec2(UIadaptation::getOnly2(), 1); }

void PanelSelectRep::onButtonKuang(Node& item) {
    audio().playButton(kClickLinger);
    // The button "s3" stands for the frame "kuang/d3".
    const std::string frame = "kuang/" + replaceAll(item.get<Sprite>().frame.name, "s", "d");
    kuang_->get<RawImage>().texture = engine().assets.texture(frame);
}

void PanelSelectRep::onShare() {
    audio().playButton();
    auto& gate = openPopup<PanelParent>(panelParentInstantiate_);
    gate.initDelegate([this, &gate](const std::string& result) {
        // The gate is closed whatever it reports. The reference to it stays valid until then,
        // because a popup never destroys itself.
        closePopup(gate, Banner::StaysHidden);
        if (result == "sure") panelshare_->setActive(true);
    });
}

void PanelSelectRep::share(int target) {
    panelshare_->setActive(false);
    try {
        // Reading, composing and writing all throw when they fail, so the one handler below covers
        // them and the host is not called.
        AndroidControl::Share(makeShare(readScreenshot(zoomedEntry())).string(), target);
    } catch (const std::exception& error) {
        logWarning(std::string("a work cannot be shared: ") + error.what());
        AndroidControl::Toast("分享失败");
    }
}

Path PanelSelectRep::makeShare(const Image& screenshot) const {
    const TexturePtr frame = kuang_->get<RawImage>().texture;
    // share() turns this into the failure message.
    if (!frame) throw std::runtime_error("it has no frame");
    const float length = UIadaptation::getOnly2();
    // The work's size is worked out as it appears on the screen, so that it sits in the frame as
    // the child saw it. The slot's scale is local, hence the extra `length`, which start() gave
    // the root.
    const ShareLayout layout{.size = frameScale() * kFramePixels,
                             .workSize = currentBG_->imageSize() * currentBG_->node().scale.x *
                                         WorkSlot::kThumbnailScale * length * kPixelsPerUnit,
                             .badgeCorner = Vec2(length, 1) * kBadgeInset};
    const Image image =
        composeShareImage(screenshot, frame->copyPixels(), engine().assets.texture("share")->copyPixels(), layout);

    // Every share uses this one file name. The image is composed first, so a piece that does not
    // fit leaves the earlier file alone.
    Path file = worksFolder() / "share.jpg";
    writeFile(file, encodeJpeg(image, kShareQuality));
    return file;
}

}  // namespace crayons
