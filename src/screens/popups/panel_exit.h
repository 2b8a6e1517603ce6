#pragma once

#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "screens/popups/native_ad_slot.h"
#include "screens/popups/popup.h"

namespace crayons {

/// The exit, return and rest prompt. It reports "close" (stay) or "quit", and an empty second text.
class PanelExit final : public Popup<std::string, std::string>, public ActivityAdCalls<PanelExit> {
public:
    /// Quit the app?
    static constexpr auto kExit = "tuichu";
    /// Leave the painting?
    static constexpr auto kReturn = "fanhui";
    /// Time for a rest. It has one button, and only ever reports "quit".
    static constexpr auto kRest = "xiuxi";

    PanelExit();

    /// Any other type than the three above keeps the template's title and picture.
    void initDelegate(const std::string& type, panelClose cb);

    void load(const Fields& fields) override;

private:
    void onBackKey() override;
    void onButtonClose() { finish("close"); }
    void onButtonQuit() { finish("quit"); }
    void dress();
    void finish(const std::string& result);

    Ref<Node> buttonQuit_;
    Ref<Node> buttonClose_;
    Ref<Sprite> bg_;
    Ref<Text> title_;
    Ref<NativeAdSlot> slot_;
    std::string type_;
};

/// Makes a screen answer the rest reminder with the rest prompt, for as long as the screen lives or until
/// stopAnsweringRest(). `prompt` is the template "PanelExit".
void answerRestReminder(const Object& screen, const ObjectTemplate& prompt, Banner banner);
void stopAnsweringRest(const Object& screen);

}  // namespace crayons
