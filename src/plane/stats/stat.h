#pragma once

#include <string>
#include <string_view>
#include <vector>

class Json;

enum class StatType {
    HEALTH,
    DAMAGE,
    FIRERATE,  // volleys a second
    PROJECTILECOUNT,
    BULLETSPEED,
    BULLETSIZE,
    CRITICALCHANCE,  // a fraction
    CRITICALDAMAGE,
    BOSSEXTRADAMAGE,
    XPMULTIPLIER,
    COINMULTIPLIER,
    INSTAKILLCHANCE,  // in percent
    HIGHSKILLCHANCE,  // a fraction
    ULTIMATERECHARGESPEED,
    ABILITYRECHARGESPEED,
    DRONEFIRERATE,
    ABILITYDAMAGE,
    DRONEDAMAGE,
    ULTIMATEDAMAGE,
};
inline constexpr int kStatTypeCount = 19;

// The largest float over 300, which leaves room for the factors that are applied to damage later.
inline constexpr float kMaxDamage = 1.1342745e36f;

// One number of a plane, or a change to it.
struct Stat {
    StatType statType = StatType::HEALTH;
    float value = 0;

    static std::string GetStatName(StatType statType);  // translated
    // Sums the values of each type, in the order in which the types first occur.
    static std::vector<Stat> MergeStats(const std::vector<Stat>& inputStats);

    bool operator==(const Stat&) const = default;
};

// Data files spell a type as its enumerator, and a list as {"DAMAGE": 0.1, "HEALTH": 1}. An unknown name throws.
std::string_view StatId(StatType statType);
StatType ParseStatType(std::string_view id);
std::vector<Stat> ReadStats(const Json& object);
