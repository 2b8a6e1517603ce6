/*
 * Checks web requests against a server on the same machine: that they do not block, how failures
 * are reported and which addresses may read local files. fetch runs a request to its end and folds
 * body and error into one string, so many tests only compare text. pollUntil does the waiting, and
 * replies that the server holds back let a test look at a request halfway.
 */
#include "engine/io/web_request.h"

#include <thread>

#include <gmock/gmock.h>

#include "drive/temp_folder.h"
#include "support/loopback_server.h"

namespace crayons {
namespace {

using Hold = LoopbackServer::Reply::Hold;
using testing::HasSubstr;

// Gives up after 30000 polls, at least 30 seconds. ASSERT_LT leaves only this function, so the
// calling test goes on after a timeout.
void pollUntil(const std::function<bool()>& ready) {
    for (int polls = 0; !ready(); ++polls) {
        ASSERT_LT(polls, 30000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// The body, or "error: " and why.
std::string fetch(const std::string& address, const WebRequest::Options& options = {}) {
    WebRequest request(address, options);
    pollUntil([&] { return request.done(); });
    if (request.error().empty()) return std::string(asText(request.bytes()));
    EXPECT_TRUE(request.bytes().empty());
    return "error: " + request.error();
}

TEST(WebRequest, ReturnsAtOnceWhileTheServerIsSilentOrSlow) {
    LoopbackServer server;
    // Half of the body, 4 of 8 bytes, arrives before the hold, hence the progress of 0.5 below.
    WebRequest slow(server.reply("/slow", {.body = "12345678", .hold = Hold::Halfway}));
    {
        // Destroyed at the end of the block while its reply is still outstanding, which must
        // neither wait for the server nor disturb slow.
        WebRequest abandoned(server.hold("/silent", "late"));
        pollUntil([&] {
            // Also stops when a request ends too early, so that the checks below report it without
            // waiting for the timeout.
            return abandoned.done() || slow.done() || (server.requests().size() == 2 && slow.downloadProgress() > 0);
        });
        EXPECT_FALSE(abandoned.done());
    }
    EXPECT_FALSE(slow.done());
    EXPECT_EQ(slow.downloadProgress(), 0.5f);

    server.release();
    pollUntil([&] { return slow.done(); });
    EXPECT_EQ(asText(slow.bytes()), "12345678");
    EXPECT_FALSE(WebRequest::anyInFlight());
}

TEST(WebRequest, EveryKindOfFailureIsAnErrorWithoutABody) {
    LoopbackServer server;
    const std::string megabyte(1 << 20, 'x');
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const std::string closedPort = LoopbackServer().url("/");
    // Each address is paired with a piece of the expected message. /huge is one byte over the
    // limit, and /endless would come to 1000 times a megabyte. In the last address the length of 5
    // is given because the text would otherwise end at its zero byte.
    const std::map<std::string, std::string> cases{
        {server.url("/missing"), "HTTP 404"},
        {server.reply("/broken", {"sorry", 500}), "HTTP 500"},
        {server.reply("/nowhere", {"moved", 302}), "HTTP 302"},
        {server.reply("/cut", {.body = "12345678", .breaks = true}), "partial"},
        {server.redirect("/loop", "/loop"), "redirects"},
        {server.serve("/huge", std::string(kMaxFileBytes + 1, 'x')), "size"},
        {server.reply("/endless", {.body = megabyte, .repeats = 1000}), "size"},
        {closedPort, "connect"},
        {"", "URL"},
        {server.serve("/nul", "fine") + std::string("\0.png", 5), "NUL"},
    };
    for (const auto& [address, reason] : cases)
        EXPECT_THAT(fetch(address), testing::AllOf(testing::StartsWith("error: "), HasSubstr(reason))) << address;
}

TEST(WebRequest, OnlyATrustedAddressReadsALocalFileAndNoRedirectDoes) {
    const TempFolder folder;
    const std::string secret = (folder.path() / "secret").string();
    writeFile(secret, {'s'});
    LoopbackServer server;
    const WebRequest::Options trusted{WebRequest::Reach::WebAndFiles};

    EXPECT_EQ(fetch(server.redirect("/moved", server.serve("/here", "here"))), "here");
    EXPECT_EQ(fetch("file://" + secret, trusted), "s");
    // Four spellings of the same file. Each must fail as a plain address without the wider reach,
    // and as the goal of a redirect even with it.
    for (const std::string& address : {secret, "file://" + secret, "FILE://localhost" + secret, "file:" + secret}) {
        EXPECT_THAT(fetch(address), HasSubstr("error: ")) << address;
        EXPECT_THAT(fetch(server.redirect("/sly", address), trusted), HasSubstr("error: ")) << address;
    }
}

TEST(WebRequest, AHeaderCannotSmuggleAnother) {
    LoopbackServer server;
    // The value contains a line end followed by what would be a header of its own. The request has
    // to fail before anything is sent, so the server must have seen none.
    EXPECT_THAT(fetch(server.serve("/", "fine"), {.headers = {{"X-Name", "a\r\nX-Admin: 1"}}}),
                HasSubstr("line break"));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace crayons
