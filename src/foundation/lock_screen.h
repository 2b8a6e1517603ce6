#pragma once

#include "engine/scene/node.h"

namespace crayons {

/// The touch lock and the eye-care tint, both on the persistent object tagged "locker".
/// The lock swallows every touch and the back key during a transition. A scene load releases it.
class LockScreen final : public Object {
public:
    static LockScreen& getInstance();

    LockScreen();

    void lockAll() { setLocked(true); }
    void unlockAll() { setLocked(false); }
    bool isLocking() const;

    /// -1 is off; 0, 1 and 2 are warm yellow, green and pink; any other mode shows nothing.
    void ShowMask(int mode);
    /// Applies the saved tint.
    void init();

private:
    void setLocked(bool locked);

    Ref<Node> locker_;
};

/// Shows and hides what the object tagged "masker" draws, if there is one.
class PanelMask {
public:
    static PanelMask& getInstance();

    PanelMask();

    void maskAll() { setShown(true); }
    void unMaskAll() { setShown(false); }

private:
    void setShown(bool shown);

    Ref<Node> masker_;
};

}  // namespace crayons
