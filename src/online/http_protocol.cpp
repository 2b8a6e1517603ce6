// HTTPProtocol: the life of a transaction, from its start to its result or time-out.

#include "online/http_protocol.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/image/codec.h"
#include "online/common.h"
#include "online/vrel.h"

namespace crayons {
namespace {

TexturePtr readableTexture(const Bytes& body) { return std::make_shared<Texture>(decodeImage(body)); }

TexturePtr nonReadableTexture(const Bytes& body) {
    decodeImage(body);  // A damaged picture must fail now, not when it is first drawn.
    // The lambda holds its own copy of the encoded body, so the texture can decode it after the
    // request is gone.
    return std::make_shared<Texture>([body] { return decodeImage(body); });
}

/// Decodes the body for the request's first result callback, and gives the call to make. Throws if it is damaged.
std::function<void()> prepareResult(const WebRequest& www, const HTTPRequest& request) {
    // The returned call owns copies of the callback and the id. Results wrapped in std::cref are
    // only borrowed, so the call must be made while the WebRequest lives.
    const auto call = [&](const auto& callback, auto result) -> std::function<void()> {
        return std::bind_front(callback, std::move(result), request.transactionId);
    };
    const Bytes& body = www.bytes();
    // The order of these tests is the precedence: if a request has several result callbacks, the
    // first one found gets the result and the others hear nothing.
    if (request.wwwCallback) return call(request.wwwCallback, std::cref(www));
    if (request.assetBundleCallback) return call(request.assetBundleCallback, std::make_shared<Assets>(ByteView(body)));
    if (request.audioClipCallback) {
        return call(request.audioClipCallback, std::make_shared<AudioClip>(request.url, body));
    }
    if (request.textureCallback) return call(request.textureCallback, readableTexture(body));
    if (request.textureNonReadableCallback) return call(request.textureNonReadableCallback, nonReadableTexture(body));
    if (request.stringCallback) return call(request.stringCallback, validUtf8(asText(body)));
    if (request.stringUTF8Callback) return call(request.stringUTF8Callback, HTTPProtocol::GetUTF8String(body));
    if (request.bytesCallback) return call(request.bytesCallback, std::cref(body));
    // An empty std::function would read as a failure in DoCallback; this one does nothing and
    // still counts as completed.
    return [] {};
}

void reportChange(const EventHandlerDownloadProgress& callback, float progress, float& reported) {
    // std::exchange stores the new value and yields the old one, so the callback hears changes
    // only. Both counters start at 0, so a first reading of 0 is not reported.
    if (callback && std::exchange(reported, progress) != progress) callback(progress);
}

}  // namespace

void HTTPProtocol::Init() {
    // With no shared error callback, a time-out that the request itself does not handle makes
    // OnTimeOut throw.
    InitBase(nullptr);
    TimeOut = VRELconfig::requestDefaultTimeOut;
    TimeOutCheck = VRELconfig::requestDefaultTimeOutCheck;
}

void HTTPProtocol::launch(const HTTPRequestPtr& request, RoutineFactory factory) {
    request->routineFactory = factory;
    // Each run gets a fresh name, set before the start because the routine may finish within it.
    // RestartTransaction stops the old run by this name.
    request->routine = std::to_string(++routinesStarted_);
    engine().scheduler.start(*this, (this->*factory)(request), request->routine);
}

// The name and the request are taken by value, because a coroutine keeps its parameters across
// co_await and references could dangle by then.
Routine HTTPProtocol::runTransfer(std::string routineName, HTTPRequestPtr request, WebRequest::Options options) {
    if (request->transactionId.empty()) {
        request->transactionId = VREL::GenerateTransactionId(Common::Md5Sum(request->url));
    }
    if (request->timeOut == 0) request->timeOut = TimeOut;
    const std::string id = request->transactionId;
    // After a restart the id is still in the table, so the record is kept along with its count of
    // tries. A record that is present but not valid makes AddTransaction throw.
    if (!IsTransactionValid(id)) AddTransaction(id, request->url, request, request->timeOut);
    SetTransactionStatus(id, transactionStatus::sending);

    options.reach = request->reach;
    const auto www = std::make_shared<WebRequest>(request->url, options);
    SetTransactionWWW(id, www);
    float downloaded = 0, uploaded = 0;
    while (!www->done()) {
        reportChange(request->downloadProgress, www->downloadProgress(), downloaded);
        reportChange(request->uploadProgress, www->uploadProgress(), uploaded);
        co_await nextFrame();
    }

    // While the routine waited, the transaction may have been removed or have timed out; its
    // result is then dropped.
    if (IsTransactionValid(id)) {
        DoCallback(*www, *request);
    } else {
        logWarning("[HTTPProtocol] [" + routineName + "] transaction [" + id + "] finished, but is no longer valid.");
    }
}

void HTTPProtocol::DoCallback(const WebRequest& www, const HTTPRequest& request) {
    const std::string id = request.transactionId;
    std::string error = www.error();
    std::function<void()> deliver;
    try {
        // Decoding comes before the status is set, so a damaged body ends as an error with the
        // exception's text, and no result callback runs.
        if (error.empty()) deliver = prepareResult(www, request);
    } catch (const std::exception& damage) {
        error = damage.what();
    }
    SetTransactionStatus(id, deliver ? transactionStatus::completed : transactionStatus::error);
    guarded([&] {
        if (deliver) return deliver();
        if (request.onError) request.onError(error, id);
    });
    // The record leaves the table only after the callback, which can therefore still look it up
    // and see its final status.
    RemoveTransaction(id);
}

void HTTPProtocol::OnTimeOut(const Transaction& transaction) {
    const std::string& id = transaction.id;
    const auto& request = transaction.request;
    if (!request || request->transactionId.empty()) {
        throw std::runtime_error("Transaction [" + id + "] time out, but [request] is null");
    }
    // With request->tries at 3, a transaction whose count is 0 or 1 starts again, and one at 2
    // goes on to the callbacks below.
    if (transaction.tries + 1 < request->tries) return RestartTransaction(transaction);
    if (request->onTimeOut) return request->onTimeOut(id);
    // The request's own onTimeOut comes first, then its onError, and the shared callback last.
    const EventHandlerServiceError& onError = request->onError ? request->onError : onErrorCallback_;
    if (!onError) throw std::runtime_error("Transaction [" + id + "] time out, but no callbacks for it");
    onError("timeout", id);
}

void HTTPProtocol::RestartTransaction(const Transaction& transaction) {
    // The cast is unchecked: a transaction restarted here must have been added with an
    // HTTPRequest.
    const auto request = std::static_pointer_cast<HTTPRequest>(transaction.request);
    UpdateTransactionTry(transaction.id);
    SetTransactionStatus(transaction.id, transactionStatus::needResend);
    SetTransactionStartTime(transaction.id, Common::GetSeconds());
    // The old routine must stop before launch() overwrites request->routine, or its name would be
    // lost and two transfers would run for one id.
    engine().scheduler.stop(*this, request->routine);
    SetTransactionWWW(transaction.id, nullptr);
    launch(request, request->routineFactory);
}

std::string HTTPProtocol::GetUTF8String(ByteView buffer) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view text = asText(buffer);
    // The strict comparison leaves a buffer of just the three mark bytes as it is.
    if (text.size() > kByteOrderMark.size() && text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return validUtf8(text);
}

}  // namespace crayons
