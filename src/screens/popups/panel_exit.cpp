/*
 * One prompt serves several questions: initDelegate() dresses it by type and opens its ad slot,
 * and both buttons and the back key end in finish(). answerRestReminder() opens the prompt
 * whenever the facade's rest callback fires, with the type that it brings.
 */
#include "screens/popups/panel_exit.h"

#include <array>

#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"

namespace crayons {
namespace {

struct Question {
    std::string_view type;
    std::string_view title;
};
constexpr auto kQuestions = std::to_array<Question>(
    {{PanelExit::kExit, "确认退出"}, {PanelExit::kReturn, "确认返回"}, {PanelExit::kRest, "休息一下吧"}});

}  // namespace

PanelExit::PanelExit() {
    expose("onButtonClose", &PanelExit::onButtonClose);
    expose("onButtonQuit", &PanelExit::onButtonQuit);
}

void PanelExit::initDelegate(const std::string& type, panelClose cb) {
    // Scaled before slot_->open(), because the slot may at once give the host its rectangle, which
    // is measured from world positions.
    fitScale(kPromptScale);
    type_ = type;
    dress();
    PanelCloseCallBack = std::move(cb);
    slot_->open();
}

void PanelExit::load(const Fields& fields) {
    fields.need("buttonQuit", buttonQuit_);
    fields.need("buttonClose", buttonClose_);
    fields.need("bg", bg_);
    fields.need("title", title_);
    fields.need("slot", slot_);
}

// The rest prompt hides its close button, so the back key has to answer "quit" there.
void PanelExit::onBackKey() { type_ == kRest ? onButtonQuit() : onButtonClose(); }

void PanelExit::dress() {
    const auto question = std::ranges::find(kQuestions, type_, &Question::type);
    if (question == kQuestions.end()) return;
    title_->text = question->title;
    bg_->setSprite("exit_" + type_);
    if (type_ == kRest) {
        buttonClose_->setActive(false);
        buttonQuit_->position = {0, buttonQuit_->position.y, 0};
    }
}

void PanelExit::finish(const std::string& result) {
    audio().playButton();
    // Closed before report(), whose callback may close this popup.
    slot_->close();
    const bool appQuits = type_ == kExit && result == "quit";
    // Only quitting the app skips the refresh; "quit" from the other types still asks for one.
    if (!appQuits) ads().refleshNative();
    report(result, "");
}

void answerRestReminder(const Object& screen, const ObjectTemplate& prompt, Banner banner) {
    // Captured by value, as the callback outlives this call.
    ads().PanelRestShowCallBack.add(screen, [prompt, banner](const std::string& type, const std::string&) {
        auto& rest = openPopup<PanelExit>(prompt);
        rest.initDelegate(type, [&rest, banner](const std::string&, const std::string&) { closePopup(rest, banner); });
    });
}

void stopAnsweringRest(const Object& screen) { ads().PanelRestShowCallBack.remove(screen); }

}  // namespace crayons
