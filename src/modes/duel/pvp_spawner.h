#pragma once

#include <map>

#include "breakables/breakable_size.h"
#include "core/run/spawner.h"
#include "core/singleton.h"
#include "engine/math/curve.h"
#include "skills/cards/skill_panel_config.h"

class EdgeCollider;
class EnemyAI;
class Image;
class PolygonCollider;
class Text;

// Feeds the duel: from the dividing line it launches balls in mirrored pairs, one down into the player's half and one
// up into the opponent's, over nine waves of rising health, with a card for each side between the waves.
class PVPSpawner : public Singleton<PVPSpawner>, public ISpawner {
public:
    static constexpr float defaultGravityScale = 0.125f;
    static constexpr int kWaveCount = 9;

    float defaultSpawnRate = 1;
    Curve angleCurves;
    Curve sizeCurve;
    Curve healthCurve;
    Curve spawnRateCurveInWave;
    Curve healthCurveInWave;
    float maxAngle = 30;
    float spawnSpeed = 3;
    Ref<EdgeCollider> edgeCollider2D;
    Ref<PolygonCollider> bulletDestroyerCollider;
    Ref<SceneObject> waitingForOpponentPanel;
    Ref<Text> aiName;
    Ref<Image> aiFlagImage;

    int currentWaveIndex = 0;
    float baseSpawnRate = 1;
    float currentSpawnRate = 1;
    float baseHealth = 0;
    float currentHealth = 0;
    float playerDamagePerSec = 0;
    std::map<BreakableSizeType, float> maxAnglePerSize;

    void StartSpawn() override;
    void CalculateWaveHardness(int waveIndex);
    void SpawnBreakable(Vec3 spawnPos, float baseAngle);
    static SkillPanelConfig DuelSkillConfig();

private:
    void OnCreated() override;

    void LayDividingLine();
    void CalculateMaxAnglesForSizes();
    Routine LogicRoutine();
    Routine SpawnRoutine(int waveIndex);
    Routine InWaveHealthAndSpawnRateAdjust();
    Routine WaitForOpponent();

    Ref<EnemyAI> enemyAI;
    float screenMinX = 0;
    float screenMaxX = 0;
    bool panelClosed = false;
};

// The electric arc along the dividing line.
class VortexController : public Component {
private:
    void OnCreated() override;
};
