// HTTPProtocol: the kinds of request, and the transfer that each makes.

#include "engine/engine.h"
#include "online/common.h"
#include "online/http_protocol.h"
#include "online/vrel.h"

namespace crayons {
namespace {

constexpr auto kBundleCacheFolder = "bundles";

}  // namespace

// Widens the reach to local files besides the web, so it is for addresses that come from the
// program or its host. submit() copies the reach into the request.
HTTPProtocol::Address HTTPProtocol::Address::trusted(std::string text) {
    Address address(std::move(text));
    address.reach = WebRequest::Reach::WebAndFiles;
    return address;
}

// The kind of a request is the one callback that it sets. The getters name no factory, so the
// choice of routine is left to submit()'s default argument.
std::string HTTPProtocol::GetBytes(Address address, EventHandlerHTTPBytes callback, Failure failure) {
    return submit(std::move(address), {.bytesCallback = std::move(callback)}, std::move(failure));
}

std::string HTTPProtocol::GetString(Address address, EventHandlerHTTPString callback, Failure failure) {
    return submit(std::move(address), {.stringCallback = std::move(callback)}, std::move(failure));
}

std::string HTTPProtocol::GetUTF8String(Address address, EventHandlerHTTPUTF8String callback, Failure failure) {
    return submit(std::move(address), {.stringUTF8Callback = std::move(callback)}, std::move(failure));
}

std::string HTTPProtocol::GetTexture(Address address, EventHandlerHTTPTexture callback, Failure failure) {
    // Unlike the other kinds, a picture names its transaction by its address with a random salt.
    constexpr std::uint32_t kSalts = 9999998;
    HTTPRequest request{.textureCallback = std::move(callback)};
    // The salt runs from 1 to 9999998: a random 9999998 leaves the remainder 0 and gives 1. It is
    // appended to the address before hashing, so that two requests for the same picture rarely
    // share a digest. The address is read here because the next statement moves it away.
    request.transactionId =
        VREL::GenerateTransactionId(Common::Md5Sum(address.url + std::to_string(1 + secureRandom() % kSalts)));
    return submit(std::move(address), std::move(request), std::move(failure));
}

std::string HTTPProtocol::GetTextureNonReadable(Address address, EventHandlerHTTPTexture callback, Failure failure) {
    return submit(std::move(address), {.textureNonReadableCallback = std::move(callback)}, std::move(failure));
}

std::string HTTPProtocol::GetAssetBundle(Address address, EventHandlerAssetBundle callback, Failure failure) {
    return submit(std::move(address), {.assetBundleCallback = std::move(callback)}, std::move(failure));
}

std::string HTTPProtocol::GetAudioClip(Address address, EventHandlerAudioClip callback, Failure failure) {
    return submit(std::move(address), {.audioClipCallback = std::move(callback)}, std::move(failure));
}

std::string HTTPProtocol::PostBytes(Address address, Bytes bytes, std::optional<Headers> headers,
                                    EventHandlerHTTPBytes callback, Failure failure) {
    HTTPRequest request{.bytes = std::move(bytes), .headers = std::move(headers), .bytesCallback = std::move(callback)};
    return submit(std::move(address), std::move(request), std::move(failure), &HTTPProtocol::RunPostBytesRoutine);
}

std::string HTTPProtocol::PostBytes(Address address, Bytes bytes, std::optional<Headers> headers,
                                    EventHandlerHTTPString callback, Failure failure) {
    HTTPRequest request{
        .bytes = std::move(bytes), .headers = std::move(headers), .stringCallback = std::move(callback)};
    return submit(std::move(address), std::move(request), std::move(failure), &HTTPProtocol::RunPostBytesRoutine);
}

std::string HTTPProtocol::PostForm(Address address, WebForm form, EventHandlerHTTPBytes callback, Failure failure) {
    HTTPRequest request{.formData = std::move(form), .bytesCallback = std::move(callback)};
    return submit(std::move(address), std::move(request), std::move(failure), &HTTPProtocol::RunPostFormRoutine);
}

std::string HTTPProtocol::PostForm(Address address, WebForm form, EventHandlerHTTPString callback, Failure failure) {
    HTTPRequest request{.formData = std::move(form), .stringCallback = std::move(callback)};
    return submit(std::move(address), std::move(request), std::move(failure), &HTTPProtocol::RunPostFormRoutine);
}

// Fills in what all kinds share and hands the request to launch(). The id is read after the
// launch, since one left empty, as by the kinds other than GetTexture(), is generated on the way.
std::string HTTPProtocol::submit(Address address, HTTPRequest request, Failure failure, RoutineFactory factory) {
    request.url = std::move(address.url);
    request.reach = address.reach;
    request.onError = std::move(failure.onError);
    request.onTimeOut = std::move(failure.onTimeOut);
    request.timeOut = failure.timeOut;
    // Shared from here on, so that the callbacks and the body last beyond this call, for as long
    // as the transaction or the routine needs them.
    const auto shared = std::make_shared<HTTPRequest>(std::move(request));
    launch(shared, factory);
    return shared->transactionId;
}

// __func__ has to be taken here: it yields this routine's own name as the label, while inside
// runTransfer() it would name that function for each kind alike.
Routine HTTPProtocol::RunGetDataRoutine(const HTTPRequestPtr& request) { return runTransfer(__func__, request, {}); }

Routine HTTPProtocol::RunPostBytesRoutine(const HTTPRequestPtr& request) {
    // The bytes are read but left in the request, so that a restarted routine finds them again.
    return runTransfer(__func__, request, {.body = request->bytes, .headers = request->headers.value_or(Headers{})});
}

Routine HTTPProtocol::RunPostFormRoutine(const HTTPRequestPtr& request) {
    // Used only if the request has no headers. Headers that it does have replace this one as a
    // whole, so they need a Content-Type of their own.
    const Headers formHeaders{{"Content-Type", WebForm::kContentType}};
    return runTransfer(
        __func__, request,
        {.body = request->formData.value_or(WebForm{}).body(), .headers = request->headers.value_or(formHeaders)});
}

Routine HTTPProtocol::RunGetAssetBundleRoutine(const HTTPRequestPtr& request) {
    // Address and version together name the cache file, which ends in "-0" for the version that
    // GetAssetBundle() leaves. Hashing the address keeps its slashes out of the name.
    const std::string name = Common::Md5Sum(request->url) + '-' + std::to_string(request->assetVersion);
    // Throwing is how the check refuses a body. An expected checksum of 0 skips the comparison,
    // but the trial opening still takes place.
    const auto verify = [expected = request->assetCRC](ByteView body) {
        if (expected != 0 && checksum(body) != expected) throw std::runtime_error("the bundle's checksum is wrong");
        const Assets opened(body);
    };
    return runTransfer(__func__, request,
                       {.verify = verify, .cacheFile = engine().dataFolder() / kBundleCacheFolder / name});
}

}  // namespace crayons
