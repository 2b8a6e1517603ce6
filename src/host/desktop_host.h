#pragma once

#include <functional>

#include "bridge/host.h"
#include "host/host_toast.h"

namespace crayons {

/// Stands in for the phone's host layer, behind the same calls and messages. It has toasts, a parents centre, a
/// privacy page and the rest reminder. It has no advertising, mini-programs or community, and says so when asked.
/// It never uses the network: statistics go to the log.
///
/// Like the phone's, it acts on a call only after the call has returned: at the start of the next frame.
class DesktopHost final : public Host, public Object {
public:
    static constexpr double kDefaultRestMinutes = 20;

    /// Make it once the engine exists. With `restMinutes` 0 there is no rest reminder.
    explicit DesktopHost(double restMinutes = kDefaultRestMinutes);

    HostAnswer call(const std::string& method, const HostArguments& arguments) override;

private:
    void runFrame();
    void carryOut(const std::string& method, const HostArguments& arguments);
    void post(const std::string& message, const std::string& text);
    void toast(const std::string& text);
    /// None if a panel is up already.
    Node* openPanel(const std::string& templateName);
    void openParentsCenter();
    void remindToRest();

    std::vector<std::function<void()>> waiting_;
    Ref<HostToast> toast_;
    Ref<Node> panel_;
    double restSeconds_;
    /// On the engine's clock.
    double nextReminder_;
    /// The app has taken a reminder and the child has not closed it yet.
    bool reminderUp_ = false;
};

}  // namespace crayons
