/*
 * Ties each stat type to its data file name and its translation key through one table. Names are
 * looked up by position, and parsing searches the table and turns the position found back into the
 * type. ReadStats parses a whole object this way and keeps repeated types apart, leaving the
 * summing to MergeStats.
 */
#include "plane/stats/stat.h"

#include "core/localization/localization.h"
#include "engine/storage/json.h"

namespace {

struct StatNames {
    std::string_view id;
    std::string_view displayKey;
};

// The rows must stand in the order of the enumerators, since the row number is the enum value. A
// swapped pair would load one stat as the other without an error.
constexpr std::array<StatNames, kStatTypeCount> kNames{{
    {"HEALTH", "Stat.Health"},
    {"DAMAGE", "Stat.BulletDamage"},
    {"FIRERATE", "Stat.FireRate"},
    {"PROJECTILECOUNT", "Stat.ProjectileCount"},
    {"BULLETSPEED", "Stat.BulletSpeed"},
    {"BULLETSIZE", "Stat.BulletSize"},
    {"CRITICALCHANCE", "Stat.CritChance"},
    {"CRITICALDAMAGE", "Stat.CritDamage"},
    {"BOSSEXTRADAMAGE", "Stat.BossExtraDamage"},
    {"XPMULTIPLIER", "Stat.XPMultiplier"},
    {"COINMULTIPLIER", "Stat.CoinMultiplier"},
    {"INSTAKILLCHANCE", "Stat.InstantKillChance"},
    {"HIGHSKILLCHANCE", "Stat.HighSkillChance"},
    {"ULTIMATERECHARGESPEED", "Stat.UltimateRechargeSpeed"},
    {"ABILITYRECHARGESPEED", "Stat.AbilityRechargeSpeed"},
    {"DRONEFIRERATE", "Stat.DroneFireRate"},
    {"ABILITYDAMAGE", "Stat.AbilityDamage"},
    {"DRONEDAMAGE", "Stat.DroneDamage"},
    {"ULTIMATEDAMAGE", "Stat.UltimateDamage"},
}};

}  // namespace

std::string Stat::GetStatName(StatType statType) {
    int index = static_cast<int>(statType);
    // An unknown type gives a text with its number here, whereas StatId throws.
    if (index < 0 || index >= kStatTypeCount) {
        return fmt::format("Stattypea uygun isim bulamadım!  statType:{}", index);
    }
    return Localization::GetTranslation(kNames[index].displayKey);
}

// DAMAGE 1, HEALTH 2, DAMAGE 3 becomes DAMAGE 4, HEALTH 2.
std::vector<Stat> Stat::MergeStats(const std::vector<Stat>& inputStats) {
    std::vector<Stat> merged;
    for (const Stat& stat : inputStats) {
        auto same = std::ranges::find(merged, stat.statType, &Stat::statType);
        if (same == merged.end()) {
            merged.push_back(stat);
        } else {
            same->value += stat.value;
        }
    }
    return merged;
}

std::string_view StatId(StatType statType) {
    return kNames.at(static_cast<int>(statType)).id;
}

StatType ParseStatType(std::string_view id) {
    auto found = std::ranges::find(kNames, id, &StatNames::id);
    if (found == kNames.end()) throw std::invalid_argument(fmt::format("There is no stat named {}", id));
    // "FIRERATE" is found at position 2, which is the value of StatType::FIRERATE.
    return static_cast<StatType>(found - kNames.begin());
}

std::vector<Stat> ReadStats(const Json& object) {
    std::vector<Stat> stats;
    for (const auto& [id, value] : object.Members()) stats.push_back({ParseStatType(id), value.Float()});
    return stats;
}
