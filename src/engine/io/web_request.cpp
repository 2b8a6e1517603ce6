#include "engine/io/web_request.h"

#include <curl/curl.h>

namespace crayons {
namespace {

constexpr long kMaxRedirects = 8;
/// A transfer that moves nothing for this long is given up, even if its caller has no time-out.
constexpr long kStallSeconds = 60;

std::optional<Path> localPath(std::string_view address) {
    constexpr std::string_view kScheme = "file://";
    if (address.starts_with(kScheme)) return address.substr(kScheme.size());
    if (address.starts_with('/')) return address;
    return std::nullopt;
}

}  // namespace

class WebRequest::Transfer {
public:
    Transfer(const std::string& address, const Options& options, Bytes& received) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Abandoning a transfer must not wait for a name lookup to end.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L << 10);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxFileBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
        if (options.body) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, options.body->empty() ? "" : asText(*options.body).data());
        }
        for (const auto& [name, value] : options.headers) {
            const std::string line = std::string(name).append(": ").append(value);
            if (line.find_first_of("\r\n") != std::string::npos)
                throw std::runtime_error("a header holds a line break");
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
        curl_multi_add_handle(multi_.get(), easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    /// Once it has ended: its error text, empty on success.
    std::optional<std::string> poll() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi_.get(), &count)) return curl_multi_strerror(code);
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &count);
        if (!message) return std::nullopt;
        const CURLcode result = message->data.result;
        if (result != CURLE_HTTP_RETURNED_ERROR) return result == CURLE_OK ? "" : curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return "HTTP " + std::to_string(status);
    }

    float progress(CURLINFO moved, CURLINFO total) const {
        curl_off_t part = 0, whole = 0;
        curl_easy_getinfo(easy_.get(), moved, &part);
        curl_easy_getinfo(easy_.get(), total, &whole);
        return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
    }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& bytes = *static_cast<Bytes*>(target);
        if (size > kMaxFileBytes - bytes.size()) return 0;
        bytes.insert(bytes.end(), data, data + size);
        return size;
    }

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

WebRequest::WebRequest(const std::string& address, const Options& options) {
    try {
        if (const auto path = options.reach == Reach::WebAndFiles ? localPath(address) : std::nullopt) {
            bytes_ = readFile(*path);
            finish("");
        } else {
            transfer_ = std::make_unique<Transfer>(address, options, bytes_);
        }
    } catch (const std::exception& error) {
        finish(error.what());
    }
}

WebRequest::~WebRequest() = default;

bool WebRequest::done() {
    if (!transfer_) return true;
    const auto outcome = transfer_->poll();
    downloadProgress_ = transfer_->progress(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    uploadProgress_ = transfer_->progress(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    if (outcome) finish(*outcome);
    return outcome.has_value();
}

void WebRequest::finish(std::string error) {
    transfer_.reset();
    error_ = std::move(error);
    if (error_.empty()) {
        downloadProgress_ = 1;
    } else {
        bytes_.clear();
    }
}

}  // namespace crayons
