/*
 * Plays one video and turns its outcome into the popup's result, with the app muted in between.
 * Both entry points store the opener's callback before onButtonPlay() can run, because an answer
 * may come during that call. The answer passes through onCallBack() to finish(), which restores
 * the sound, tells the opener and drops the listener.
 */
#include "screens/popups/panel_video.h"

#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"

namespace crayons {
namespace {

constexpr Vec3 kOutOfView{100, 100, 0};

}  // namespace

PanelVideo::PanelVideo() {
    expose("onButtonPlay", &PanelVideo::onButtonPlay);
    expose("onButtonClose", &PanelVideo::onButtonClose);
    expose("onButtonCancel", &PanelVideo::onButtonClose);
}

void PanelVideo::initDelegate(panelClose cb) {
    fitScale(kPromptScale);
    if (!ads().IsShowHint) return initDelegateAuto(std::move(cb));
    PanelCloseCallBack = std::move(cb);
}

void PanelVideo::initDelegateAuto(panelClose cb) {
    node().position = kOutOfView;
    PanelCloseCallBack = std::move(cb);
    onButtonPlay();
}

void PanelVideo::load(const Fields& fields) { fields.need("hint", hint_); }

void PanelVideo::start() {
    ads().IsCanShowFullVideo = false;
    Popup::start();
}

void PanelVideo::onBackKey() {
    if (!hint_->active()) onButtonClose();
}

void PanelVideo::onButtonPlay() {
    audio().muteall(true);
    audio().playButton();
    const auto listener = [this](ADSTATE state) { onCallBack(state); };
    // The third argument is true only for the first play, when the flag was still false.
    ads().ShowVideo(*this, listener, !std::exchange(isSetDelegate_, true));
}

void PanelVideo::onButtonClose() {
    // Nobody will hear the end of a video that is still pending, so the sound has to come back now.
    if (isSetDelegate_) audio().muteall(false);
    audio().playButton();
    ads().CloseVideoDelegate(*this);
    report("quit");
}

void PanelVideo::onCallBack(ADSTATE state) {
    // An answer that is none of these three changes nothing, and the popup goes on waiting.
    if (state == ADSTATE::SHOW) finish("reward");
    if (state == ADSTATE::ABANDON) finish("skip");
    if (state == ADSTATE::FAILED) {
        // This precedes finish() because the opener may close the popup there, and onDestroy() has
        // to have the last word on the flag.
        ads().IsCanShowFullVideo = false;
        finish("failed");
    }
}

void PanelVideo::finish(const std::string& result) {
    audio().muteall(false);
    // The popup must outlive the opener's callback, as the back key and the listener are given up
    // after it.
    tellOpener(result);
    giveBackKey();
    ads().CloseVideoDelegate(*this);
}

}  // namespace crayons
