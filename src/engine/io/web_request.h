#pragma once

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
    };

    WebRequest(const std::string& address, const Options& options);
    explicit WebRequest(const std::string& address, Reach reach = Reach::Web) : WebRequest(address, Options{reach}) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool done();
    /// Empty on success. An HTTP status of 400 or more is an error.
    const std::string& error() const { return error_; }
    const Bytes& bytes() const { return bytes_; }
    /// From 0 to 1.
    float downloadProgress() const { return downloadProgress_; }
    float uploadProgress() const { return uploadProgress_; }

private:
    class Transfer;

    void finish(std::string error);

    std::unique_ptr<Transfer> transfer_;
    std::string error_;
    Bytes bytes_;
    float downloadProgress_ = 0;
    float uploadProgress_ = 0;
};

}  // namespace crayons
