#pragma once

#include "soak/dice.h"
#include "support/loopback_server.h"

// Sound examples of all that comes in from outside.

namespace crayons {

inline constexpr auto kMiniGameScene = "game";

/// Serves all that hostMessages() point to.
class SampleServer {
public:
    SampleServer();

    /// What kServer stands for.
    std::string address() const { return server_.url("/"); }
    /// Replaces every file with a freshly damaged one.
    void spoil(Dice& dice) { serveAll(&dice); }

private:
    /// Sound files without dice.
    void serveAll(Dice* dice);

    LoopbackServer server_;
};

struct HostMessage {
    std::string name;
    std::string text;

    std::string command() const;
    /// With a damaged text, which still fits on one line of a script.
    HostMessage spoilt(Dice& dice) const;
};

/// Every message of the host, in each of its forms.
const std::vector<HostMessage>& hostMessages();

}  // namespace crayons
