#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/run/game_type.h"
#include "core/singleton.h"
#include "engine/storage/json.h"

enum class AnalyticsProvider;

enum class LevelEventType { START, WIN, FAIL };

// Reports the starts and ends of stages, and the game's own events, to the publisher's analytics.
class EventManager : public Singleton<EventManager> {
public:
    // `levelIndex` and `wave` count from 1; `score` is the progress in percent.
    void LevelEvent(LevelEventType levelEventType, int levelIndex, int score, bool isLastWave, int attemptCount,
                    int wave);
    // The FAIL report for wherever a run of this campaign type stands now.
    void ReportLevelFailed(GameType gameType);

    // `eventData` is an object, or nothing: `TrackEvent("Won", level, Json::Object({{"Stars", 3}}))`.
    void TrackEvent(const std::string& eventName, int level, Json eventData = {});
    void TrackCustomEvent(const std::string& eventName, const std::string& type,
                          const std::vector<AnalyticsProvider>& analyticsProviders, const Json& eventContextProperties);

    // "Fire Wall II" with "." is "fire.wall.ii".
    static std::string ToEventId(std::string_view displayName, std::string_view replace);
    static std::string SanitizeSkillId(std::string_view skillId);

private:
    void OnEnabled() override;
    void OnApplicationQuit() override;
};
