#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"

namespace crayons {

/// A real HTTP server on 127.0.0.1, on threads of its own. A path that nothing is served at answers 404.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// How often the body is sent, one after the other, with no length announced if more than once.
        std::size_t repeats = 1;
        /// Where the server falls silent until release().
        enum class Hold { Nowhere, BeforeAnswering, Halfway } hold = Hold::Nowhere;
        /// The connection breaks halfway through the body.
        bool breaks = false;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path) const;

    /// Each gives the address. `path` begins with a slash.
    std::string reply(const std::string& path, Reply reply);
    std::string serve(const std::string& path, std::string_view body) { return reply(path, {std::string(body)}); }
    std::string serve(const std::string& path, ByteView body) { return serve(path, asText(body)); }
    std::string redirect(const std::string& path, const std::string& to) {
        return reply(path, {.status = 302, .headers = {{"Location", to}}});
    }
    /// Says nothing until release().
    std::string hold(const std::string& path, std::string_view body) {
        return reply(path, {.body = std::string(body), .hold = Reply::Hold::BeforeAnswering});
    }

    /// Lets every held reply go on, now and later.
    void release();
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Runs frames in which the app's clock stands still, so that nothing times out, until `ready` holds.
/// Throws if it has not after many real seconds.
void runNetworkUntil(const std::function<bool()>& ready);
/// The same, until no transfer is in flight.
void finishTransfers();

}  // namespace crayons
