#pragma once

#include <map>

#include "bridge/host.h"

namespace crayons {

struct HostCall {
    std::string method;
    HostArguments arguments;

    bool operator==(const HostCall&) const = default;
};

/// A host that notes every call and sends nothing by itself. A query it has no answer for reads as false or "".
class RecordingHost final : public Host {
public:
    /// Both must outlive it.
    RecordingHost(std::vector<HostCall>& calls, const std::map<std::string, HostAnswer>& answers) : calls_(calls), answers_(answers) {}

    HostAnswer call(const std::string& method, const HostArguments& arguments) override {
        calls_.push_back({method, arguments});
        const auto found = answers_.find(method);
        return found == answers_.end() ? HostAnswer{} : found->second;
    }

private:
    std::vector<HostCall>& calls_;
    const std::map<std::string, HostAnswer>& answers_;
};

}  // namespace crayons
