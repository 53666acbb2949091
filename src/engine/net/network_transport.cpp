/*
 * Carries requests with libcurl's multi interface, so that many can be under way without blocking.
 * Each Transfer owns an easy handle, which joins the shared multi handle on construction and
 * leaves it on destruction. Poll moves the transfers along, then takes out those that have ended
 * and lets Finish complete the response and call back.
 */
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/math/numbers.h"
#include "engine/net/http.h"

namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

// One request on its way.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, HttpTransport::Callback done)
        : multi(multi), done(std::move(done)) {
        for (const auto& [name, value] : request.headers) {
            // libcurl copies the line but not the list, so the list has to live as long as the
            // easy handle uses it.
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Rounding up keeps a tiny time-out from becoming 0, which libcurl takes as no limit:
        // 0.0004 seconds gives 1 ms.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // or a time-out would wait for a hanging name look-up
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        if (request.method == "HEAD") {
            // Without this libcurl would wait for a body that an answer to HEAD never has.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The size must be set before the body is copied: libcurl then takes that many bytes,
            // where it would otherwise stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        curl_multi_add_handle(multi, easy);
    }

    // libcurl holds a pointer to response.body, and the destructor frees the handles, so a
    // transfer must stay one object at one address.
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The handle has to leave the multi handle before it is cleaned up, and the header list
        // goes last because the handle refers to it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    CURL* Easy() const { return easy; }

    void Finish(CURLcode result) {
        // Stays 0 when no answer arrived, for instance after a failed connection.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // The -1 asks for the headers of the last request, so those of earlier redirects are left
        // out. When a name occurs twice, the later value replaces the earlier one.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            response.headers[name] = header->value;
        }
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            response.error = fmt::format("HTTP status {}", status);
        }
        done(response);
    }

private:
    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, std::string* body) {
        body->append(data, size);
        // Any other number would tell libcurl that writing failed and end the transfer.
        return size;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpTransport::Callback done;
    HttpResponse response;
};

class NetworkTransport final : public HttpTransport {
public:
    NetworkTransport() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~NetworkTransport() override {
        // Each Transfer removes itself from the multi handle as it dies, so they must go while
        // that handle still exists.
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    void Send(const HttpRequest& request, Callback done) override {
        auto transfer = std::make_unique<Transfer>(multi, request, std::move(done));
        CURL* easy = transfer->Easy();
        transfers[easy] = std::move(transfer);
    }

    void Poll() override {
        if (transfers.empty()) return;
        int left = 0;
        curl_multi_perform(multi, &left);
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            // The transfer leaves the map before its callback runs, so the callback may call Send.
            // It lives until the end of this statement, and then its destructor detaches the
            // handle.
            transfers.extract(message->easy_handle).mapped()->Finish(message->data.result);
        }
    }

private:
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeNetworkTransport() {
    return std::make_unique<NetworkTransport>();
}
