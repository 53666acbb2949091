#pragma once

#include <string>
#include <string_view>

class Json;

// What a level's report says of the skill offers since the report before.
void AddOfferAdCounts(Json& context);
void AddSkillUsage(Json& context);
void ResetSkillUsage();

// "Ice-Bolt 2" becomes "icebolt_2".
std::string SanitizeSkillId(std::string_view skillId);
