#pragma once

class BossWarningUI;
class SceneObject;
class Slider;

// Both start hidden.
Slider& BuildBossHealthBar(SceneObject& parent);
BossWarningUI& BuildBossWarning(SceneObject& parent);
