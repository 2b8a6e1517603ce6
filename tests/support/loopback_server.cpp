/*
 * Answers HTTP requests from a table of replies that tests fill in from their own thread. The
 * server's threads note each request and look up its reply under a mutex, then send it without
 * holding the lock. Held replies wait on one latch, which release() opens for good.
 */
#include "support/loopback_server.h"

#include <csignal>
#include <latch>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/engine.h"
#include "engine/io/web_request.h"

namespace crayons {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::latch released{1};
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    // Returns a copy, so a held reply blocks neither later requests nor changes to the table.
    // Requests that end in 404 are noted too.
    Reply replyTo(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
        return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    }

    void answer(const Reply& reply, httplib::Response& response) {
        if (reply.hold == Reply::Hold::BeforeAnswering) released.wait();
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.body.empty()) return;

        constexpr auto kType = "application/octet-stream";
        if (reply.repeats > 1) {
            // Called until done(), with the number of bytes sent so far. Ten bytes repeated three
            // times are written at 0, 10 and 20, and the call at 30 finishes. The reply is
            // captured by value because this runs after the handler has returned.
            return response.set_chunked_content_provider(kType, [reply](std::size_t sent, httplib::DataSink& sink) {
                if (sent < reply.repeats * reply.body.size()) return sink.write(reply.body.data(), reply.body.size());
                sink.done();
                return true;
            });
        }
        response.set_content_provider(reply.body.size(), kType,
                                      [this, reply](std::size_t, std::size_t size, httplib::DataSink& sink) {
                                          // Nine bytes go out as four and then five. Returning
                                          // false in between makes httplib drop the connection.
                                          const std::size_t half = size / 2;
                                          sink.write(reply.body.data(), half);
                                          if (reply.hold == Reply::Hold::Halfway) released.wait();
                                          return !reply.breaks && sink.write(reply.body.data() + half, size - half);
                                      });
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // Clients hang up in the middle of a reply.
    std::signal(SIGPIPE, SIG_IGN);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        state_->answer(state_->replyTo(request), response);
    };
    state_->server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot listen on the loopback address");
    state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
    // A server that is not yet running would not hear stop().
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a handler still waiting on the latch would keep the listener from ending,
    // and join() would hang.
    release();
    state_->server.stop();
    state_->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::string LoopbackServer::reply(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
    return url(path);
}

void LoopbackServer::release() {
    // A latch must not be counted below zero, and the destructor calls this again after a test
    // has.
    if (!state_->released.try_wait()) state_->released.count_down();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    // The server's threads may be adding requests meanwhile, so the caller gets a copy made under
    // the lock.
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

void runNetworkUntil(const std::function<bool()>& ready) {
    // Measured in real time, since step(0) does not move the app's clock.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the network never got there");
        std::this_thread::sleep_for(1ms);
        engine().step(0);
    }
}

void finishTransfers() {
    runNetworkUntil([] { return !WebRequest::anyInFlight(); });
}

}  // namespace crayons
