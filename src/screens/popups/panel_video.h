#pragma once

#include "bridge/ad_control.h"
#include "screens/popups/popup.h"

namespace crayons {

/// Plays the host's rewarded video, and holds the timed full-screen video back meanwhile. It reports "reward",
/// "skip" (closed before the reward), "failed" (possibly before the entry point returns) or "quit".
class PanelVideo final : public Popup<std::string> {
public:
    PanelVideo();

    /// Waits for a tap on its play button, unless the host has switched that step off.
    void initDelegate(panelClose cb);
    /// Moves out of view and plays at once.
    void initDelegateAuto(panelClose cb);

    void load(const Fields& fields) override;

private:
    void start() override;
    void onDestroy() override { ads().IsCanShowFullVideo = true; }
    void onBackKey() override;
    void onButtonPlay();
    void onButtonClose();
    void onCallBack(ADSTATE state);
    void finish(const std::string& result);

    /// While it is shown the back key does nothing.
    Ref<Node> hint_;
    /// It has played: the facade has the listener, and the app is muted.
    bool isSetDelegate_ = false;
};

}  // namespace crayons
