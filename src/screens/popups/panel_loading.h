#pragma once

#include "screens/popups/native_ad_slot.h"
#include "screens/popups/popup.h"

namespace crayons {

/// The loading prompt. It ignores the back key, and reports "close" by itself after three seconds.
/// Its opener does not mark a popup as up, and leaves it to the scene load to take it away.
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

}  // namespace crayons
