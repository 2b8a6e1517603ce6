/*
 * Takes one upload through the states Ready, Uploading and Uploaded, with enter() showing the
 * controls that fit each. onButtonSure() hands the path and type from initDelegate() to the ads
 * facade, whose answer arrives in onUploadCallBack(). A failure leads back to Ready for another
 * try, and a success leaves only the confirm button.
 */
#include "screens/popups/panel_upload.h"

#include "engine/render/text.h"
#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"

namespace crayons {
namespace {

constexpr auto kUploadedText = "上传成功";
constexpr float kSecondsPerTurn = 2;

}  // namespace

PanelUpload::PanelUpload() {
    expose("onButtonSure", &PanelUpload::onButtonSure);
    expose("onButtonConfirm", &PanelUpload::onButtonConfirm);
    expose("onButtonClose", &PanelUpload::onButtonClose);
    expose("onButtonCancel", &PanelUpload::onButtonClose);
}

void PanelUpload::initDelegate(const std::string& path, const std::string& gametype, panelClose cb) {
    path_ = path;
    gametype_ = gametype;
    fitScale(1);
    PanelCloseCallBack = std::move(cb);
}

void PanelUpload::load(const Fields& fields) {
    fields.need("loading", loading_);
    fields.need("buttonClose", buttonClose_);
    fields.need("buttonSure", buttonSure_);
    fields.need("buttonConfirm", buttonConfirm_);
}

void PanelUpload::start() {
    tween::turnLocal(loading_->child("load"), {0, 0, -360}, kSecondsPerTurn).fullTurn().repeat();
    Popup::start();
}

void PanelUpload::onBackKey() {
    // Neither test holds during Uploading, so the back key does nothing until the answer is in.
    if (state_ == State::Ready) onButtonClose();
    if (state_ == State::Uploaded) onButtonConfirm();
}

void PanelUpload::onButtonSure() {
    audio().playButton();
    enter(State::Uploading);
    const auto listener = [this](ADSTATE answer) { onUploadCallBack(answer); };
    // exchange() returns the old value, so the third argument is true on the first try and false
    // on a retry.
    ads().UploadImg(*this, listener, !std::exchange(isSetDelegate_, true), path_, gametype_);
}

void PanelUpload::onButtonClose() {
    audio().playButton();
    // The listener holds `this`, so it is dropped before the opener hears the result and may
    // destroy the popup.
    ads().CloseUploadDelegate(*this);
    report("quit");
}

void PanelUpload::onUploadCallBack(ADSTATE answer) {
    // Any answer but SHOW counts as a failure. The path and type are kept, so the sure button can
    // repeat the request.
    if (answer != ADSTATE::SHOW) {
        enter(State::Ready);
        AndroidControl::Toast("上传失败，请稍后再试");
        return;
    }
    enter(State::Uploaded);
    node().child("up/title").get<Text>().text = kUploadedText;
    AndroidControl::Toast(kUploadedText);
    ads().CloseUploadDelegate(*this);
}

void PanelUpload::enter(State state) {
    state_ = state;
    buttonSure_->setActive(state == State::Ready);
    buttonClose_->setActive(state == State::Ready);
    loading_->setActive(state == State::Uploading);
    buttonConfirm_->setActive(state == State::Uploaded);
}

}  // namespace crayons
