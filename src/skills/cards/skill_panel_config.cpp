/*
 * Excludes a card when a filter for its family has a limit below the given level; a negative limit
 * excludes nothing.
 */
#include "skills/cards/skill_panel_config.h"

#include "skills/cards/skill_card.h"

bool SkillPanelConfig::ShouldExclude(const SkillCard& card, int cardLevel) const {
    return std::ranges::any_of(filters, [&](const SkillFilter& filter) {
        return filter.family == card.family && filter.maxLevel >= 0 && filter.maxLevel < cardLevel;
    });
}
