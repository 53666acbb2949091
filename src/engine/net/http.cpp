/*
 * Holds requests until they are answered and runs their callbacks from Poll alone. Send adds an
 * Exchange to the shared list, the transport fills in its response, and Poll delivers it or keeps
 * it waiting. A request without a transport takes the same path, so its callback does not run
 * inside Send either.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/scene/faults.h"
#include "engine/scene/ref.h"

namespace {

struct Exchange {
    std::optional<Handle> owner;
    HttpTransport::Callback done;
    std::optional<HttpResponse> response;
};

HttpTransport* transport = nullptr;
std::vector<std::shared_ptr<Exchange>> exchanges;

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetter)) return value;
    }
    return {};
}

void Http::Send(const HttpRequest& request, const Tracked* owner, HttpTransport::Callback done) {
    const auto exchange = exchanges.emplace_back(std::make_shared<Exchange>());
    if (owner) exchange->owner = Handle(owner);
    exchange->done = std::move(done);
    if (!transport) {
        exchange->response = HttpResponse{.error = "There is no network"};
        return;
    }
    // The weak pointer lets a late answer fall away once the exchange was dropped, because its
    // owner is gone or the transport was replaced.
    transport->Send(request, [weak = std::weak_ptr(exchange)](const HttpResponse& response) {
        if (const auto waiting = weak.lock()) waiting->response = response;
    });
}

void Http::SetTransport(HttpTransport* newTransport) {
    transport = newTransport;
    exchanges.clear();
}

void Http::Poll() {
    if (transport) transport->Poll();
    // The list is taken out first because a callback may call Send, which appends to it and would
    // upset the loop. Unanswered exchanges are put back.
    for (const auto& exchange : std::exchange(exchanges, {})) {
        if (exchange->owner && !exchange->owner->Alive()) continue;
        if (exchange->response) {
            Faults::Guard(typeid(HttpResponse), [&] { exchange->done(*exchange->response); });
        } else {
            exchanges.push_back(exchange);
        }
    }
}
