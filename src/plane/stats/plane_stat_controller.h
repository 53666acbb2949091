#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "plane/stats/stat.h"

class PlaneSkin;

inline constexpr std::string_view kNullControl = "nullcontrol";  // no ratio carries this sender, so all count
inline constexpr std::string_view kMadKingSender = "madking";

// A passing change to a stat: 0.5 is +50 %, but projectiles are added as a count.
struct TempStatIncreaseRatios {
    StatType statType = StatType::HEALTH;
    float increaseRatio = 0;
    std::string sender;
};

// The sender under which a component files its ratios: "Plane (AngerPoint)".
std::string SenderText(const Component& component);

// A plane's stats for this run: base values, which only ever change for good, and ratios that come and go.
class PlaneStatController : public Component {
public:
    using Ratio = std::shared_ptr<TempStatIncreaseRatios>;

    std::vector<Stat> stats;
    Signal<> OnStatChanged;
    std::vector<Ratio> tempStatIncreaseRatios;

    float GetStat(StatType statType, std::string_view excludeTempSender = kNullControl) const;
    float GetPlayerDPS() const;

    void AddStat(StatType statType, float value);
    void MultiplierChangeStat(StatType statType, float multiplierValue);  // 0.1 is +10 %
    float& BaseValue(StatType statType);                                  // writing it raises nothing

    Ratio AddRatio(StatType statType, float increaseRatio, std::string_view sender);
    void RemoveRatio(const Ratio& ratio);
    void RemoveRatiosFrom(std::string_view sender);
    void ChangeStatTemporary(StatType statType, float multiplierValue, float temporaryTime);  // in real seconds

    void PlaneSkinChanged(PlaneSkin& planeSkin);
    void GetStatsFromBranchSkillTree();
    void GetStatForEditor();

private:
    void OnCreated() override;
    void OnStarted() override;
    void ApplyRunBonuses();
};
