#pragma once

#include "core/singleton.h"
#include "engine/time/date_time.h"

struct HttpResponse;

// The clock of the timed features, which the player cannot move: it asks a web server once in a launch, and counts
// real time from there.
class NetworkTime : public Singleton<NetworkTime> {
public:
    static constexpr char PREF_APP_RUNNING[] = "nt_app_running";
    static constexpr char PREF_LAST_SERVER_UTC[] = "nt_last_server_utc";
    static constexpr char kIgnoreKey[] = "IgnoreNetworkTime";

    Signal<> OnInitialized;  // once it has the time, or has given up on the server

    DateTime DateTimeNow() const;  // UTC

private:
    void OnStarted() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnFetched(const HttpResponse& response);
    void Anchor(DateTime now);

    DateTime serverStartUtc;
    double localStartRealtime = 0;
    bool initialized = false;
};

// Now by the NetworkTime, in UTC: the time that timed features go by.
DateTime TrustedNow();
