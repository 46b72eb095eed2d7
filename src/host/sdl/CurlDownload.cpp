/*
 * Fetches one web address without blocking. Each download owns a curl easy handle inside a multi
 * handle of its own, and poll moves the transfer on by whatever is ready. Curl hands the body to
 * take during that call, and poll returns true once bytes, status and error are final.
 */
#include "host/sdl/PosixNetwork.h"

#include <curl/curl.h>

namespace host::sdl {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 8;
// Serves twice: as the limit for connecting, and as how long a transfer may stay below one byte a
// second. The whole download has no time limit.
constexpr long STALL_SECONDS = 30;

class CurlDownload final : public Download {
public:
    CurlDownload(const std::string& url, const std::optional<std::string>& form) {
        // Makes the request a POST. Curl keeps its own copy of the text, so the caller's form may
        // go away.
        if (form) curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, form->c_str());
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        // Or a bare path would be taken for the name of a web host.
        curl_easy_setopt(easy_, CURLOPT_DEFAULT_PROTOCOL, "file");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
        // Keeps curl from using signals for its timeouts, which would disturb a process with
        // several threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlDownload::take);
        // Curl holds this address until the handle is removed, so the object must stay where it
        // was made.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }

    ~CurlDownload() override {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    bool poll() override {
        if (ended_) return true;
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi_, &count)) return fail(curl_multi_strerror(code));
        const CURLMsg* message = curl_multi_info_read(multi_, &count);
        long answered = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &answered);
        // Set before the failure check, so a 404 leaves its status beside the error.
        status = int(answered);
        if (message && message->data.result != CURLE_OK) return fail(curl_easy_strerror(message->data.result));
        return ended_ = message != nullptr;
    }

private:
    static std::size_t take(const char* data, std::size_t, std::size_t size, void* self) {
        std::string& bytes = static_cast<CurlDownload*>(self)->bytes;
        // Any count other than the one offered makes curl end the transfer with a write error,
        // which poll then reports through fail.
        if (bytes.size() + size > Network::LARGEST_DOWNLOAD) return 0;
        bytes.append(data, size);
        return size;
    }

    bool fail(const char* reason) {
        bytes.clear();
        error = reason;
        return ended_ = true;
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    bool ended_ = false;
};

}

std::unique_ptr<Download> PosixNetwork::fetch(const std::string& url, const std::optional<std::string>& form) {
    return std::make_unique<CurlDownload>(url, form);
}

}
