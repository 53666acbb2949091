#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class Tracked;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    float timeoutSeconds = 30;
};

struct HttpResponse {
    int status = 0;                              // 0 when nothing came back
    std::string error;                           // set for a failed transfer and for a status of 400 or more
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    bool Ok() const { return error.empty(); }
    std::string Header(std::string_view name) const;  // in any case; empty when missing
};

// What carries requests. The driver has its own, which contacts nothing.
class HttpTransport {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpTransport() = default;
    virtual void Send(const HttpRequest& request, Callback done) = 0;
    virtual void Poll() = 0;  // never blocks; calls back the requests that have ended
};

std::unique_ptr<HttpTransport> MakeNetworkTransport();  // http and https only

namespace Http {

// `done` runs once, on the main thread in a later frame, unless its owner is gone by then.
void Send(const HttpRequest& request, const Tracked* owner, HttpTransport::Callback done);

// Called by the engine. Without a transport every request fails.
void SetTransport(HttpTransport* transport);
void Poll();

}  // namespace Http
