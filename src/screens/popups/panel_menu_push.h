#pragma once

#include "screens/popups/popup.h"

namespace crayons {

/// Offers two pictures to colour. It has no result: it closes itself, or opens a picture through the loading prompt.
class PanelMenuPush final : public PopupBase {
public:
    PanelMenuPush();

    /// Takes the first two of these picture names ("Canvas21"), and names each button by its picture's number.
    void init(const std::vector<std::string>& pictures);

    void load(const Fields& fields) override;

private:
    void onBackKey() override { onClose(); }
    void onClose();
    void onButton1() { openPicture(button1_->name); }
    void onButton2() { openPicture(button2_->name); }
    void openPicture(const std::string& number);

    Ref<Node> button1_;
    Ref<Node> button2_;
    ObjectTemplate panelLoadingInstantiate_;
};

}  // namespace crayons
