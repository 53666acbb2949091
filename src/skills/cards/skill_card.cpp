/*
 * Works out a card's level and its description, and applies the card to a plane. The description
 * is one coloured line per stat followed by the translated text. Applying a card adds its bullet
 * effects to the plane's list, its plane effects as components and its stats to the stat
 * controller, then tells SkillManager about the level increase. The card itself is never modified.
 */
#include "skills/cards/skill_card.h"

#include <regex>

#include "core/localization/localization.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/skill_manager.h"

namespace {

constexpr std::string_view kGainColor = "#2ecc1e";
constexpr std::string_view kLossColor = "#cc1e2a";
constexpr std::string_view kLineBreak = "<br>";

bool IsCount(StatType type) {
    return type == StatType::HEALTH || type == StatType::PROJECTILECOUNT;
}

// Every other stat is multiplied.
bool IsAdded(StatType type) {
    // Decides which stat controller call ExecuteSkillCard uses. The two critical stats are added
    // like counts, yet StatLine still shows them as percentages.
    return IsCount(type) || type == StatType::CRITICALCHANCE || type == StatType::CRITICALDAMAGE;
}

std::string StatLine(const Stat& stat) {
    bool isLoss = !IsCount(stat.statType) && stat.value < 0;
    // Counts are shown as they are, other stats as percentages: 0.25 becomes 25%. A loss gets no
    // prefix, because the number brings its own minus sign.
    std::string amount = IsCount(stat.statType) ? ToText(stat.value) : ToText(stat.value * 100) + '%';
    return fmt::format("<color={}>{}{}</color> {} {}", isLoss ? kLossColor : kGainColor, isLoss ? "" : "+", amount,
                       Stat::GetStatName(stat.statType), kLineBreak);
}

// Translations come with highlights in any colour, and with stray spaces in their closing tags.
std::string WithGreenHighlights(const std::string& translation) {
    static const std::regex kBrokenClose("< /color>|</ color>|</ color >");
    static const std::regex kHighlight(R"(<color=#[0-9a-fA-F]{6}>(.*?)\s*</color>)");
    // The closing tags must be repaired first, since kHighlight matches only a well-formed one.
    // Its lazy group stops at the nearest closing tag, so two highlights in one text stay
    // separate.
    return std::regex_replace(std::regex_replace(translation, kBrokenClose, "</color>"), kHighlight,
                              fmt::format("<color={}>$1</color>", kGainColor));
}

}  // namespace

// A card without prerequisites is level 1, and one that needs cards of levels 1 and 2 is level 3.
// The recursion ends only if prerequisites never form a circle.
int SkillCard::Level() const {
    int highest = 0;
    for (const auto& needed : neededSkillCards) highest = std::max(highest, needed->Level());
    return highest + 1;
}

std::string SkillCard::GetSkillName() const {
    return Localization::GetTranslation("SkillName_" + name);
}

std::string SkillCard::GetDescription() const {
    std::string text;
    for (const Stat& stat : stats) text += StatLine(stat);
    text += WithGreenHighlights(Localization::GetTranslation("Skill_" + name));
    // With an empty translation the text would end in the last stat's line break.
    if (text.ends_with(kLineBreak)) text.resize(text.size() - kLineBreak.size());
    return text;
}

void SkillCard::ExecuteSkillCard(SceneObject& planeTransform) const {
    auto& everyBulletGets = planeTransform.Get<PlaneAttackController>()->bulletEffectPrefabs;
    everyBulletGets.insert(everyBulletGets.end(), bulletEffects.begin(), bulletEffects.end());
    for (const ComponentType& effect : planeEffects) planeTransform.Add(effect);

    PlaneStatController& planeStats = *planeTransform.Get<PlaneStatController>();
    for (const Stat& stat : stats) {
        if (IsAdded(stat.statType)) {
            planeStats.AddStat(stat.statType, stat.value);
        } else {
            planeStats.MultiplierChangeStat(stat.statType, stat.value);
        }
    }
    SkillManager::Instance()->SkillLevelIncreaseForVisualChanges(*this);
}
