// The panels that offer skill cards.
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

const Area kSkills({
    {.name = "skill_offer", .shows = "SkillPanel", .steps = {StartLevel, PlayUntilShown("SkillPanel")}},
    {.name = "skill_offer_later",
     .shows = "SkillPanel",
     .save = {{"LevelIndex", 6}},
     .steps = {StartLevel, PlayUntilShown("SkillPanel")}},
});

}  // namespace
