#pragma once

#include <string>
#include <vector>

class SkillCard;

// Keeps a family's cards above `maxLevel` out of an offer.
struct SkillFilter {
    static constexpr int kNoLimit = -1;

    std::string family;
    int maxLevel = kNoLimit;  // 0 excludes the whole family
};

// What a game mode asks of one offer.
struct SkillPanelConfig {
    std::vector<SkillFilter> filters;

    bool ShouldExclude(const SkillCard& card, int cardLevel) const;
};
