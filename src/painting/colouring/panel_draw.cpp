/*
 * Sets up the colouring screen and switches its tools and hint. The constructor exposes the
 * handlers by name, load reads the scene data, and start then fits the picture to the screen
 * before it lays out the controls. Three fields carry the tool state: tool is what a touch uses,
 * buttonState is the choice to come back to, and isNormal says that the hint is on. Handlers
 * change these first and then call setButtonState, which brings the picture, the buttons and the
 * crayon strip into line.
 */
#include "painting/colouring/panel_draw.h"

#include "bridge/ad_control.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_animator.h"
#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/safe_area.h"
#include "foundation/ui_adaptation.h"
#include "painting/colouring/panel_chuo.h"
#include "painting/colouring/picture_fit.h"

namespace crayons {
namespace {

constexpr float kBackgroundScale = 1.1f;
constexpr int kHintVoice = 4;

}  // namespace

PanelDraw::PanelDraw() {
    expose("onUpload", &PanelDraw::onUpload);
    expose("onMagic", &PanelDraw::onMagic);
    expose("onBucket", &PanelDraw::onBucket);
    expose("onNormal", &PanelDraw::onNormal);
    expose("onNormalAll", &PanelDraw::onNormal);
    expose("playWin", &PanelDraw::playWin);
    expose("allColor", &PanelDraw::allColor);
}

void PanelDraw::load(const Fields& fields) {
    PaintingScreen::load(fields);
    fields.need("bg", bg);
    fields.need("bgPaint", bgPaint);
    fields.need("buttonNormal", buttonNormal);
    fields.read("itemScale", itemScale);
    fields.read("itemScaleBesideCutout", itemScaleBesideCutout);
    fields.need("scoreInstantiate", scoreInstantiate);
    fields.need("colorInstantiate", colorInstantiate);
}

void PanelDraw::start() {
    PaintingScreen::start();
    loadItem();
    bg->get<Sprite>().scale = Vec2(kBackgroundScale);
    UIAlignment();
    layOutControls();
    engine().events.listen(PanelChuo::kDone, *this, [this] { onChuoCallBack(); });
    // The order matters: skipToOverview ends a running visit and thereby sets isAllHaveColor,
    // which saveVisit tests before it captures the picture.
    engine().closing.add(*this, [this] {
        skipToOverview();
        saveVisit();
    });
}

void PanelDraw::loadItem() { panel_action = node().child(Exchange::CanvasName + "Actions"); }

void PanelDraw::UIAlignment() {
    if (UIadaptation::isWide()) rightButtonH /= UIadaptation::getOnly2();
    const PictureFit fit = pictureFit(Exchange::pictureNumber(), UIadaptation::fit());
    node().scale = {node().scale.x * fit.scale, 1};
    node().position.y = fit.y;
    // Replaces the table for the whole visit; moveToScale reads it at each zoom-in.
    if (SA::hasCutout()) itemScale = itemScaleBesideCutout;
}

float PanelDraw::homeBarLift() { return CrayonStrip::homeBarLift() * stripScale(UIadaptation::fit()); }

void PanelDraw::layOutControls() {
    // The column needs at least two buttons, since the lift is shared among the gaps between them:
    // with five buttons each gap gives up a quarter of it.
    const float size = 1 / UIadaptation::getOnly3();
    // The tick rises with the crayons that end under its lid, and the tools move closer together to make room.
    rightButtonH -= homeBarLift() / static_cast<float>(toolButtons.column().size() - 1);
    pinButtons(size);
    pin(*buttonNormal, size);
    buttonNormal->position.y += homeBarLift();
    controls = ColouringControls({buttonBack, buttonNormalAll, buttonUpload, buttonNormal,
                                  panel_down->get<CrayonStrip>(), toolButtons.column()});
}

void PanelDraw::chooseTool(Tool chosen) {
    // Cleared first, so that the base class handles the choice with the hint already off.
    isNormal = false;
    PaintingScreen::chooseTool(chosen);
}

void PanelDraw::onNormal() {
    isPlayNormal = false;
    buttonNormalAll->get<SpriteAnimator>().stopAndResetFrame();
    audio().playButton();
    isNormal = !isNormal;
    if (isNormal) AndroidControl::Statistics("draw_normal", "video_none");
    // Brings back the remembered tool before the strip and the buttons are told of it, so
    // switching the hint off resumes that tool.
    tool = buttonState;
    panel_down->send("onNormal", isNormal);
    panel_down->send("onPenAct", !isNormal && usesCrayon(tool));
    setButtonState();
}

void PanelDraw::eraserAndnormalOFF() {
    // A crayon tool in use is remembered. Otherwise the bucket stays if it was the remembered
    // tool, and anything else falls back to the common pen. The test needs the old isNormal, which
    // is therefore cleared afterwards.
    if (!isNormal && usesCrayon(tool)) {
        buttonState = tool;
    } else {
        tool = buttonState == Tool::Bucket ? Tool::Bucket : Tool::Common;
    }
    isNormal = false;
    setButtonState();
}

void PanelDraw::setButtonState() {
    showNormal(isNormal);
    toolButtons.highlight(isNormal ? std::nullopt : std::optional(tool));
    buttonNormalAll->get<Sprite>().setSprite(isNormal ? "ck_button_di3" : "ck_button_di2");
    if (isNormal) audio().playEffectCommonInGaming(kHintVoice);
    panel_down->send("onHide", !isNormal && !usesCrayon(tool));
}

// Leaves buttonState, the highlight and the hint button's sprite alone; beginPainting sets the
// last two itself.
void PanelDraw::resetTool() {
    tool = Tool::Common;
    isNormal = false;
    showNormal(false);
}

// Hides the paint without changing it. It works on zoom.lines, so it does nothing once
// returnToOverview has emptied zoom.
void PanelDraw::showNormal(bool isShow) const {
    for (const Ref<Node>& line : zoom.lines) {
        line->child("draw").get<Sprite>().setEnabled(!isShow);
        line->child("draw2").get<Sprite>().setEnabled(!isShow);
        line->child("normal").get<Sprite>().setEnabled(isShow);
    }
}

void PanelDraw::playWin() { audio().playWin(); }

void PanelDraw::allColor() { ads().showBanner(ADALIGN::TOP); }

}  // namespace crayons
