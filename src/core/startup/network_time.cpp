#include "core/startup/network_time.h"

#include "engine/net/http.h"
#include "engine/storage/save.h"
#include "services/configuration.h"
#include "services/services.h"

namespace {
constexpr float kTimeout = 3;
}

DateTime NetworkTime::DateTimeNow() const {
    if (!initialized || Save::GetFlag(kIgnoreKey)) return DateTime::UtcNow();
    return serverStartUtc.AddSeconds(Time::RealtimeSinceLaunch() - localStartRealtime);
}

void NetworkTime::OnStarted() {
    Object().KeepAcrossScenes();
    const bool cold = !Save::Has(PREF_APP_RUNNING);
    Save::SetInt(PREF_APP_RUNNING, 1);

    const auto lastServerTime = DateTime::FromIsoText(Save::GetString(PREF_LAST_SERVER_UTC));
    if (!cold && lastServerTime) {
        Anchor(*lastServerTime);
        return;
    }
    HttpRequest request;
    request.method = "HEAD";
    request.url = Services::Settings().clockUrl;
    request.timeoutSeconds = kTimeout;
    Http::Send(request, this, [this](const HttpResponse& response) { OnFetched(response); });
}

void NetworkTime::OnFetched(const HttpResponse& response) {
    const auto serverTime = response.Ok() ? DateTime::FromHttpText(response.Header("Date")) : std::nullopt;
    if (serverTime) Save::SetString(PREF_LAST_SERVER_UTC, serverTime->ToIsoText());
    Anchor(serverTime.value_or(DateTime::UtcNow()));
}

void NetworkTime::Anchor(DateTime now) {
    serverStartUtc = now.ToUtc();
    localStartRealtime = Time::RealtimeSinceLaunch();
    initialized = true;
    OnInitialized();
}

void NetworkTime::OnApplicationPause(bool paused) {
    if (paused) Save::Delete(PREF_APP_RUNNING);
}

void NetworkTime::OnApplicationQuit() {
    Save::Delete(PREF_APP_RUNNING);
}
