#include "host/desktop_host.h"

#include <set>
#include <sstream>

#include "bridge/ad_control.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "host/parents_center.h"

namespace crayons {
namespace {

constexpr double kSecondsPerMinute = 60;
/// The app ignores a reminder while a popup is up, so one that is due is sent again until it is taken.
constexpr double kReminderRetrySeconds = 1;

struct Message {
    const char* name;
    const char* text;
};

/// The requests that only need an answer, which is always the same.
const std::map<std::string_view, Message> kReplies{
    {"Init", {"onChangeSplashState", "close"}}, {"ShowB", {"onChangeBannerState", "-1"}},
    {"ShowBD", {"onChangeBannerState", "-1"}},  {"ShowN", {"onChangeNativeState", "error"}},
    {"ShowV", {"onChangeVideoState", "fail"}},  {"UploadImg", {"onChangePC_UPLOAD", "0"}},
};

/// Queries for something that a desktop does not have.
const std::set<std::string_view> kMissingFeatures{"IsVideoReady", "IsFullVideoReady", "IsIconADReady", "IsShowWxGames",
                                                  "IsSupportH5"};

const std::set<std::string_view> kMissingPages{"showGameCenter", "showGameRecommend",  "showIconAD", "ClickIconAD",
                                               "ShowCommunity",  "ShowHomeButtonLeft", "OpenWX",     "openWxGames",
                                               "showIqiyiVideo", "showFeeds",          "openBrowser"};

/// "The computer edition does not have this page."
constexpr auto kMissingPageText = "电脑版没有这个页面";
/// "The picture is saved at:"
constexpr auto kSharedText = "图片保存在：\n";

std::string joined(const HostArguments& arguments) {
    std::ostringstream line;
    for (const HostArgument& argument : arguments) {
        std::visit([&](const auto& value) { line << ' ' << value; }, argument);
    }
    return line.str();
}

Node& make(const std::string& templateName) { return instantiate(engine().assets.objectTemplate(templateName)); }

}  // namespace

DesktopHost::DesktopHost(double restMinutes)
    : restSeconds_(restMinutes * kSecondsPerMinute), nextReminder_(engine().time() + restSeconds_) {
    engine().frameBegan.add(*this, [this] { runFrame(); });
}

HostAnswer DesktopHost::call(const std::string& method, const HostArguments& arguments) {
    if (kMissingFeatures.contains(method)) return false;
    if (method == "getFilesDir") return engine().dataFolder().string();
    if (method == "HomeButtonLeftState") return "none";
    if (method == "isShowRelax") {
        // The app asks only when it can open the reminder.
        reminderUp_ = true;
        nextReminder_ = engine().time() + restSeconds_;
        return true;
    }
    if (method == "Statistics" || method == "count") {
        logInfo("statistics:" + joined(arguments));
    } else {
        waiting_.emplace_back([=, this] { carryOut(method, arguments); });
    }
    return {};
}

void DesktopHost::runFrame() {
    for (const auto& task : std::exchange(waiting_, {})) guarded(task);
    remindToRest();
}

void DesktopHost::carryOut(const std::string& method, const HostArguments& arguments) {
    if (const auto reply = kReplies.find(method); reply != kReplies.end()) {
        sendHostMessage(reply->second.name, reply->second.text);
    } else if (kMissingPages.contains(method)) {
        toast(kMissingPageText);
    } else if (method == "toast") {
        toast(std::get<std::string>(arguments.at(0)));
    } else if (method == "OpenShare") {
        toast(kSharedText + std::get<std::string>(arguments.at(0)));
    } else if (method == "showPrivacy") {
        openPanel("host/privacy");
    } else if (method == "showParentsCenter") {
        openParentsCenter();
    }
}

void DesktopHost::post(const std::string& message, const std::string& text) {
    waiting_.emplace_back([=] { sendHostMessage(message, text); });
}

void DesktopHost::toast(const std::string& text) {
    if (toast_) toast_->node().destroyNow();
    toast_ = make("host/toast").get<HostToast>();
    toast_->show(text);
}

Node* DesktopHost::openPanel(const std::string& templateName) {
    if (panel_) return nullptr;
    panel_ = make(templateName);
    return panel_.get();
}

void DesktopHost::openParentsCenter() {
    if (Node* panel = openPanel("host/parents_center")) {
        panel->get<ParentsCenter>().chosen.add(*this, std::bind_front(&DesktopHost::post, this));
    }
}

void DesktopHost::remindToRest() {
    if (restSeconds_ <= 0) return;
    // The time to the next one counts from when the child has closed this one, however long it stayed up. The app
    // allows reminders again once it has closed, or at once if no screen showed it.
    if (reminderUp_) reminderUp_ = !ads().IsCanShowRest;
    if (reminderUp_) nextReminder_ = engine().time() + restSeconds_;
    // Under a panel the reminder could be neither seen nor answered.
    if (engine().time() < nextReminder_ || panel_) return;
    nextReminder_ = engine().time() + kReminderRetrySeconds;
    sendHostMessage("onShowExit", "");
}

}  // namespace crayons
