/*
 * Offers the one call that builds the skill panel.
 */
#pragma once

#include "content/scenes/main_scene.h"

class SkillManager;

void BuildSkillPanel(MainScene& scene, SkillManager& skills);
