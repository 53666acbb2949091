#include "core/analytics/skill_report.h"

#include "engine/storage/json.h"
#include "skills/skill_manager.h"

namespace {

constexpr std::pair<std::string_view, char> kPlainLetters[] = {
    {" ", '_'}, {"ç", 'c'}, {"Ç", 'c'}, {"ğ", 'g'}, {"Ğ", 'g'}, {"ı", 'i'}, {"İ", 'i'},
    {"ö", 'o'}, {"Ö", 'o'}, {"ş", 's'}, {"Ş", 's'}, {"ü", 'u'}, {"Ü", 'u'}};

}  // namespace

std::string SanitizeSkillId(std::string_view skillId) {
    if (skillId.empty()) return "unknown";
    std::string id;
    for (; !skillId.empty(); skillId.remove_prefix(1)) {
        const unsigned char first = skillId.front();
        if (first < 128 && (std::isalnum(first) || first == '_')) id += static_cast<char>(std::tolower(first));
        for (const auto& [letter, plain] : kPlainLetters) {
            if (skillId.starts_with(letter)) id += plain;
        }
    }
    return id;
}

void AddOfferAdCounts(Json& context) {
    const SkillManager& skills = *SkillManager::Instance();
    context.Set("reroll_click_count", skills.rerollButtonCount).Set("take_all_click_count", skills.takeAllButtonCount);
}

void AddSkillUsage(Json& context) {
    Json skills = Json::Array();
    for (const SkillUsageData& usage : SkillManager::Instance()->skillUsageDatas) {
        skills.Push(Json::Object({{"skill_name", SanitizeSkillId(usage.skillId)},
                                  {"nbr_displays", usage.displayCount},
                                  {"nbr_clicks", usage.clickCount}}));
    }
    context.Set("loadout", Json::Object({{"unlocked_skills", Count(skills.Items())}, {"skills", skills}}).Dump());
}

void ResetSkillUsage() {
    SkillManager& skills = *SkillManager::Instance();
    skills.rerollButtonCount = 0;
    skills.takeAllButtonCount = 0;
    skills.skillUsageDatas.clear();
}
