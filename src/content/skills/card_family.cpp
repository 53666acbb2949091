/*
 * Turns authored card designs into the SkillCard entries of the SkillManager's catalogue, linking
 * each card to the cards it needs.
 */
#include "content/skills/card_family.h"

#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "skills/skill_manager.h"

namespace {

// Finds cards that are already in the catalogue, so a need must be listed earlier. A misspelt
// name, or a card that needs itself, throws and stops the build.
SkillCards FindPrerequisites(const SkillManager& skills, const CardDesign& design) {
    SkillCards needed;
    for (const std::string& name : design.needs) {
        needed.push_back(skills.FindCard(name));
        if (!needed.back())
            throw std::invalid_argument(fmt::format("{} needs {}, which must come first", design.name, name));
    }
    return needed;
}

}  // namespace

void AddFamily(MainScene& scene, const std::string& family, const std::string& artFolder,
               const std::vector<CardDesign>& cards) {
    SkillManager& skills = scene.The<SkillManager>();
    // One level for the whole family, looked up by its name; the data must have an entry for it.
    const int neededLevel = Assets::Data("skills").At("familyUnlockLevels").At(family).Int();
    for (const CardDesign& design : cards) {
        skills.allSkillCards.push_back(std::make_shared<SkillCard>(SkillCard{
            .name = design.name,
            .skillIcon = artFolder + '/' + design.icon,
            .neededSkillCards = FindPrerequisites(skills, design),
            .planeEffects = design.planeEffects,
            .bulletEffects = design.bulletEffects,
            .stats = design.stats,
            .family = family,
            .neededLevel = neededLevel,
            .skillPoint = design.skillPoint,
        }));
    }
}
