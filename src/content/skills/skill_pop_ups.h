#pragma once

#include "content/scenes/main_scene.h"

// The devil trade after a boss, and the spin wheel of the question-mark ball: pop-ups that stop the run for a card.
void BuildSkillPopUps(MainScene& scene);
