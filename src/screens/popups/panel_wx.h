#pragma once

#include "screens/popups/popup.h"

namespace crayons {

/// Promotes one WeChat ("WX") mini-program with a picture, and reports "click" or "close". It ignores the back key.
/// Its opener holds it as a hidden scene object, with a Tile that fills the child "pic".
class PanelWX final : public Popup<std::string> {
public:
    PanelWX();

    /// `from` names the screen for statistics. Unless `isForceOpen` is "0", closing counts as a click too.
    void initDelegate(panelClose cb, const std::string& from, const std::string& isForceOpen);

private:
    void onBackKey() override {}
    void onButtonImage();
    void onButtonClose();
    void count(const std::string& event) const;

    std::string from_ = "none";
    bool isForceOpen_ = false;
};

}  // namespace crayons
