#pragma once

#include "core/singleton.h"
#include "engine/math/curve.h"

class Slider;
class Text;

// The experience of a ball level: kills fill a bar, and each full bar earns an offer of cards.
class PlaneLevelController : public Singleton<PlaneLevelController> {
public:
    int level = 1;
    Ref<Text> levelText;
    Curve upgradeCurve;  // the total experience needed to leave each level
    Ref<Slider> progressSlider;

    void AddDeadCount();
    void AddBossDeadCount();
    float GetDeadCount() const { return deadCount; }
    int GetRequiredDeadCountForLevel(int currentLevel) const;

private:
    void OnStarted() override;

    void Gain(float experience);
    void UpdateLevelUI();
    void CheckLevelUp();

    float deadCount = 0;
    float oldRequireCount = 0;
};
