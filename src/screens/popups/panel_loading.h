#pragma once

#include "screens/popups/native_ad_slot.h"
#include "screens/popups/popup.h"

namespace crayons {

/// The loading prompt. It ignores the back key, and reports "close" by itself after three seconds.
/// It is not marked as a popup that is up, and only the scene load takes it away.
class PanelLoading final : public Popup<std::string>, public ActivityAdCalls<PanelLoading> {
public:
    PanelLoading();

    void initDelegate(panelClose cb);

    void load(const Fields& fields) override;

private:
    void onBackKey() override {}
    void onButtonClose();

    Ref<NativeAdSlot> slot_;
};

/// Puts up the loading prompt, which then leads to the colouring scene of that picture number.
/// `prompt` is the template "PanelLoading".
void loadPictureScene(const ObjectTemplate& prompt, const std::string& number);

}  // namespace crayons
