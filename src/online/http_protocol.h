#pragma once

#include "online/base_protocol.h"
#include "online/http_request.h"

namespace crayons {

/// Runs HTTP transfers as transactions: one routine each, polled once a frame, which ends in one result, one error
/// or one time-out. A body that is not what was asked for (a damaged picture, say) is an error. See VREL::HTTP().
class HTTPProtocol final : public BaseProtocol {
public:
    /// Any text is an address on the web. Only one that the app or its host made up may name a local file.
    struct Address {
        std::string url;
        WebRequest::Reach reach = WebRequest::Reach::Web;

        Address(std::string text) : url(std::move(text)) {}
        static Address trusted(std::string text);
    };

    /// How a request may end without a result, and how many seconds it gets (0 for the default).
    struct Failure {
        EventHandlerServiceError onError;
        EventHandlerServiceTimeOut onTimeOut;
        int timeOut;
    };

    void Init();

    // These make their own request and return its transaction id. A local file is delivered before they return.
    std::string GetBytes(Address address, EventHandlerHTTPBytes callback, Failure failure);
    std::string GetString(Address address, EventHandlerHTTPString callback, Failure failure);
    std::string GetUTF8String(Address address, EventHandlerHTTPUTF8String callback, Failure failure);
    std::string GetTexture(Address address, EventHandlerHTTPTexture callback, Failure failure);
    std::string GetTextureNonReadable(Address address, EventHandlerHTTPTexture callback, Failure failure);
    std::string GetAssetBundle(Address address, EventHandlerAssetBundle callback, Failure failure);
    std::string GetAudioClip(Address address, EventHandlerAudioClip callback, Failure failure);
    std::string PostBytes(Address address, Bytes bytes, std::optional<Headers> headers, EventHandlerHTTPBytes callback,
                          Failure failure);
    std::string PostBytes(Address address, Bytes bytes, std::optional<Headers> headers, EventHandlerHTTPString callback,
                          Failure failure);
    std::string PostForm(Address address, WebForm form, EventHandlerHTTPBytes callback, Failure failure);
    std::string PostForm(Address address, WebForm form, EventHandlerHTTPString callback, Failure failure);

    // These run a request that the caller has filled in. Its callbacks, not the name, decide what is delivered.
    void GetBytes(const HTTPRequestPtr& request) { launch(request, &HTTPProtocol::RunGetDataRoutine); }
    void GetString(const HTTPRequestPtr& request) { GetBytes(request); }
    void GetTexture(const HTTPRequestPtr& request) { GetBytes(request); }
    void GetAssetBundle(const HTTPRequestPtr& request) { GetBytes(request); }
    void GetAudioClip(const HTTPRequestPtr& request) { GetBytes(request); }
    void GetMovie(const HTTPRequestPtr& request) { GetBytes(request); }
    void PostBytes(const HTTPRequestPtr& request) { launch(request, &HTTPProtocol::RunPostBytesRoutine); }
    void PostForm(const HTTPRequestPtr& request) { launch(request, &HTTPProtocol::RunPostFormRoutine); }
    void GetAssetBundleOrCache(const HTTPRequestPtr& request) {
        launch(request, &HTTPProtocol::RunGetAssetBundleRoutine);
    }

    /// Abandons the transfer and begins it again, with the whole time-out.
    void RestartTransaction(const Transaction& transaction);
    void SetTransactionWWW(const std::string& id, std::shared_ptr<WebRequest> www) { record(id).www = std::move(www); }
    /// Delivers what a finished transfer brought, and takes its transaction out of the table.
    void DoCallback(const WebRequest& www, const HTTPRequest& request);

    /// Drops a byte-order mark in front of any text, and replaces invalid sequences by U+FFFD.
    static std::string GetUTF8String(ByteView buffer);

private:
    using RoutineFactory = decltype(HTTPRequest::routineFactory);

    void OnTimeOut(const Transaction& transaction) override;

    Routine RunGetDataRoutine(const HTTPRequestPtr& request);
    Routine RunPostBytesRoutine(const HTTPRequestPtr& request);
    Routine RunPostFormRoutine(const HTTPRequestPtr& request);
    Routine RunGetAssetBundleRoutine(const HTTPRequestPtr& request);
    Routine runTransfer(std::string routineName, HTTPRequestPtr request, WebRequest::Options options);

    void launch(const HTTPRequestPtr& request, RoutineFactory factory);
    /// Completes a request that so far only knows what to send and whom to give the result.
    std::string submit(Address address, HTTPRequest request, Failure failure,
                       RoutineFactory factory = &HTTPProtocol::RunGetDataRoutine);

    int routinesStarted_ = 0;
};

}  // namespace crayons
