/*
 * Looks up two tagged objects once, when each service is constructed, and switches their
 * components. The locker's collider is itself the lock state, its "mask" object carries the tint,
 * and the masker's drawable is shown or hidden. If a tagged object is absent, the calls do nothing
 * and isLocking() is false.
 */
#include "foundation/lock_screen.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/render/drawable.h"
#include "foundation/saved_keys.h"

namespace crayons {
namespace {

constexpr int kTintOff = -1;
constexpr std::array<Color, 3> kTints{
    {{0.937f, 0.784f, 0.427f, 0.14f}, {0.674f, 0.952f, 0.67f, 0.14f}, {0.96f, 0.376f, 0.474f, 0.14f}}};

}  // namespace

LockScreen& LockScreen::getInstance() { return engine().service<LockScreen>(); }

LockScreen::LockScreen() : locker_(engine().world.findWithTag("locker")) {
    // Whatever would have released the lock is gone with the old scene.
    engine().sceneChanging.add(*this, [this] { unlockAll(); });
}

bool LockScreen::isLocking() const { return locker_ && locker_->get<BoxCollider>().enabled(); }

void LockScreen::ShowMask(int mode) {
    Node* mask = locker_ ? locker_->find("mask") : nullptr;
    if (!mask) return;
    mask->setActive(mode != kTintOff);
    // Mode 1 takes the second tint. A mode such as 5 leaves the mask active but fully transparent,
    // so the table is never read out of range.
    mask->get<Drawable>().color = mode >= 0 && mode < std::ssize(kTints) ? kTints[mode] : kWhite.withAlpha(0);
}

// A setting that is absent or not a number counts as off.
void LockScreen::init() { ShowMask(parseInt(engine().settings.getString(keys::kEyeMode, "")).value_or(kTintOff)); }

void LockScreen::setLocked(bool locked) {
    if (locker_) locker_->get<BoxCollider>().setEnabled(locked);
}

PanelMask& PanelMask::getInstance() { return engine().service<PanelMask>(); }

PanelMask::PanelMask() : masker_(engine().world.findWithTag("masker")) {}

void PanelMask::setShown(bool shown) {
    if (masker_) masker_->get<Drawable>().setEnabled(shown);
}

}  // namespace crayons
