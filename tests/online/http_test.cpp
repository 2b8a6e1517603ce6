/*
 * Exercises the HTTP client against a server on the loopback interface, from single requests to
 * time outs, retries and the bundle cache. The callbacks made by the fixture write into one shared
 * list, heard, and outcome() lets the transfers finish, hands that list over and empties it, so
 * each check sees only what came since the last one. The time out tests move the clock with
 * app.wait while the server holds its reply, and release it only after the moment under test. Two
 * short tests at the end cover the time base, the digest and the cleaning of UTF-8 text.
 */
#include "engine/image/codec.h"
#include "online/common.h"
#include "online/vrel.h"
#include "support/bundle.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace crayons {
namespace {

using namespace testing;
using Hold = LoopbackServer::Reply::Hold;

class Http : public Test {
protected:
    /// A callback that notes what it is, and whatever text it was given first.
    auto note(const std::string& what) {
        // The callbacks have different signatures, so the lambda takes any arguments and looks at
        // the type of the first. A string is added to the word, as in "error HTTP 404", while a
        // texture or clip leaves just the word. For "timeOut" the text is dropped.
        return [this, what](const auto& first, const auto&...) {
            if constexpr (std::is_same_v<decltype(first), const std::string&>) {
                heard.push_back(what == "timeOut" ? what : what + ' ' + first);
            } else {
                heard.push_back(what);
            }
        };
    }
    // A timeOut of 0 does not mean unlimited: such a transfer is expected to end between 10 and
    // 11.6 seconds. Unlimited waiting takes kNoTimeOut.
    HTTPProtocol::Failure failure(int timeOut = 0) { return {note("error"), note("timeOut"), timeOut}; }
    // The url and onError of the given request are overwritten, so a caller fills in only the
    // other fields.
    HTTPRequestPtr requestFor(const std::string& url, HTTPRequest request = {}) {
        request.url = url;
        request.onError = note("error");
        return std::make_shared<HTTPRequest>(std::move(request));
    }
    std::vector<std::string> outcome() {
        finishTransfers();
        return std::exchange(heard, {});
    }
    // The count must match exactly. A server that already has more requests never satisfies it.
    void awaitRequests(std::size_t count) {
        runNetworkUntil([&] { return server.requests().size() == count; });
    }

    // Declared first and therefore destroyed last, so the list still exists while the server and
    // the app are torn down.
    std::vector<std::string> heard;
    LoopbackServer server;
    TestApp app;
    HTTPProtocol& http = VREL::HTTP();
};

TEST_F(Http, EachKindDeliversItsOwnFormOfTheBody) {
    const Image red({3, 2}, {255, 0, 0, 255});
    const std::string picture = server.serve("/red", encodePng(red));
    // The body starts with the UTF-8 byte order mark. GetString is expected to keep it and
    // GetUTF8String to drop it.
    const std::string text = server.serve("/text", "\xEF\xBB\xBF蜡笔");
    const AudioClipPtr click = engine().assets.clip("click");
    int results = 0;
    // Wraps a test of the result in a callback that also counts. Without the count, a callback
    // that was never called would go unnoticed; the seven requests must give seven results.
    const auto expect = [&](auto matches) {
        return [&results, matches](const auto& result, const std::string&) {
            EXPECT_TRUE(matches(result));
            ++results;
        };
    };
    // Pixel {2, 1} is the far corner of the 3 by 2 picture, so a picture cut short would not
    // match.
    const auto isRed = expect([&](const TexturePtr& texture) {
        return texture->copyPixels().at({2, 1}) == red.at({0, 0});
    });

    const std::string id = http.GetTexture(picture, isRed, failure());
    EXPECT_NE(http.GetTextureNonReadable(picture, isRed, failure()), id);
    http.GetBytes(picture, expect([&](const Bytes& bytes) { return bytes == encodePng(red); }), failure());
    http.GetString(text, expect([](const std::string& body) { return body == "\xEF\xBB\xBF蜡笔"; }), failure());
    http.GetUTF8String(text, expect([](const std::string& body) { return body == "蜡笔"; }), failure());
    http.GetAudioClip(server.serve("/click", click->encoded()),
                      expect([&](const AudioClipPtr& clip) { return clip->length() == click->length(); }), failure());
    http.GetAssetBundle(server.serve("/bundle", bundleOf({{"templates/toy.json", {'{', '}'}}})),
                        expect([](const auto& bundle) { return bundle->hasTemplate("toy"); }), failure());
    // The network has not been run to its end yet, so the first transfer is still under way.
    EXPECT_EQ(http.GetTransaction(id).status, transactionStatus::sending);
    // Changing the scene in the middle must not cancel the transfers: all seven results are still
    // expected afterwards.
    app.open("menu2");

    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_EQ(results, 7);
    // A finished transaction is forgotten, and asking for it by its id throws.
    EXPECT_THROW(http.GetTransaction(id), std::runtime_error);
}

TEST_F(Http, ABodyThatIsNotWhatWasAskedForIsAnError) {
    // The server answers this request properly, so the error has to come from reading the body as
    // a picture, clip or bundle. Any body is a valid string, which is why GetString gets a missing
    // page instead.
    const std::string page = server.serve("/portal", "<html>Please log in</html>");
    http.GetTexture(page, note("result"), failure());
    http.GetTextureNonReadable(page, note("result"), failure());
    http.GetAudioClip(page, note("result"), failure());
    http.GetAssetBundle(page, note("result"), failure());
    http.GetString(server.url("/missing"), note("result"), failure());
    EXPECT_THAT(outcome(), AllOf(SizeIs(5), Each(StartsWith("error ")), Contains("error HTTP 404")));

    // With no error callback the failure stays silent, but the transaction is still removed.
    const std::string unheard = http.GetString(server.url("/missing"), note("result"), {nullptr, nullptr, 0});
    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_FALSE(http.IsTransactionValid(unheard));
    EXPECT_THROW(http.GetTransaction(unheard), std::runtime_error);
}

TEST_F(Http, PostsCarryTheirBodyAndHeaders) {
    const std::string url = server.serve("/post", "thanks");
    // Finishes the transfer, then joins method, content type and body of the latest request into
    // one string. The request is copied so that operator[] can be used on its headers.
    const auto sent = [&] {
        EXPECT_THAT(outcome(), ElementsAre("result thanks"));
        auto request = server.requests().back();
        return request.method + ' ' + request.headers["Content-Type"] + ' ' + request.body;
    };
    const EventHandlerHTTPString result = note("result");
    WebForm form;
    form.addField("a b", "1&2");
    form.addField("蜡", "");

    http.PostBytes(url, {'x', 0, 'y'}, Headers{{"content-type", "image/png"}}, result, failure());
    // The length of 3 is needed because the body has a zero byte in the middle, where a plain
    // literal would end.
    EXPECT_THAT(sent(), EndsWith(std::string("x\0y", 3)));
    EXPECT_THAT(server.requests().back().headers, Contains(Pair(StrCaseEq("content-type"), "image/png")));
    http.PostForm(url, form, result, failure());
    // The space becomes %20, the ampersand inside a value %26, and a field with an empty value
    // keeps its equals sign.
    EXPECT_EQ(sent(), "POST application/x-www-form-urlencoded a%20b=1%262&%E8%9C%A1=");
    http.PostForm(requestFor(url, {.headers = Headers{{"X-Toy", "1"}}, .stringCallback = result}));
    // With neither form nor bytes in the request, the body is empty and nothing follows the last
    // space.
    EXPECT_EQ(sent(), "POST application/octet-stream ");
}

TEST_F(Http, ReportsProgressWhenItChangesAndOnlyTheFirstResultCallback) {
    std::vector<float> progress;
    // The server stops after 4 of the 8 bytes, which gives the share 0.5. The second of waiting
    // brings no new bytes and must bring no second report. Both result callbacks are set, and only
    // the string one may be called, although the request goes through GetBytes.
    http.GetBytes(requestFor(server.reply("/slow", {.body = "12345678", .hold = Hold::Halfway}),
                             {.stringCallback = note("text"),
                              .bytesCallback = note("bytes"),
                              .downloadProgress = [&](float share) { progress.push_back(share); }}));
    runNetworkUntil([&] { return !progress.empty(); });
    app.wait(1);
    server.release();
    EXPECT_THAT(outcome(), ElementsAre("text 12345678"));
    EXPECT_THAT(progress, ElementsAre(0.5f));
}

TEST_F(Http, ATimedOutTransferDeliversNothingAndIsClearedLater) {
    const std::string url = server.hold("/silent", "late");
    const std::string id = http.GetString(url, note("result"), failure());
    http.GetString(url, note("patient"), failure(kNoTimeOut));
    app.wait(10);
    EXPECT_THAT(heard, IsEmpty());
    // By now 11.6 seconds have passed, so the first transfer has run out. The late reply then
    // reaches only the one without a limit.
    app.wait(1.6);
    server.release();
    EXPECT_THAT(outcome(), ElementsAre("timeOut", "patient late"));

    app.wait(280);
    EXPECT_EQ(http.GetTransaction(id).status, transactionStatus::timeOut);
    // While the record of the timed out transfer is kept, its id cannot be used for another. After
    // 310 more seconds the record is gone.
    EXPECT_THROW(http.AddTransaction(id, "", nullptr, 1), std::runtime_error);
    app.wait(310);
    EXPECT_THROW(http.GetTransaction(id), std::runtime_error);
}

TEST_F(Http, EveryTryGetsTheWholeTimeOut) {
    const auto request = requestFor(server.hold("/silent", "late"), {.stringCallback = note("result")});
    request->timeOut = 4;
    request->tries = 3;
    http.GetString(request);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Waiting until the server has this attempt starts the measurement at the beginning of the
        // try, not of the whole request.
        awaitRequests(attempt);
        app.wait(3.9);
        // After 3.9 of the 4 seconds the try must still be running, so during the second attempt
        // the counter reads 1. A limit shared by all tries would have ended it sooner.
        EXPECT_EQ(http.GetTransaction(request->transactionId).tries, attempt - 1);
        while (heard.empty() && http.GetTransaction(request->transactionId).tries < attempt) app.frame();
    }
    server.release();
    // The request has no timeOut callback, so the end is heard through onError, once and only
    // after the third try.
    EXPECT_THAT(outcome(), ElementsAre("error timeout"));
    EXPECT_THAT(server.requests(), SizeIs(3));
}

TEST_F(Http, ATimeOutThatNobodyHearsIsReportedAndSparesTheOthers) {
    // Both transfers run out after a second, but this one has no callback to tell. It has to log
    // an error, and must not keep the second one from hearing its time out.
    http.GetString(server.hold("/a", ""), nullptr, {nullptr, nullptr, 1});
    http.GetString(server.hold("/b", ""), nullptr, failure(1));
    app.wait(4);
    EXPECT_THAT(heard, ElementsAre("timeOut"));
    EXPECT_THAT(std::exchange(app.record.errors, {}), ElementsAre(EndsWith("time out, but no callbacks for it")));
}

TEST_F(Http, OnlyASoundBundleIsCachedByAddressAndVersion) {
    const Bytes bundle = bundleOf({{"templates/toy.json", {'{', '}'}}});
    // Returns the first six letters of the outcome and the number of requests so far. "bundle3"
    // twice in a row means that the second load came from the cache, since the server was not
    // asked again.
    const auto load = [&](int version, std::uint32_t crc) {
        http.GetAssetBundleOrCache(requestFor(
            server.url("/bundle"), {.assetVersion = version, .assetCRC = crc, .assetBundleCallback = note("bundle")}));
        const std::string word = outcome().at(0).substr(0, 6);
        return word + std::to_string(server.requests().size());
    };
    server.serve("/bundle", "not a bundle");
    EXPECT_EQ(load(1, 0), "error 1");
    server.serve("/bundle", bundle);
    // A bundle with the wrong checksum is refused and not kept, so the next load has to ask the
    // server a third time.
    EXPECT_EQ(load(1, checksum(bundle) + 1), "error 2");
    EXPECT_EQ(load(1, checksum(bundle)), "bundle3");
    EXPECT_EQ(load(1, 0), "bundle3");
    // Another version at the same address is a separate entry and is fetched.
    EXPECT_EQ(load(2, 0), "bundle4");
    // With every cached file overwritten by a single byte, version 1 is no longer usable and is
    // downloaded afresh instead of failing.
    for (const auto& file : std::filesystem::directory_iterator(engine().dataFolder() / "bundles"))
        writeFile(file, {'?'});
    EXPECT_EQ(load(1, 0), "bundle5");
}

TEST_F(Http, TimeBaseAndDigest) {
    // 13 years of 365 days are 4745, and the leap days of 2012, 2016, 2020 and 2024 make 4749.
    constexpr int kDaysFrom2012To2025 = 4749, kNoon = 12 * 3600;
    EXPECT_EQ(Common::GetSeconds(), kDaysFrom2012To2025 * 86400 + kNoon);
    EXPECT_EQ(Common::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Utf8Text, DropsTheMarkAndReplacesWhatIsInvalid) {
    // A mark is dropped only if text follows it. A sequence that breaks off gives one replacement
    // character and keeps the next letter, while the overlong form and the surrogate give one for
    // each byte.
    const std::map<std::string, std::string> cases{{"\xEF\xBB\xBF", "\uFEFF"},
                                                   {"\xEF\xBB\xBFX", "X"},
                                                   {"é蜡\U0001F58D", "é蜡\U0001F58D"},
                                                   {"\xE8\x9Cx\xFF", "\uFFFDx\uFFFD"},
                                                   {"\xC0\xAF", "\uFFFD\uFFFD"},
                                                   {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                                                   {"x\xF0\x9F", "x\uFFFD"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(HTTPProtocol::GetUTF8String(asBytes(bytes)), text);
}

}  // namespace
}  // namespace crayons
