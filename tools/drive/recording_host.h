#pragma once

#include <map>
#include <memory>

#include "bridge/host.h"

namespace crayons {

struct HostCall {
    std::string method;
    HostArguments arguments;

    bool operator==(const HostCall&) const = default;
};

/// A host that notes every call and sends nothing by itself. A query it has no answer for goes to the host behind it;
/// without one it reads as false or "".
class RecordingHost final : public Host {
public:
    /// `calls` and `answers` must outlive it. `behind` may be none.
    RecordingHost(std::vector<HostCall>& calls, const std::map<std::string, HostAnswer>& answers,
                  std::unique_ptr<Host> behind)
        : calls_(calls), answers_(answers), behind_(std::move(behind)) {}

    HostAnswer call(const std::string& method, const HostArguments& arguments) override {
        return take(&Host::call, method, arguments);
    }
    HostAnswer callActivity(const std::string& method, const HostArguments& arguments) override {
        return take(&Host::callActivity, method, arguments);
    }

private:
    HostAnswer take(decltype(&Host::call) form, const std::string& method, const HostArguments& arguments) {
        calls_.push_back({method, arguments});
        const HostAnswer answer = behind_ ? (*behind_.*form)(method, arguments) : HostAnswer{};
        const auto found = answers_.find(method);
        return found == answers_.end() ? answer : found->second;
    }

    std::vector<HostCall>& calls_;
    const std::map<std::string, HostAnswer>& answers_;
    std::unique_ptr<Host> behind_;
};

}  // namespace crayons
