#pragma once

#include "engine/io/assets.h"
#include "engine/motion/routine.h"
#include "online/transaction.h"
#include "online/web_form.h"

namespace crayons {

class HTTPProtocol;
struct HTTPRequest;

/// Shared by the caller, the transaction and the running routine.
using HTTPRequestPtr = std::shared_ptr<HTTPRequest>;
using Headers = std::map<std::string, std::string>;

template <class Result>
using ResultHandler = std::function<void(const Result& result, const std::string& transactionId)>;
using EventHandlerHTTPWWW = ResultHandler<WebRequest>;
using EventHandlerAssetBundle = ResultHandler<std::shared_ptr<Assets>>;
using EventHandlerAudioClip = ResultHandler<AudioClipPtr>;
using EventHandlerHTTPTexture = ResultHandler<TexturePtr>;
using EventHandlerHTTPString = ResultHandler<std::string>;
using EventHandlerHTTPUTF8String = ResultHandler<std::string>;
using EventHandlerHTTPBytes = ResultHandler<Bytes>;
/// From 0 to 1.
using EventHandlerDownloadProgress = std::function<void(float progress)>;
using EventHandlerUploadProgress = EventHandlerDownloadProgress;

/// What to fetch or post, and whom to tell. The callbacks outlive scenes: one that uses an object holds it by a Ref.
struct HTTPRequest : VRELRequest {
    WebRequest::Reach reach = WebRequest::Reach::Web;

    // What a post sends.
    Bytes bytes;
    std::optional<WebForm> formData;
    std::optional<Headers> headers;

    /// A cached bundle is used again for the same address and version.
    int assetVersion = 0;
    /// The CRC-32 of the bundle's bytes; 0 accepts any.
    std::uint32_t assetCRC = 0;

    // Only the first of these that is set hears the result.
    EventHandlerHTTPWWW wwwCallback;
    EventHandlerAssetBundle assetBundleCallback;
    EventHandlerAudioClip audioClipCallback;
    EventHandlerHTTPTexture textureCallback;
    /// Its texture keeps the file's bytes rather than the pixels.
    EventHandlerHTTPTexture textureNonReadableCallback;
    EventHandlerHTTPString stringCallback;
    EventHandlerHTTPUTF8String stringUTF8Callback;
    EventHandlerHTTPBytes bytesCallback;

    // Called when the value has changed.
    EventHandlerDownloadProgress downloadProgress;
    EventHandlerUploadProgress uploadProgress;

    /// The protocol's own notes, for a restart: how to make the routine, and the label of the one that runs.
    Routine (HTTPProtocol::*routineFactory)(const HTTPRequestPtr&) = nullptr;
    std::string routine;
};

}  // namespace crayons
