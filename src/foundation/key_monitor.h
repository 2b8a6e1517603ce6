#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace crayons {

/// Routes the back key to one receiver, the screen or popup on top, as the call "onKeyCode".
class keyMonitor {
public:
    static keyMonitor& getInstance();

    /// While it is none or gone, the key does nothing.
    Ref<Node> CurrentReceiver;

    void receiverKeyCode(KeyCode kc) const;
};

/// Polls the back key in every scene. The A key stands in for it, and the touch lock silences both.
class ItselfKeyMonitor final : public Component {
    void start() override { node().keepAcrossScenes(); }
    void update() override;
};

/// A screen or popup that can take the back key.
class BackKeyReceiver : public Component {
public:
    BackKeyReceiver() { expose("onKeyCode", &BackKeyReceiver::onKeyCode); }

    /// Makes its object the receiver.
    void setCurrentGO() const { keyMonitor::getInstance().CurrentReceiver = node(); }
    void onKeyCode(KeyCode kc) {
        if (kc == KeyCode::Escape) onBackKey();
    }

private:
    virtual void onBackKey() = 0;
};

}  // namespace crayons
