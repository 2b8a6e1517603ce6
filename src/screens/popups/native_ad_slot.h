#pragma once

#include "bridge/ad_control.h"
#include "engine/render/texture.h"

namespace crayons {

/// A prompt's place for a native ad. It shows nothing until the facade has an ad, and then either downloaded
/// pictures in turn or a placeholder for the host to draw over. The first such report settles which.
class NativeAdSlot final : public Component {
public:
    NativeAdSlot();

    /// Starts listening; the slot may be filled before this returns. Scale the prompt first.
    void open();
    /// Stops the carousel and the listening, and has the host take its own ad down.
    void close();

    /// Where the slot is, in screen pixels, as the host takes it.
    struct Area {
        int x, y, width, height;
    };
    Area area() const;

    void load(const Fields& fields) override;

private:
    enum class State { Closed, Empty, Pictures, HostDrawn };

    void onCallBack(ADSTATE report);
    void onButtonImage();
    void leaveToHost();
    void showFirstPicture();
    void showNextPicture();
    void onChangeImage(std::size_t position);
    void onStartScroll();
    void setPictureShown(bool shown);

    /// World units.
    Vec2 size_{0};
    Ref<Node> image_;
    /// The badge that marks the picture as an advertisement, and the frame around it, which only some prompts have.
    Ref<Node> ad_;
    Ref<Node> ad_kuang_;
    /// The lower left and upper right corners of an ad that the host draws.
    Ref<Node> pLeft_;
    Ref<Node> pTop_;

    State state_ = State::Closed;
    /// A position in the facade's list, which the host may replace at any moment: check before using it.
    std::size_t nativeCurrentIndex_ = 0;
};

/// A prompt's direct calls on the phone's activity. Each kind of prompt has its own switch.
template <class Prompt>
struct ActivityAdCalls {
    static inline bool isSDK = false;

    static void SafeCall(const std::string& method, const HostArguments& arguments = {}) {
        ActivityControl::callIf(isSDK, method, arguments);
    }
    static void SendShowNative(int startX, int startY, int width, int height) {
        SafeCall("showNative", {startX, startY, width, height});
    }
    static void SendCloseNative() { SafeCall("closeNative"); }
};

}  // namespace crayons
