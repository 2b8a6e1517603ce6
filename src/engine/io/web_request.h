#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/files.h"

namespace crayons {

/// One HTTP transfer or local read. It never blocks: it moves on whenever done() is asked, so ask once a frame.
/// Dropping it abandons the transfer.
///
/// Certificates are verified, redirects lead to http and https only, and a body over kMaxFileBytes is an error.
class WebRequest {
public:
    enum class Reach {
        /// http and https: for addresses that came from outside.
        Web,
        /// file:// and plain absolute paths as well.
        WebAndFiles,
    };

    struct Options {
        Reach reach = Reach::Web;
        /// With a body the request is a POST.
        std::optional<Bytes> body;
        std::map<std::string, std::string> headers;
        /// Throws to refuse a body, which makes the request fail.
        std::function<void(ByteView)> verify;
        /// If there is one, an accepted body is kept in this file, and read from it instead the next time.
        Path cacheFile;
    };

    WebRequest(const std::string& address, const Options& options);
    explicit WebRequest(const std::string& address, Reach reach = Reach::Web) : WebRequest(address, Options{reach}) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// Whether any request is waiting for the network.
    static bool anyInFlight();

    bool done();
    /// Empty on success. Any final HTTP status from 300 on is an error.
    const std::string& error() const { return error_; }
    const Bytes& bytes() const { return bytes_; }
    /// From 0 to 1.
    float downloadProgress() const { return downloadProgress_; }
    float uploadProgress() const { return uploadProgress_; }

private:
    class Transfer;

    bool readCache();
    /// Takes the received body, unless `verify_` refuses it.
    void accept();
    void fail(std::string error);

    std::function<void(ByteView)> verify_;
    Path cacheFile_;
    std::unique_ptr<Transfer> transfer_;
    std::string error_;
    Bytes bytes_;
    float downloadProgress_ = 0;
    float uploadProgress_ = 0;
};

/// Escapes everything but letters, digits and "-._~", for use in an address or a form.
std::string percentEncoded(std::string_view text);

}  // namespace crayons
