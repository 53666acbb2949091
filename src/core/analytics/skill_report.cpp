/*
 * Copies the counters of the skill offers from `SkillManager` into a report and clears them
 * afterwards. Both Add functions must run before `ResetSkillUsage`; without that reset, the next
 * report would count the same clicks again.
 */
#include "core/analytics/skill_report.h"

#include "core/analytics/event_manager.h"
#include "skills/skill_manager.h"

void AddOfferAdCounts(Json& context) {
    const SkillManager& skills = *SkillManager::Instance();
    context.Set("reroll_click_count", skills.rerollButtonCount).Set("take_all_click_count", skills.takeAllButtonCount);
}

void AddSkillUsage(Json& context) {
    Json skills = Json::Array();
    for (const SkillUsageData& usage : SkillManager::Instance()->skillUsageDatas) {
        skills.Push(Json::Object({{"skill_name", EventManager::SanitizeSkillId(usage.skillId)},
                                  {"nbr_displays", usage.displayCount},
                                  {"nbr_clicks", usage.clickCount}}));
    }
    // `unlocked_skills` is the number of usage records, so it covers just the skills recorded
    // since the last reset.
    context.Set("loadout", Json::Object({{"unlocked_skills", Count(skills.Items())}, {"skills", skills}}).Dump());
}

void ResetSkillUsage() {
    SkillManager& skills = *SkillManager::Instance();
    skills.rerollButtonCount = 0;
    skills.takeAllButtonCount = 0;
    skills.skillUsageDatas.clear();
}
