#pragma once

class BossWarningUI;
class SceneObject;
class Slider;

// The boss's health bar ends this far below the top of the screen, in canvas units. What a boss keeps about itself
// stays under it, so that nothing of the fight hides behind the run's top bar.
inline constexpr float kBossBarBottom = 316;

// Both start hidden.
Slider& BuildBossHealthBar(SceneObject& parent);
BossWarningUI& BuildBossWarning(SceneObject& parent);
