/*
 * Plays the stamp's animation as a chain in which each step starts the next: init() brings the
 * stamp to the origin, lift() takes it back and uncovers the score, linger() waits and ends the
 * panel. The whole takes about 0.35 + 0.3 + 0.2 + 1.1 = 1.95 seconds.
 */
#include "painting/colouring/panel_chuo.h"

#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"
#include "foundation/ui_adaptation.h"

namespace crayons {
namespace {

constexpr float kLandSeconds = 0.35f;
constexpr float kPressSeconds = 0.3f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kLiftDegrees = 45;
constexpr float kLingerSeconds = 1.1f;

}  // namespace

void PanelChuo::load(const Fields& fields) {
    fields.need("chuo", chuo);
    fields.need("heng", heng);
    fields.need("text", text);
}

void PanelChuo::init(const std::string& score) {
    node().scale = {Vec2(UIadaptation::getOnly()), 1};
    text->text = score;
    showScore(false);
    tween::moveLocal(*chuo, Vec3(0), kLandSeconds);
    // `home` is noted here because lift() has to bring the stamp back to where it came from.
    tween::turnLocal(*chuo, Vec3(0), kLandSeconds).onComplete([this, home = chuo->position] { lift(home); });
}

void PanelChuo::showScore(bool shown) const {
    text->setEnabled(shown);
    heng->setActive(shown);
}

void PanelChuo::lift(Vec3 home) {
    tween::turnLocal(*chuo, {0, 0, kLiftDegrees}, kLiftSeconds)
        .delay(kPressSeconds)
        .onStart([this, home] {
            audio().playWin();
            tween::moveLocal(*chuo, home, kLiftSeconds);
            showScore(true);
        })
        .onComplete([this] { linger(); });
}

void PanelChuo::linger() {
    chuo->setActive(false);
    // Runs on the panel's node, as the stamp's own has just been switched off.
    tween::timer(node(), kLingerSeconds, [this] {
        node().destroy();
        // kDone is static, so nothing of the destroyed panel is read here.
        engine().events.raise(kDone);
    });
}

}  // namespace crayons
