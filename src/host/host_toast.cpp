/*
 * Sizes the plate to the text, then schedules both fades and the end of the node together, so
 * nothing has to run each frame.
 */
#include "host/host_toast.h"

#include "engine/motion/tween.h"
#include "engine/scene/fields.h"

namespace crayons {
namespace {

/// Around the text, both sides together.
constexpr Vec2 kPadding{0.7f, 0.34f};
constexpr float kFadeSeconds = 0.2f;
constexpr float kLeastSeconds = 2, kMostSeconds = 8;
constexpr float kReadingSecondsPerByte = 0.08f;

}  // namespace

void HostToast::load(const Fields& fields) {
    fields.need("plate", plate_);
    fields.need("label", label_);
}

void HostToast::show(const std::string& message) {
    label_->text = message;
    plate_->size = label_->bounds().size() + kPadding;
    // It hangs from its top edge, however many lines it has.
    plate_->node().position.y = -plate_->size.y / 2;

    // Counts bytes, not characters: 50 bytes stay 4 seconds, 10 bytes are raised to 2 and 200 are
    // cut to 8.
    const float seconds =
        std::clamp(kReadingSecondsPerByte * static_cast<float>(message.size()), kLeastSeconds, kMostSeconds);
    for (Drawable* part : std::initializer_list<Drawable*>{&*plate_, &*label_}) {
        part->color.a = 0;
        tween::fade(part->node(), 1, kFadeSeconds);
        tween::fade(part->node(), 0, kFadeSeconds).delay(seconds);
    }
    // The fade-out starts at `seconds`, so the node must outlive it by one fade: 4.2 seconds for
    // 50 bytes.
    node().destroyAfter(seconds + kFadeSeconds);
}

}  // namespace crayons
