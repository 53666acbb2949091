/*
 * Declares the singleton that holds a duel's scores and widgets. Initiliaze has to come first:
 * before it, Update does nothing and no clock runs. Scoring then goes through the two Increase
 * methods, which change the value and its text together, so writing the score fields directly
 * would leave the text stale.
 */
#pragma once

#include "core/singleton.h"
#include "liveops/league/leaderboard_helper.h"

class Image;
class PlaneHealthController;
class Slider;
class Text;

// Runs one duel: the names, flags, scores, health counts and the three-minute clock; it decides the winner and
// hands the result to the period.
class PVPGameController : public Singleton<PVPGameController> {
public:
    static constexpr float pvpTime = 180;
    static constexpr float kOvertime = 5;
    static constexpr float kLeastScoreMultiplier = 0.75f;
    static constexpr float kMostScoreMultiplier = 1.5f;

    Ref<Text> timeText;
    Ref<Text> playerNameText;
    Ref<Text> enemyNameText;
    Ref<Text> playerScoreText;
    Ref<Text> enemyScoreText;
    Ref<Text> playerHealthText;
    Ref<Text> enemyHealthText;
    Ref<Slider> playerSlider;
    Ref<Slider> enemySlider;
    Ref<Image> playerFlagImage;
    Ref<Image> enemyFlagImage;

    // Points per enemy hit, clamped by Initiliaze to the range from 0.75 to 1.5.
    float enemyScoreMultiplier = 1;
    float playerScoreValue = 0;
    float enemyScoreValue = 0;
    bool initiliazed = false;
    NameAndCountry aiInfo;
    // Set by the first EndGame call and not reset in this class.
    bool isEnded = false;

    void Initiliaze(NameAndCountry info, float scoreMultiplier);
    void IncreasePlayerScore();
    void IncreaseEnemyScore();
    void EndGame();
    static std::string GetCountryCode();

private:
    void Update() override;

    void WatchHealth(PlaneHealthController& health, const Ref<Text>& text, const char* whose);
    Routine MatchClock();
};
