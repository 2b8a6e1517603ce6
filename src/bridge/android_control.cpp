/*
 * Carries calls to the host and gives fixed answers where none is attached. The query forms turn
 * the host's variant answer into the type the caller wants, with a fallback for another type.
 * Direct calls on the phone's activity go through callIf(), which adds a permission and a platform
 * check.
 */
#include "bridge/android_control.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "foundation/build_settings.h"

namespace crayons {
namespace {

template <class T>
T answerOr(const HostAnswer& answer, const T& fallback) {
    // The check is needed because std::get throws if the variant holds another type.
    return std::holds_alternative<T>(answer) ? std::get<T>(answer) : fallback;
}

std::string answerWithoutHost(const std::string& method) {
    if (method == "getIconSrc") return build::kFallbackIcon;
    // Ordered, so the text lists the buttons as written here with "url" last; the plain json type
    // would sort the keys.
    nlohmann::ordered_json layout;
    for (const char* button : {"lefttop", "righttop", "leftbottom", "rightbottom", "righttop2", "menumiddle"}) {
        layout[button] = "0";
    }
    layout["url"] = build::kFallbackUrl;
    return layout.dump();
}

}  // namespace

void AndroidControl::SafeCall(const std::string& method, const HostArguments& arguments) {
    if (Host* host = attachedHost()) host->call(method, arguments);
}

std::string AndroidControl::SafeCall_Return(const std::string& method, const HostArguments& arguments) {
    Host* host = attachedHost();
    return host ? answerOr<std::string>(host->call(method, arguments), "") : answerWithoutHost(method);
}

// The two defaults differ: no host gives true, but a host whose answer is not a bool gives false.
bool AndroidControl::SafeCall_Return_Bool(const std::string& method, const HostArguments& arguments) {
    Host* host = attachedHost();
    return !host || answerOr(host->call(method, arguments), false);
}

void AndroidControl::InitAD(const std::string& objectName, bool showAds) {
    SafeCall("Init", {objectName, build::kInitToken, showAds});
}

std::string AndroidControl::HomeButtonLeftState(int button) {
    // Tested here because the general answer without a host is a layout text, not a button state.
    return attachedHost() ? SafeCall_Return("HomeButtonLeftState", {button}) : "none";
}

std::string AndroidControl::nameOf(ADALIGN position) {
    // Indexed by the enum's value, so the order must match ADALIGN: CUSTOM_TOP is 2 and picks the
    // third name. A value out of range makes at() throw.
    constexpr std::array kNames{"TOP", "BOTTOM", "CUSTOM_TOP", "CUSTOM_BOTTOM"};
    return kNames.at(static_cast<std::size_t>(position));
}

std::string ActivityControl::SafeCall_Return(const std::string& method, const HostArguments& arguments) {
    return answerOr<std::string>(callIf(isSDK, method, arguments), "null");
}

HostAnswer ActivityControl::callIf(bool allowed, const std::string& method, const HostArguments& arguments) {
    Host* host = attachedHost();
    // The order of the tests means that engine() is reached only for an allowed call with a host
    // attached. Otherwise the empty answer lets SafeCall_Return() fall back to "null".
    return allowed && host && engine().platform() == Platform::Android ? host->callActivity(method, arguments)
                                                                       : HostAnswer{};
}

}  // namespace crayons
