/*
 * Sends HTTP requests in two styles, through success and error callbacks or through a WebTask that
 * receives the result. Both build an HttpRequest and pass through Send, which adds the shared
 * header and pairs the response with its URL. Only the callback style sorts failures from
 * successes and logs them.
 */
#include "core/network/web_request.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/log.h"
#include "engine/scene/per_launch.h"

namespace Kestrix::Network {
namespace {

// Also owns the requests in flight, so that they outlast a scene.
struct WebClient : Tracked {
    // One header name and value shared by the requests of a launch; with an empty value it is not
    // sent.
    std::pair<std::string, std::string> requestHeader;
};

HttpRequest WithJson(std::string method, std::string url, std::string content) {
    return {std::move(method), std::move(url), {{"Content-Type", "application/json"}}, std::move(content)};
}

bool IsPlainText(const std::string& value) {
    // "abc 12" passes, "abc-12" does not, and then the request goes out without the header. The
    // letter is unsigned because isalnum is undefined for most negative values.
    return !value.empty() &&
           std::ranges::all_of(value, [](unsigned char letter) { return std::isalnum(letter) || letter == ' '; });
}

void Send(HttpRequest request, const Tracked* owner, WebCallback done) {
    const auto& [name, value] = WebRequest::RequestHeader();
    if (IsPlainText(value)) request.headers[name] = value;
    // The URL is copied into the callback, since request is gone by the time a response arrives
    // later.
    Http::Send(request, owner, [url = request.url, done = std::move(done)](const HttpResponse& response) {
        done({url, response});
    });
}

}  // namespace

void AbstractWebRequestHandler::OnSuccess(const FinishedRequest& webRequest) {
    if (_onSuccess) _onSuccess(webRequest);
}

void AbstractWebRequestHandler::OnError(const FinishedRequest& webRequest) {
    Log::Error("Web request to {} {}\nFailed with message : \n{}", webRequest.url, webRequest.response.status,
               webRequest.response.error);
    // Either callback may be left empty; the failure is logged even then.
    if (_onError) _onError(webRequest);
}

std::pair<std::string, std::string>& WebRequest::RequestHeader() {
    return PerLaunch<WebClient>().requestHeader;
}

void WebRequest::Get(std::string url, const Tracked* owner, WebCallback onSuccess, WebCallback onError) {
    SendAndCache({.url = std::move(url)}, owner, std::move(onSuccess), std::move(onError));
}

void WebRequest::Put(std::string url, std::string content, const Tracked* owner, WebCallback onSuccess,
                     WebCallback onError) {
    SendAndCache(WithJson("PUT", std::move(url), std::move(content)), owner, std::move(onSuccess), std::move(onError));
}

void WebRequest::Post(std::string url, std::string content, const Tracked* owner, WebCallback onSuccess,
                      WebCallback onError) {
    SendAndCache(WithJson("POST", std::move(url), std::move(content)), owner, std::move(onSuccess), std::move(onError));
}

void WebRequest::SendAndCache(HttpRequest request, const Tracked* owner, WebCallback onSuccess, WebCallback onError) {
    // Shared, so the handler lives as long as the callback that holds it, even after this method
    // has returned.
    auto handler = std::make_shared<WebRequestHandler>(std::move(onSuccess), std::move(onError));
    Send(std::move(request), owner, [handler](const FinishedRequest& finished) {
        if (HadErrors(finished)) return handler->OnError(finished);
        handler->OnSuccess(finished);
    });
}

WebTask WebRequest::GetAsync(std::string url) {
    return SendAndCacheAsync({.url = std::move(url)});
}

WebTask WebRequest::PutAsync(std::string url, std::string content) {
    return SendAndCacheAsync(WithJson("PUT", std::move(url), std::move(content)));
}

WebTask WebRequest::PostAsync(std::string url, std::string content) {
    return SendAndCacheAsync(WithJson("POST", std::move(url), std::move(content)));
}

WebTask WebRequest::SendAndCacheAsync(HttpRequest request) {
    WebTask task;
    // The task and the callback share one result, so the returned task is filled in later. The
    // per-launch client is the owner, as the async methods take none from the caller. Failed
    // requests land in the result too, without a log entry here, so the caller must check for
    // them.
    Send(std::move(request), &PerLaunch<WebClient>(),
         [result = task.result](const FinishedRequest& finished) { *result = finished; });
    return task;
}

}  // namespace Kestrix::Network
