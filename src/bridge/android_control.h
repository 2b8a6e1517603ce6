#pragma once

#include "bridge/host.h"

namespace crayons {

/// Where the banner goes.
enum class ADALIGN { TOP, BOTTOM, CUSTOM_TOP, CUSTOM_BOTTOM };

/// Calls into the host: the three call forms, and a thin wrapper for each of its methods.
/// Without a host calls do nothing and queries give fixed answers, so the whole app runs without one.
class AndroidControl {
public:
    AndroidControl() = delete;

    static void SafeCall(const std::string& method, const HostArguments& arguments = {});
    static std::string SafeCall_Return(const std::string& method, const HostArguments& arguments = {});
    /// True without a host.
    static bool SafeCall_Return_Bool(const std::string& method, const HostArguments& arguments = {});

    /// Starts the host and its splash. It sends its messages to the object of that name.
    static void InitAD(const std::string& objectName, bool showAds);

    static void ShowBanner(ADALIGN position) { SafeCall("ShowB", {nameOf(position)}); }
    static void ShowBanner(ADALIGN position, int top) { SafeCall("ShowB", {nameOf(position), top}); }
    static void ShowBannerDelegate(ADALIGN position) { SafeCall("ShowBD", {nameOf(position)}); }
    static void ShowBannerDelegate(ADALIGN position, int top) { SafeCall("ShowBD", {nameOf(position), top}); }
    static void HideBanner(bool hide) { SafeCall("HideB", {hide}); }
    static void DestroyBanner() { SafeCall("DestroyB"); }

    static void ShowNativeDelegate() { SafeCall("ShowN", {kNativeSlot}); }
    static void CloseNativeAndroid() { SafeCall("CloseNA", {kNativeSlot}); }
    /// In screen pixels.
    static void ShowNativeAndroid(int x, int y, int width, int height) {
        SafeCall("ShowNA", {kNativeSlot, x, y, width, height});
    }
    static void ShowNativeAdReport(int index) { SafeCall("ShowNReport", {kNativeSlot, index}); }
    static void ClickNativeAdReport(int index) { SafeCall("ClickNReport", {kNativeSlot, index}); }

    static void InitVideo() { SafeCall("InitVideo"); }
    static bool IsVideoReady() { return SafeCall_Return_Bool("IsVideoReady"); }
    static void ShowVideo() { SafeCall("ShowV"); }
    static void InitFullVideo() { SafeCall("InitFullVideo"); }
    static bool IsFullVideoReady() { return SafeCall_Return_Bool("IsFullVideoReady"); }
    static void ShowFullVideo() { SafeCall("ShowFV"); }
    static void ShowInter() { SafeCall("ShowInter"); }

    static void InitIconAD() { SafeCall("InitIconAD"); }
    static bool IsIconADReady() { return SafeCall_Return_Bool("IsIconADReady"); }
    static void ShowIconADReport() { SafeCall("ShowIconADReport"); }
    static void ClickIconAD() { SafeCall("ClickIconAD"); }
    static void DestroyIconAD() { SafeCall("DestroyIconAD"); }

    /// Each is "1" or "0".
    static void InitHomeButton(const std::string& lefttop1, const std::string& lefttop2, const std::string& lefttop3,
                               const std::string& lefttop4) {
        SafeCall("InitHomeButton", {lefttop1, lefttop2, lefttop3, lefttop4});
    }
    static void ShowHomeButtonLeft(int button) { SafeCall("ShowHomeButtonLeft", {button}); }
    static std::string HomeButtonLeftState(int button);

    static void ShowParentsCenter() { SafeCall("showParentsCenter"); }
    static bool IsSupportH5() { return SafeCall_Return_Bool("IsSupportH5"); }
    static void ShowCommunity(bool isBoy) { SafeCall("ShowCommunity", {isBoy}); }
    static void UploadImg(const std::string& path, const std::string& gameType) {
        SafeCall("UploadImg", {path, gameType});
    }
    static void Share(const std::string& path, int target) { SafeCall("OpenShare", {path, target}); }
    /// Opens a mini-program.
    static void OpenS(const std::string& id, const std::string& page) { SafeCall("OpenWX", {id, page}); }
    static void OpenBrowser(const std::string& address) { SafeCall("openBrowser", {address}); }
    static std::string GetAppVersion() { return SafeCall_Return("getAppVersion"); }
    static std::string GetUMengChannel() { return SafeCall_Return("getUMengChannel"); }

    static void Toast(const std::string& text) { SafeCall("toast", {text}); }
    static void Statistics(const std::string& event, const std::string& value) {
        SafeCall("Statistics", {event, value});
    }
    static void StatisticsTime(const std::string& event, const std::string& value, int number) {
        SafeCall("count", {event, value, number});
    }

private:
    /// The host's name for the one native-ad slot, which all prompts share.
    static constexpr auto kNativeSlot = "exit";

    static std::string nameOf(ADALIGN position);
};

/// Statistics as the pictures and galleries send them, and direct calls on the phone's current activity.
class ActivityControl {
public:
    ActivityControl() = delete;

    /// Allows the direct calls. Start-up copies it from the first scene.
    static inline bool isSDK = false;

    static constexpr auto Statistics = AndroidControl::Statistics;
    static constexpr auto StatisticsTime = AndroidControl::StatisticsTime;

    static void SafeCall(const std::string& method, const HostArguments& arguments = {}) {
        callIf(isSDK, method, arguments);
    }
    /// "null" where no call is made.
    static std::string SafeCall_Return(const std::string& method, const HostArguments& arguments = {});

    /// Makes a direct call if it is allowed and this is Android.
    static HostAnswer callIf(bool allowed, const std::string& method, const HostArguments& arguments);
};

}  // namespace crayons
