#pragma once

#include "core/run/spawner.h"
#include "core/singleton.h"
#include "engine/math/curve.h"
#include "skills/cards/skill_card.h"

class SplinePath;
class SplinePositioner;

// Runs a snake level: one chain of balls crawls down its path towards the plane, and strikes it if it gets close. The
// level is won when only the head is left.
class SnakeSpawner : public Singleton<SnakeSpawner>, public ISpawner {
public:
    static constexpr float kStrikeDistance = 28;  // along the path, where the head is close to the plane
    static constexpr float kBiteDistance = 40;    // where the lunge has gone through it
    static constexpr float kMaxSpeed = 1.15f;

    float snakeSpeed = 0.3f;  // along the path, in units a second
    float speedIncreaseAmount = 0.01f;
    int ballCount = 20;
    float increasePowValue = 1.02f;  // each segment is this much stronger than the one ahead
    Curve multiplierCurve;           // over a uniform draw
    Ref<SplinePath> splineComputer;
    float distanceThreshold = 1;  // between two segments
    float headDistance = 1;       // between the head and the first segment
    float startDistance = 8;      // until the head is this far, the snake hurries onto the screen
    Template snakeHeadPrefab;     // with a SplinePositioner and a PolygonCollider
    SkillCards skillCards;
    int skillMinThreshold = 3;  // segments between two that carry cards, the top excluded
    int skillMaxThreshold = 6;
    std::vector<Ref<SceneObject>> gameUIElements;  // of the campaign, hidden in this level

    SkillCards usedSkillCards;
    SkillCards executedSkillCards;  // picked up by the plane in this run
    float currentDistance = 0;      // of the head
    bool initiliazed = false;

    void StartSpawn() override;
    void Revive();
    float GetProgresPercent() const;  // 0 with the whole chain, 1 with only the head
    int FollowerCount() const { return Count(splinePositioners); }
    Ref<SceneObject> Head() const { return snakeHeadTransform; }

private:
    void OnCreated() override;

    void OnRunStarted();
    void BuildChain();
    void AddSegment(int index, float health, int& nextSkillIndex);
    void AddHead();
    Routine CrawlRoutine();
    Routine StrikeRoutine();
    void StartCrawlFrom(float distance);
    // Closes the chain over destroyed segments and moves every follower towards its place. False once it is won.
    bool UpdateChain();
    void Win();

    std::vector<Ref<SplinePositioner>> splinePositioners;  // from the tail to the head
    std::vector<float> targetDistances;
    Ref<SceneObject> snakeHeadTransform;
};
