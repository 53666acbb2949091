#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/net/http.h"
#include "engine/scene/routine.h"

namespace Kestrix::Network {

struct FinishedRequest {
    std::string url;
    HttpResponse response;
};

using WebCallback = std::function<void(const FinishedRequest&)>;

class IWebRequestHandler {
public:
    virtual ~IWebRequestHandler() = default;

    virtual void OnSuccess(const FinishedRequest& webRequest) = 0;
    virtual void OnError(const FinishedRequest& webRequest) = 0;
};

// Hands a request's end to one of two callbacks, either of which may be empty, and logs a failure.
class AbstractWebRequestHandler : public IWebRequestHandler {
public:
    AbstractWebRequestHandler(WebCallback onSuccess, WebCallback onError)
        : _onSuccess(std::move(onSuccess)), _onError(std::move(onError)) {}

    void OnSuccess(const FinishedRequest& webRequest) override;
    void OnError(const FinishedRequest& webRequest) override;

private:
    WebCallback _onSuccess;
    WebCallback _onError;
};

class WebRequestHandler final : public AbstractWebRequestHandler {
public:
    using AbstractWebRequestHandler::AbstractWebRequestHandler;
};

// A request in flight, for a routine to wait on. It logs nothing: ask WebRequest::HadErrors.
//
//     WebTask task = WebRequest::GetAsync(url);
//     co_await task.GetAwaiter();
class WebTask {
public:
    bool IsCompleted() const { return result->has_value(); }
    const FinishedRequest& Result() const { return result->value(); }  // throws until it is completed
    auto GetAwaiter() const {
        return Until([this] { return IsCompleted(); });
    }

private:
    friend class WebRequest;

    std::shared_ptr<std::optional<FinishedRequest>> result = std::make_shared<std::optional<FinishedRequest>>();
};

// JSON web calls. A callback runs in a later frame, unless its owner is gone by then.
class WebRequest {
public:
    // A name and a value that go with every request, provided that the value is only letters, digits and spaces.
    static std::pair<std::string, std::string>& RequestHeader();

    static void Get(std::string url, const Tracked* owner, WebCallback onSuccess, WebCallback onError);
    static void Put(std::string url, std::string content, const Tracked* owner, WebCallback onSuccess,
                    WebCallback onError);
    static void Post(std::string url, std::string content, const Tracked* owner, WebCallback onSuccess,
                     WebCallback onError);
    static void SendAndCache(HttpRequest request, const Tracked* owner, WebCallback onSuccess, WebCallback onError);

    static WebTask GetAsync(std::string url);
    static WebTask PutAsync(std::string url, std::string content);
    static WebTask PostAsync(std::string url, std::string content);
    static WebTask SendAndCacheAsync(HttpRequest request);

    static bool HadErrors(const FinishedRequest& request) { return !request.response.Ok(); }
    static bool HadErrors(const WebTask& task) { return HadErrors(task.Result()); }
};

}  // namespace Kestrix::Network
