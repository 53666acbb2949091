#pragma once

class Json;

// What a level's report says of the skill offers since the report before.
void AddOfferAdCounts(Json& context);
void AddSkillUsage(Json& context);
void ResetSkillUsage();
