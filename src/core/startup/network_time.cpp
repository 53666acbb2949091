/*
 * Derives the current time from a UTC start and the real time elapsed since it was set. OnStarted
 * takes the start from the save or from one web request, and both ways end in Anchor, which raises
 * OnInitialized. Until then DateTimeNow answers with the device's clock.
 */
#include "core/startup/network_time.h"

#include "engine/net/http.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "services/configuration.h"
#include "services/services.h"

namespace {

constexpr float kTimeout = 3;

// Servers send the form of the HTTP standard. Any other date that reads is taken too, as UTC when it names no zone.
std::optional<DateTime> ServerTime(const HttpResponse& response) {
    if (!response.Ok()) return std::nullopt;
    const std::string text = response.Header("Date");
    if (auto standard = DateTime::FromHttpText(text)) return standard;
    std::optional<DateTime> other = DateTime::FromIsoText(text);
    if (other && other->kind == DateTime::Kind::Unspecified) other->kind = DateTime::Kind::Utc;
    return other;
}

}  // namespace

DateTime NetworkTime::DateTimeNow() const {
    if (!initialized || Save::GetFlag(kIgnoreKey)) return DateTime::UtcNow();
    // A start of 12:00:00 anchored 8 seconds after launch gives 12:01:00 at second 68.
    return serverStartUtc.AddSeconds(Time::RealtimeSinceLaunch() - localStartRealtime);
}

DateTime TrustedNow() {
    return NetworkTime::Instance()->DateTimeNow();
}

void NetworkTime::OnStarted() {
    // The anchor lives in this object, so it has to survive the scene reloads that end each run.
    Object().KeepAcrossScenes();
    // Must be read before the next line sets the key. Pausing, quitting and the creation of the
    // splash controller delete it.
    const bool cold = !Save::Has(PREF_APP_RUNNING);
    Save::SetInt(PREF_APP_RUNNING, 1);

    const auto lastServerTime = DateTime::FromIsoText(Save::GetString(PREF_LAST_SERVER_UTC));
    if (!cold && lastServerTime) {
        Anchor(*lastServerTime);
        return;
    }
    HttpRequest request;
    // HEAD is enough, as only the Date header is read.
    request.method = "HEAD";
    request.url = Services::Settings().clockUrl;
    request.timeoutSeconds = kTimeout;
    Http::Send(request, this, [this](const HttpResponse& response) { OnFetched(response); });
}

void NetworkTime::OnFetched(const HttpResponse& response) {
    const std::optional<DateTime> serverTime = ServerTime(response);
    if (serverTime) {
        Save::SetString(PREF_LAST_SERVER_UTC, serverTime->ToUtc().ToIsoText());
        Log::Info("[NetworkTime] The server's time is {}", serverTime->ToUtc().ToIsoText());
    } else {
        const std::string why = response.Ok() ? "no readable Date header" : response.error;
        Log::Info("[NetworkTime] No time from the server ({}); the device's clock stands in", why);
    }
    // A failed request still anchors, because the splash scene waits for OnInitialized before it
    // loads the main scene.
    Anchor(serverTime.value_or(DateTime::UtcNow()));
}

void NetworkTime::Anchor(DateTime now) {
    serverStartUtc = now.ToUtc();
    localStartRealtime = Time::RealtimeSinceLaunch();
    initialized = true;
    // Raised last, so that listeners already find the clock running.
    OnInitialized();
}

void NetworkTime::OnApplicationPause(bool paused) {
    if (paused) Save::Delete(PREF_APP_RUNNING);
}

void NetworkTime::OnApplicationQuit() {
    Save::Delete(PREF_APP_RUNNING);
}
