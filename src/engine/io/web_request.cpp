/*
 * Gets a body from a cache file, a local file or the network. The constructor tries the cache
 * first, then either reads a local path on the spot or starts a Transfer, which hands curl the
 * address of bytes_ to append to. From then on only done() moves the transfer, one non-blocking
 * step a call. A body that is not from the cache ends in accept() or fail(), and both drop the
 * transfer. The count in transfersInFlight has no lock, so requests have to stay on one thread.
 */
#include "engine/io/web_request.h"

#include <curl/curl.h>

#include "engine/core/log.h"

namespace crayons {
namespace {

constexpr long kMaxRedirects = 8;
/// A transfer that moves nothing for this long is given up, even if its caller has no time-out.
constexpr long kStallSeconds = 60;

constexpr long kFirstFailingStatus = 300;

int transfersInFlight = 0;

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
        // curl takes a C string and would stop at the NUL, fetching another address than the one
        // given.
        if (address.find('\0') != std::string::npos) throw std::runtime_error("the address holds a NUL");
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Otherwise any stray word would be taken for the name of a server.
        curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "none");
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
            // The size comes first: curl copies that many bytes, where it would otherwise stop at
            // the first NUL. An empty body still needs a pointer that is not null, or curl would
            // see no post fields at all.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, options.body->empty() ? "" : asText(*options.body).data());
        }
        bool needsType = options.body.has_value();
        for (const auto& [name, value] : options.headers) {
            addHeader(name, value);
            if (curl_strequal(name.c_str(), "Content-Type")) needsType = false;
        }
        // Left to itself, curl would call any body a form.
        if (needsType) addHeader("Content-Type", "application/octet-stream");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
        curl_multi_add_handle(multi_.get(), easy);
        // Counted last, because a constructor that throws runs no destructor to count down again.
        ++transfersInFlight;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi_.get(), easy_.get());
        --transfersInFlight;
    }

    /// Once it has ended: its error text, empty on success.
    std::optional<std::string> poll() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi_.get(), &count)) return curl_multi_strerror(code);
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &count);
        if (!message) return std::nullopt;
        const CURLcode result = message->data.result;
        // Only receive() refuses a write: the body had no announced length, and has grown too large.
        if (result == CURLE_WRITE_ERROR) return curl_easy_strerror(CURLE_FILESIZE_EXCEEDED);
        // FAILONERROR reports a status from 400 on as an error, which is let through here to be
        // named below: 404 gives "HTTP 404". A final 304 counts as a success to curl and becomes
        // "HTTP 304" only by the check of the status.
        if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) return curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return status < kFirstFailingStatus ? "" : "HTTP " + std::to_string(status);
    }

    float progress(CURLINFO moved, CURLINFO total) const {
        curl_off_t part = 0, whole = 0;
        curl_easy_getinfo(easy_.get(), moved, &part);
        curl_easy_getinfo(easy_.get(), total, &whole);
        return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
    }

private:
    void addHeader(std::string line, const std::string& value) {
        line.append(": ").append(value);
        if (line.find_first_of("\r\n") != std::string::npos) throw std::runtime_error("a header holds a line break");
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& bytes = *static_cast<Bytes*>(target);
        // Written as a subtraction that cannot wrap, since bytes never exceeds the limit. With a
        // limit of 100 and 90 held, 10 more fit and 11 do not; returning 0 makes curl stop with
        // CURLE_WRITE_ERROR.
        if (size > kMaxFileBytes - bytes.size()) return 0;
        bytes.insert(bytes.end(), data, data + size);
        return size;
    }

    // Members are destroyed in reverse order, so the list goes after the easy handle, which uses
    // it without a copy.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

WebRequest::WebRequest(const std::string& address, const Options& options)
    : verify_(options.verify), cacheFile_(options.cacheFile) {
    if (readCache()) return;
    try {
        if (const auto path = options.reach == Reach::WebAndFiles ? localPath(address) : std::nullopt) {
            bytes_ = readFile(*path);
            accept();
        } else {
            transfer_ = std::make_unique<Transfer>(address, options, bytes_);
        }
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

// Defined here because the header knows Transfer only by name, and unique_ptr needs the whole type
// to delete it.
WebRequest::~WebRequest() = default;

bool WebRequest::anyInFlight() { return transfersInFlight > 0; }

bool WebRequest::done() {
    if (!transfer_) return true;
    const auto outcome = transfer_->poll();
    // Read before accept() or fail(), which free the transfer. accept() then sets the download to
    // 1, even if no length was announced.
    downloadProgress_ = transfer_->progress(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    uploadProgress_ = transfer_->progress(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    if (outcome) outcome->empty() ? accept() : fail(*outcome);
    return outcome.has_value();
}

bool WebRequest::readCache() try {
    if (!fileExists(cacheFile_)) return false;
    Bytes cached = readFile(cacheFile_);
    // Checked before bytes_ is touched: after a refusal bytes_ must still be empty, as receive()
    // appends to it.
    if (verify_) verify_(cached);
    bytes_ = std::move(cached);
    downloadProgress_ = 1;
    return true;
} catch (const std::exception&) {
    return false;  // A fresh download will replace it.
}

void WebRequest::accept() {
    transfer_.reset();
    try {
        if (verify_) verify_(bytes_);
    } catch (const std::exception& refusal) {
        return fail(refusal.what());
    }
    downloadProgress_ = 1;
    if (!cacheFile_.empty()) guarded([this] { writeFile(cacheFile_, bytes_); });
}

void WebRequest::fail(std::string error) {
    transfer_.reset();
    error_ = std::move(error);
    // A fresh object, so that neither a partial nor a refused body can be read.
    bytes_ = Bytes();
}

std::string percentEncoded(std::string_view text) {
    if (text.empty()) return {};  // To curl, a length of 0 means "up to the first NUL".
    // "a b&c" becomes "a%20b%26c".
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::runtime_error("a text is too long to encode");
    return escaped.get();
}

}  // namespace crayons
