#pragma once

#include "core/run/spawner.h"
#include "core/singleton.h"
#include "engine/math/curve.h"
#include "skills/cards/skill_card.h"

class Slider;

// Runs a wall level: full rows of balls scroll down, ever faster and stronger, many with a card to win. Once the
// level's time is up it is won as soon as the last ball is gone.
class WallSpawner : public Singleton<WallSpawner>, public ISpawner {
public:
    static constexpr const char* kPoolTag = "WallBreakable";

    float levelLenght = 60;  // seconds of rows
    Ref<Slider> levelProgressImage;
    float timer = 1.25f;  // between two rows
    float timerDecreaseAmount = 0.02f;
    float minTimer = 0.35f;
    float baseSpeed = 2.5f;  // of a new row, downwards
    float speedIncreaseAmount = 0.05f;
    float maxSpeed = 10;
    float healthIncreaseAmount = 1.02f;  // for each row
    Curve healthCurve;                   // over a uniform draw
    SkillCards skillCards;
    float sidePadding = 0.2f;
    float columnGapExtra = 0;
    float spacing = 0;
    std::vector<Ref<SceneObject>> hideGameUI;

    float levelTime = 0;
    float baseHealth = 0;
    float currentHealth = 0;  // of the next row, before its random factor
    int iterationCount = 0;
    SkillCards usedSkillCards;
    SkillCards executedSkillCards;

    void StartSpawn() override;
    float GetProgresPercent() const;
    // The balls of the wall that can still be hit.
    int AliveCount() const;

private:
    Routine SpawnRoutine(float firstWait);
    void SpawnRow();
    Routine WaitForLastBalls();
    void OnRevived();

    float breakableRadius = 0;
    float screenWidth = 0;
    float spawnHeight = 0;
    int columnCount = 1;
    RoutineHandle spawnCR;
    bool won = false;
    std::vector<Ref<SceneObject>> spawnedBreakables;
};
