/*
 * Reads and writes a stat node's level and unlocked flag under two save keys built from its Id,
 * and derives its status and spent cells from them. Nothing is cached here, so each call asks the
 * save again.
 */
#include "progression/tree/skill_node_data.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "engine/math/numbers.h"
#include "engine/storage/save.h"
#include "progression/tree/item_node_data.h"

std::string SkillNodeData::LevelKey() const {
    return "BranchSkillTree_" + Id + "_level";
}

std::string SkillNodeData::UnlockNodeKey() const {
    return "BranchSkillTree_" + Id + "_unlocked";
}

// The stats include level 0, so four entries give a top level of 3.
int SkillNodeData::maxUpgradeLevel() const {
    return Count(stats) - 1;
}

int SkillNodeData::CurrentLevel() const {
    return ClampInt(Save::GetInt(LevelKey()), 0, maxUpgradeLevel());
}

void SkillNodeData::SetCurrentLevel(int level) {
    // Upgrade on a maxed node ends here with an exception, before the save is touched.
    if (level < 0 || level > maxUpgradeLevel()) throw std::out_of_range("Level 0 ile maxUpgrade Arasında Olmalı");
    Save::SetInt(LevelKey(), level);
}

bool SkillNodeData::IsUnlocked() const {
    return Save::GetFlag(UnlockNodeKey());
}

void SkillNodeData::SetUnlocked(bool unlocked) {
    Save::SetFlag(UnlockNodeKey(), unlocked);
}

NodeStatus SkillNodeData::Status() const {
    if (!IsUnlocked()) return NodeStatus::Locked;
    return IsMaxed() ? NodeStatus::Maxed : NodeStatus::Unlocked;
}

void SkillNodeData::UnlockNextNodes() {
    for (const std::shared_ptr<SkillNodeData>& next : nextNodeDatas) next->SetUnlocked(true);
    for (const std::shared_ptr<ItemNodeData>& next : nextItemNodes) next->SetUnlocked(true);
}

int SkillNodeData::SpentCells() const {
    // The first cost pays for level 1: level 2 with costs 3, 5 and 8 has spent 3 + 5 = 8. The
    // minimum keeps the index within the price list.
    int paidLevels = std::min(CurrentLevel(), Count(costPerLevels));
    int spent = 0;
    for (int level = 0; level < paidLevels; ++level) spent += std::max(costPerLevels[level], 0);
    return spent;
}

std::string SkillNodeData::GetDescription(int level) const {
    const Stat& stat = stats.at(level);
    // Counts are shown as they are; other stats are fractions, so 0.25 becomes 25 with a percent
    // sign. A negative fraction brings its own minus.
    bool isCount = stat.statType == StatType::HEALTH || stat.statType == StatType::PROJECTILECOUNT;
    std::string amount = isCount ? ToText(stat.value) : ToText(stat.value * 100) + "%";
    const char* sign = isCount || stat.value >= 0 ? "+" : "";
    return TidyStatColours(
        fmt::format("<color=green>{}{}</color> {} <br>", sign, amount, Stat::GetStatName(stat.statType)));
}

// A translated stat name may bring colours of its own: its closing tags are mended, and each of its colours becomes the
// tree's green, without the blanks before its end.
std::string TidyStatColours(std::string text) {
    for (std::string_view loose : {"< /color>", "</ color>", "</ color >"}) {
        for (std::size_t at = text.find(loose); at != std::string::npos; at = text.find(loose, at)) {
            text.replace(at, loose.size(), "</color>");
        }
    }
    // Needs the mended closing tags to find where a colour ends. It matches six hex digits, so the
    // named green from GetDescription stays.
    static const std::regex kHexColour(R"(<color=#[0-9a-fA-F]{6}>(.*?)\s*</color>)");
    return std::regex_replace(text, kHexColour, "<color=#2ecc1e>$1</color>");
}
