#pragma once

#include <optional>

#include "bridge/ad_state.h"
#include "bridge/android_control.h"
#include "bridge/home_buttons.h"
#include "bridge/mini_programs.h"
#include "bridge/native_ads.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace crayons {

/// The screens' one way to the host's advertising and services. It turns requests into host calls, keeps the state
/// that the host's messages update, and reports through handler lists. A handler ends with its owner.
/// The three services with much state of their own are its base classes.
class ADControl final : public Object, public NativeAds, public HomeButtons, public MiniPrograms {
public:
    using splashDelegate = Signal<ADSTATE>::Handler;
    /// With the banner's height in world units.
    using bannerDelegate = Signal<ADSTATE, float>::Handler;
    using videoDelegate = Signal<ADSTATE>::Handler;
    using uploadDelegate = Signal<ADSTATE>::Handler;
    using playGame = Signal<const std::string&>::Handler;

    static ADControl& getInstance();

    ADControl();

    /// A popup is up, so the painting screens ignore touches. A scene load clears it.
    bool IsShow = false;
    /// The rest reminder may open.
    bool IsCanShowRest = false;
    /// The timed full-screen video may play.
    bool IsCanShowFullVideo = false;

    // What the host has switched on.
    bool IsShowVideo = false;
    /// The chance that leaving a picture offers "more" first.
    int VideoPercent = 0;
    /// The rewarded-video popup shows its hint first.
    bool IsShowHint = true;
    bool IsShowFullVideo = false;
    /// Seconds between full-screen videos.
    int RepeatFullVideoCountMax = 0;
    bool IsShowIconAD = true;
    /// Screen pixels; 0 when closed and -1 after a failure.
    int BannerHeight = 0;
    /// The banner has been clicked.
    bool IsTempClose = false;
    /// The host's idle time, in seconds.
    float TouchTime = 120;

    /// The rest reminder is due: ("xiuxi", "").
    Signal<const std::string&, const std::string&> PanelRestShowCallBack;
    /// "loading", "success" or "failed".
    Signal<const std::string&> MiniGameCallBack;
    /// The number of new likes, as the badge shows it.
    Signal<const std::string&> LikeNumCallBack;

    /// Binds the facade to the host callback object.
    void init(Node& callbackObject);
    Node& callbackObject() const { return *adControl_; }
    /// Starts the host. The handler hears how its splash ends; without a host it hears FAILED at once.
    void setGameReady(const Object& owner, splashDelegate handler);
    void setSplashState(ADSTATE state) const { splashCallBack_.raise(state); }
    /// Tells the host that the app is quitting.
    void Destroy() const { AndroidControl::SafeCall("onDestroy"); }

    void showBanner(ADALIGN position) const { AndroidControl::ShowBanner(position); }
    void showBanner(ADALIGN position, int top) const { AndroidControl::ShowBanner(position, top); }
    void hideBanner(bool hide) const { AndroidControl::HideBanner(hide); }
    void destroyBanner() const { AndroidControl::DestroyBanner(); }
    /// With `cover`, earlier handlers first hear ABANDON.
    void showBannerDelegate(ADALIGN position, std::optional<int> top, const Object& owner, bannerDelegate handler,
                            bool cover);
    void closeBannerDelegate(const Object& owner) { bannerCallBack_.remove(owner); }
    void setBannerState(ADSTATE state, float height) const { bannerCallBack_.raise(state, height); }
    bool hasBanner() const { return BannerHeight > 0; }
    float bannerRealHeight() const;

    void initVideo();
    bool IsVideoReady() const { return IsShowVideo && AndroidControl::IsVideoReady(); }
    /// The handlers hear SHOW for a reward, ABANDON for a video closed early, or FAILED.
    void ShowVideo(const Object& owner, videoDelegate handler, bool add);
    void CloseVideoDelegate(const Object& owner) { videoCallBack_.remove(owner); }
    void setVideoState(ADSTATE state) const { videoCallBack_.raise(state); }

    void initFullVideo();
    /// Starts the full-screen video's timer, once a run.
    void startFullVideoAD();
    void showInter() const;

    // The painting screens' "more" button.
    void initIconAD() const;
    bool isIconADReady() const;
    void showIconADReport() const;
    void clickIconAD() const;
    void destroyIconAD() const;

    void ShowGameCenter() const { AndroidControl::SafeCall("showGameCenter"); }
    void ShowGameRecommend() const { AndroidControl::SafeCall("showGameRecommend"); }
    void ShowIconAD() const { AndroidControl::SafeCall("showIconAD"); }
    void InitParentsCenter() const { AndroidControl::SafeCall("ParentCenterInit", {adControl_->name}); }
    void ShowParentsCenter(bool isBoy) const { AndroidControl::SafeCall("showParentsCenter", {isBoy}); }
    void ShowPrivacy(bool flag) const { AndroidControl::SafeCall("showPrivacy", {flag}); }
    void ShowIqiyiVideo() const { AndroidControl::SafeCall("showIqiyiVideo"); }
    void ShowFeeds(const std::string& address) const { AndroidControl::SafeCall("showFeeds", {address}); }
    void sendGoName(const std::string& name) const { AndroidControl::SafeCall("getADControlName", {name}); }
    /// Whether the host wants the rest reminder shown.
    bool IsCanShowExit() const { return AndroidControl::SafeCall_Return_Bool("isShowRelax"); }

    /// The handler hears the game type when the community page asks the app to start a game.
    void ShowCommunity(bool isBoy, const Object& owner, playGame handler);
    void ClosePlayGameDelegate(const Object& owner) { PlayGameDelegate_.remove(owner); }
    void setPlayGame(const std::string& gameType) const { PlayGameDelegate_.raise(gameType); }
    /// Reports the saved number of new likes, if there are any.
    void GetLocalLikeNum() const;
    void ClearLocalLikeNum() const;
    void setLikeNumState(const std::string& text) const { LikeNumCallBack.raise(text); }

    /// The handlers hear SHOW once the image is uploaded, or FAILED.
    void UploadImg(const Object& owner, uploadDelegate handler, bool add, const std::string& path,
                   const std::string& gameType);
    void CloseUploadDelegate(const Object& owner) { uploadCallBack_.remove(owner); }
    void setUploadState(ADSTATE state) const { uploadCallBack_.raise(state); }

private:
    /// Tells the banner's handlers what BannerHeight means.
    void reportBanner() const;

    Ref<Node> adControl_;
    Signal<ADSTATE> splashCallBack_;
    Signal<ADSTATE, float> bannerCallBack_;
    Signal<ADSTATE> videoCallBack_;
    Signal<ADSTATE> uploadCallBack_;
    Signal<const std::string&> PlayGameDelegate_;
    bool isInitVideo_ = false;
    bool isInitFullVideo_ = false;
    bool isStartFullVideoCount_ = false;
};

inline ADControl& ads() { return ADControl::getInstance(); }

}  // namespace crayons
