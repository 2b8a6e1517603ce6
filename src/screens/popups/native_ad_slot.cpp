/*
 * Fills a prompt's ad place from the facade's reports. open() moves from Closed to Empty, and the
 * first usable report moves on to HostDrawn, where the host gets the rectangle from area(), or to
 * Pictures, where showNextPicture() keeps restarting a timer. Each turn reads the facade's list
 * afresh, as it can change in between. close() leads back to Closed from any state.
 */
#include "screens/popups/native_ad_slot.h"

#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/widgets/touch_button.h"

namespace crayons {
namespace {

constexpr float kSecondsPerPicture = 4;

/// Stretches an object, and its collider with it, over `size` world units.
void stretch(Node& image, Vec2 size) {
    // A 2 by 1 frame over 4 by 3 units gives scales 2 and 3. The collider gets the unscaled size,
    // because the node's scale stretches it too.
    const Vec2 own = image.get<Sprite>().frame.size;
    image.scale = {size / own, 1};
    image.get<BoxCollider>().size = own;
}

}  // namespace

NativeAdSlot::NativeAdSlot() { expose("onButtonImage", &NativeAdSlot::onButtonImage); }

void NativeAdSlot::open() {
    // Set first, because a report can come during the call below, and onCallBack() ignores it in
    // any state but Empty.
    state_ = State::Empty;
    ads().showNativeDelegate(
        *this, [this](ADSTATE report, const NativeList&) { onCallBack(report); }, true);
}

void NativeAdSlot::close() {
    // Swapped first, so a repeated close() does nothing. The old state tells the facade whether
    // the host drew the ad.
    const State was = std::exchange(state_, State::Closed);
    if (was == State::Closed) return;
    tween::kill(node());
    ads().closeNativeDelegate(*this, was == State::HostDrawn);
}

NativeAdSlot::Area NativeAdSlot::area() const {
    const Vec2 corner = engine().camera.toScreen(pLeft_->worldPosition());
    const IVec2 origin(corner), extent(engine().camera.toScreen(pTop_->worldPosition()) - corner);
    return {origin.x, origin.y, extent.x, extent.y};
}

void NativeAdSlot::load(const Fields& fields) {
    fields.need("size", size_);
    fields.need("image", image_);
    fields.need("ad", ad_);
    fields.read("ad_kuang", ad_kuang_);
    fields.need("pLeft", pLeft_);
    fields.need("pTop", pTop_);
}

void NativeAdSlot::onCallBack(ADSTATE report) {
    if (state_ != State::Empty) return;
    if (report == ADSTATE::ABANDON) leaveToHost();
    // An empty list leaves the slot Empty, so a later report can still fill it.
    if (report == ADSTATE::SHOW && !ads().Natives().empty()) showFirstPicture();
}

void NativeAdSlot::onButtonImage() {
    if (state_ != State::Pictures) return;
    // A picture that the host has withdrawn has no index any more: its old one may be another ad's by now.
    for (const auto& picture : ads().Natives()) {
        if (picture->image.texture == image_->get<Sprite>().frame.texture) {
            return ads().clickNativeAdReport(picture->index);
        }
    }
}

void NativeAdSlot::leaveToHost() {
    state_ = State::HostDrawn;
    image_->setActive(true);
    image_->get<TouchButton>().setEnabled(false);
    stretch(*image_, size_);
    const auto [x, y, width, height] = area();
    AndroidControl::ShowNativeAndroid(x, y, width, height);
}

void NativeAdSlot::showFirstPicture() {
    state_ = State::Pictures;
    const NativeList pictures = ads().Natives();
    const auto unseen = std::ranges::find(pictures, false, &NativeInfoBlock::isShow);
    onChangeImage(unseen != pictures.end() ? unseen - pictures.begin()
                                           : randomRange(0, static_cast<int>(pictures.size()) - 1));
    onStartScroll();
}

void NativeAdSlot::showNextPicture() {
    const std::size_t count = ads().Natives().size();
    // An empty list hides the picture but keeps the timer going, so a refilled list shows up
    // again. The remainder also covers a list that has shrunk: position 4 with 2 pictures left
    // gives 5 % 2 = 1.
    count == 0 ? setPictureShown(false) : onChangeImage((nativeCurrentIndex_ + 1) % count);
    onStartScroll();
}

void NativeAdSlot::onChangeImage(std::size_t position) {
    nativeCurrentIndex_ = position;
    const auto picture = ads().Natives()[position];
    image_->get<Sprite>().frame = picture->image;
    stretch(*image_, size_);
    // A 4 by 3 slot and a 1 by 0.5 badge give 1.5 to the right and 1.25 down.
    const Vec2 toCorner = (size_ - ad_->get<Sprite>().frame.size) / 2.0f;
    ad_->position = {image_->position.x + toCorner.x, image_->position.y - toCorner.y, 0};
    setPictureShown(true);
    ads().showNativeAdReport(picture->index);
}

void NativeAdSlot::onStartScroll() {
    tween::timer(node(), kSecondsPerPicture, [this] { showNextPicture(); });
}

void NativeAdSlot::setPictureShown(bool shown) {
    for (const Ref<Node>& piece : {image_, ad_, ad_kuang_}) {
        if (piece) piece->setActive(shown);
    }
}

}  // namespace crayons
