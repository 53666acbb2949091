/*
 * Sets up the skill side of a run on one MainScene: the level and skill managers, the panel, the
 * card families, the experience bar and the pop-ups. BuildSkills is the entry and runs the steps
 * in order, while the two helpers above it share nothing but the scene.
 */
#include "content/skills/skills_content.h"

#include "content/skills/families/families.h"
#include "content/skills/skill_panel.h"
#include "content/skills/skill_pop_ups.h"
#include "content/widgets/indicators.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "skills/plane_level_controller.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {

void BuildCatalogue(MainScene& scene) {
    AddDoubleShootFamily(scene);
    AddPowerFamily(scene);
    AddBulletFamily(scene);
    AddRocketFamily(scene);
    AddBarrageFamily(scene);
    AddLightningFamily(scene);
    AddClusterFamily(scene);
    AddMeteorFamily(scene);
    AddWaveFamily(scene);
    AddSpikeFamily(scene);
    AddFrostFamily(scene);
    AddTurretFamily(scene);
    AddLaserFamily(scene);
    AddNailFamily(scene);
    AddMagneticMineFamily(scene);
    AddMagneticPulseFamily(scene);
    AddTeslaFamily(scene);
    AddBallFamily(scene);
    AddBladeFamily(scene);
    AddBoomerangFamily(scene);
    AddBusterSwordFamily(scene);
    AddShieldFamily(scene);
    AddHealthFamily(scene);
}

// It lies where the boss's health is shown, and gives way to it.
void BuildExperience(MainScene& scene) {
    auto bar = Bar(scene.gamePanel, "ExperienceBar", Palette::Green).Size(520, 18).At(Anchor::Top, 20, -320);
    auto badge = Icon(bar, "Badge", "ui/hexagon", 76, Palette::Green).At(Anchor::Left, -24);

    auto& experience = scene.AddManager<PlaneLevelController>();
    // The controller is handed the slider and the text themselves, so it can drive the bar without
    // searching the scene.
    experience.progressSlider = bar;
    experience.levelText = Label(badge, "Level", "", 34).Fill(8);
    // The cost of leaving a level comes from the skills data, so the pace of levelling is tuned
    // there and not in code.
    experience.upgradeCurve = Assets::ReadCurve(Assets::Data("skills").At("experienceToLeaveLevel"));
}

}  // namespace

void BuildSkills(MainScene& scene) {
    scene.AddManager<PlaneSkillLevels>();
    // The argument is evaluated before the call, so the SkillManager exists before the panel is
    // built and before any family is added.
    BuildSkillPanel(scene, scene.AddManager<SkillManager>());
    BuildCatalogue(scene);
    BuildExperience(scene);
    BuildSkillPopUps(scene);
}
