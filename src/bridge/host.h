#pragma once

#include <string>
#include <variant>
#include <vector>

namespace crayons {

using HostArgument = std::variant<std::string, int, bool>;
using HostArguments = std::vector<HostArgument>;
using HostAnswer = std::variant<std::monostate, std::string, bool>;

/// The layer beside the app that owns advertising, statistics and the grown-ups' pages. The app calls it by method
/// name. Answers that take time come back as messages: see sendHostMessage().
class Host {
public:
    virtual ~Host() = default;

    virtual HostAnswer call(const std::string& method, const HostArguments& arguments) = 0;
    /// A call on the phone's current activity rather than on the host's control class.
    virtual HostAnswer callActivity(const std::string& method, const HostArguments& arguments) {
        return call(method, arguments);
    }
};

/// Connects a host, which must outlive the engine's objects. Without one the app is "off device".
void attachHost(Host* host);
Host* attachedHost();

/// Delivers a message to the host callback object, on the main thread. Throws if it has no such operation.
void sendHostMessage(const std::string& name, const std::string& text);

}  // namespace crayons
