#include "modes/boss_rush/vovazuv_stage_modifier.h"

#include <fmt/format.h>

#include "bosses/boss.h"
#include "bosses/moves/balls/boss_bursts.h"
#include "bosses/moves/balls/boss_explode_behaviour.h"
#include "bosses/moves/balls/boss_snake_shape_drop.h"
#include "bosses/moves/balls/boss_walls.h"
#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/moves/dashes/boss_dashes.h"
#include "bosses/moves/guards/boss_brekable_healer.h"
#include "bosses/moves/guards/boss_three_shield.h"
#include "bosses/moves/guards/boss_tube_healer.h"
#include "bosses/moves/held/boss_held_sets.h"
#include "bosses/moves/held/boss_with_two_arm.h"
#include "bosses/moves/lasers/boss_aimed_lasers.h"
#include "bosses/moves/lasers/boss_laser_bombs.h"
#include "bosses/moves/lasers/boss_laser_patterns.h"
#include "bosses/moves/lasers/boss_portal_lasers.h"
#include "bosses/moves/patterns/boss_bullet_patterns.h"
#include "bosses/moves/patterns/boss_waves.h"
#include "bosses/moves/throwers/boss_big_brain.h"
#include "bosses/moves/throwers/boss_projectile_throwers.h"
#include "bosses/moves/throwers/boss_side_screen_bomber.h"
#include "core/localization/localization.h"
#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/scene/faults.h"

namespace {

using Phase = VovazuvPhaseType;
using enum VovazuvPhaseType;
using Lines = std::span<const char* const>;

bool IsKnown(Phase phase) {
    return phase == Easy || phase == Medium || phase == Hard;
}

// The value of a table's row for the phase.
template <class T>
T By(Phase phase, T easy, T medium, T hard) {
    return phase == Easy ? easy : phase == Medium ? medium : hard;
}

// A change written as "÷ x" or "× x" in the tables.
struct Scale {
    enum Kind { Keep, Divide, Multiply } kind = Keep;
    float by = 1;

    void Apply(float& field) const {
        if (kind == Divide) field /= by;
        if (kind == Multiply) field *= by;
    }
};
constexpr Scale Div(float by) {
    return {Scale::Divide, by};
}
constexpr Scale Mul(float by) {
    return {Scale::Multiply, by};
}
constexpr Scale kKeep{};

void Change(Phase phase, float& field, Scale easy, Scale medium, Scale hard) {
    By(phase, easy, medium, hard).Apply(field);
}

// "round(× x)" of an integer field.
void Round(Phase phase, int& field, float easy, float medium, float hard) {
    field = RoundToInt(static_cast<float>(field) * By(phase, easy, medium, hard));
}

// What a stage's table changes on a boss it lacks cannot be changed: the boss fights as it was authored.
template <class Behaviour, class Changes>
void Tune(Boss& boss, Changes changes) {
    if (Ref<Behaviour> behaviour = boss.Get<Behaviour>()) {
        changes(*behaviour);
    } else {
        Log::Error("[VovazuvProtocol] {} has no {} to retune", boss.Object().name, ClassName(typeid(Behaviour)));
    }
}

// The row that most bosses share: their small balls come faster.
void MoreBalls(Boss& boss, Phase phase, Scale easy = Div(1.5f)) {
    Tune<BossMiniBrekableSpawner>(
        boss, [&](BossMiniBrekableSpawner& balls) { Change(phase, balls.spawnRate, easy, Mul(0.5f), Div(2.5f)); });
}

void BombsOfStage1(Boss& boss, Phase phase) {
    Tune<BossBombThrower>(boss, [&](BossBombThrower& bombs) {
        bombs.ReCalculateBaseHealth(By(phase, 5.0f, 7.5f, 10.0f));
        Change(phase, bombs.defaultFireRate, Div(1.25f), Div(1.5f), Mul(0.5f));
        bombs.bombSplitCount = By(phase, 3, 4, 5);
    });
}

void SingleLaser(Boss& boss, Phase phase) {
    Tune<BossSingleLaser>(boss, [&](BossSingleLaser& laser) {
        laser.laserPrepDuration = By(phase, 2.0f, 1.5f, 1.0f);
        laser.laserCooldown = By(phase, 3.0f, 2.0f, 1.5f);
    });
}

void BlackHoles(Boss& boss, Phase phase) {
    Tune<BossSideScreenBomber>(boss, [&](BossSideScreenBomber& holes) {
        holes.spawnRate = By(phase, 6.0f, 8.0f, 12.0f);
        holes.holeLifeTime = By(phase, 7.0f, 8.5f, 10.0f);
        holes.holeSpawnRate = By(phase, 0.5f, 0.4f, 0.25f);
    });
}

void Burst(Boss& boss, Phase phase, std::array<float, 3> easy, std::array<float, 3> medium, std::array<float, 3> hard) {
    const std::array<float, 3> row = By(phase, easy, medium, hard);
    Tune<BossBurstParallel>(boss, [&](BossBurstParallel& burst) { burst.ReCalculateHealth(row[0], row[1], row[2]); });
}

void EyeLaser(Boss& boss, Phase phase, float easy, float medium, float hard) {
    Tune<BossEyeLaser>(boss, [&](BossEyeLaser& eyes) { eyes.ReCalculateBehaviour(By(phase, easy, medium, hard)); });
}

void PortalLasers(Boss& boss, Phase phase, float mediumLife, float hardLife) {
    Tune<BossPortalLaserBehaviour>(boss, [&](BossPortalLaserBehaviour& portals) {
        portals.RecalculateBehaviour(By(phase, 4, 5, 6), By(phase, 1.0f, mediumLife, hardLife));
    });
}

void RadialPattern(Boss& boss, Phase phase) {
    Tune<BossRadialPatternSpawner>(boss, [&](BossRadialPatternSpawner& rings) {
        rings.ReCalculateBehaviour(By(phase, 1.0f, 1.1f, 1.25f), By(phase, 1.0f, 1.15f, 1.25f), By(phase, 0, 1, 2),
                                   By(phase, 0, 2, 4));
    });
}

// The pattern of every stage: dispatch by index, the health from the table, then the stage's own changes.
template <class Stage>
class StageModifier : public VovazuvStageModifierBase {
public:
    int GetStageNumber() const override { return Stage::STAGE_NUMBER; }

    void ModifyBoss(Boss& boss, int bossIndex, Phase phaseType) override {
        if (bossIndex < 0 || bossIndex >= static_cast<int>(Stage::kHealthColumns.size())) return;
        if (!IsKnown(phaseType)) {
            static_cast<Stage&>(*this).Untuned(boss, bossIndex);
            return;
        }
        SetHealth(boss, phaseType, Stage::kHealthColumns.at(bossIndex));
        static_cast<Stage&>(*this).Retune(boss, bossIndex, phaseType);
    }

    void Untuned(Boss& /*boss*/, int /*bossIndex*/) {}

protected:
    Lines Texts(Phase phaseType) const override {
        return By<Lines>(phaseType, Stage::EASY_TEXTS, Stage::MEDIUM_TEXTS, Stage::HARD_TEXTS);
    }
};

constexpr std::array<int, 5> kColumns{0, 1, 2, 3, 4};
constexpr std::array<int, 5> kShiftedColumns{1, 2, 2, 3, 4};  // stages 3 and 4

class VovazuvStage1Modifier : public StageModifier<VovazuvStage1Modifier> {
public:
    static constexpr int STAGE_NUMBER = 1;
    static constexpr auto kHealthColumns = kColumns;
    static constexpr std::array EASY_TEXTS{"Standard boss health", "Normal spawn rates"};
    static constexpr std::array MEDIUM_TEXTS{"Boss health increased by 30%", "Enemy spawn rate increased by 33%",
                                             "Laser fire rate increased by 33%"};
    static constexpr std::array HARD_TEXTS{"Boss health increased by 50%", "Enemy spawn rate increased by 66%",
                                           "Laser fire rate increased by 66%", "Shield count increased by 50%"};

    void Retune(Boss& boss, int index, Phase phase) {
        switch (index) {
            case 0: MoreBalls(boss, phase); break;
            case 1:
                MoreBalls(boss, phase, kKeep);
                Tune<BossLaserProjectile>(boss, [&](BossLaserProjectile& lasers) {
                    Change(phase, lasers.defaultFireRate, Div(1.5f), Mul(0.5f), Div(2.5f));
                });
                break;
            case 2:
                MoreBalls(boss, phase, kKeep);
                SingleLaser(boss, phase);
                break;
            case 3:
                Tune<BossShieldBreakable>(boss, [&](BossShieldBreakable& ring) {
                    ring.ReCalculateLevelBaseHealth(By(phase, 1.0f, 1.5f, 2.0f));
                    Change(phase, ring.rotationDuration, kKeep, Mul(0.9f), Mul(0.8f));
                    Change(phase, ring.firePower, Mul(0.9f), Mul(1.1f), Mul(1.2f));
                    Round(phase, ring.shieldCount, 0.85f, 1, 1.25f);
                });
                break;
            default:
                Tune<BossMiniBrekableSpawner>(boss, [&](BossMiniBrekableSpawner& balls) {
                    Change(phase, balls.spawnRate, kKeep, Div(1.5f), Div(2.5f));
                });
                BombsOfStage1(boss, phase);
                break;
        }
    }
};

class VovazuvStage2Modifier : public StageModifier<VovazuvStage2Modifier> {
public:
    static constexpr int STAGE_NUMBER = 2;
    static constexpr auto kHealthColumns = kColumns;
    static constexpr std::array EASY_TEXTS{"Standard boss health", "2 laser beams active", "Normal bomb split count"};
    static constexpr std::array MEDIUM_TEXTS{"Boss health increased by 30%", "3 laser beams active",
                                             "Bomb split count increased", "Faster laser cooldown"};
    static constexpr std::array HARD_TEXTS{"Boss health increased by 50%", "4 laser beams active",
                                           "Maximum bomb split count", "Shortest laser cooldown",
                                           "Shield rotation speed increased by 40%"};

    // The first boss's beams are set up anew whatever the phase.
    void Untuned(Boss& boss, int index) {
        if (index == 0) Tune<BossLaser>(boss, [](BossLaser& lasers) { lasers.Initiliaze(); });
    }

    void Retune(Boss& boss, int index, Phase phase) {
        switch (index) {
            case 0:
                MoreBalls(boss, phase);
                Tune<BossLaser>(boss, [&](BossLaser& lasers) {
                    lasers.laserActiveDuration = By(phase, 0.5f, 0.6f, 0.75f);
                    lasers.laserCooldownDuration = By(phase, 2.5f, 2.0f, 1.5f);
                    lasers.laserCount = By(phase, 2, 3, 4);
                });
                Untuned(boss, index);
                break;
            case 1:
                MoreBalls(boss, phase);
                BombsOfStage1(boss, phase);
                break;
            case 2:
                MoreBalls(boss, phase);
                BlackHoles(boss, phase);
                break;
            case 3:
                Tune<BossRevolver>(boss, [&](BossRevolver& ring) {
                    ring.RecalculateHealth(By(phase, 1.0f, 1.5f, 2.0f));
                    Change(phase, ring.rotationDuration, Mul(0.9f), Mul(0.75f), Mul(0.6f));
                    Change(phase, ring.firePower, Mul(1.1f), Mul(1.25f), Mul(1.5f));
                    Round(phase, ring.shieldCount, 1.1f, 1.25f, 1.5f);
                });
                break;
            default:
                MoreBalls(boss, phase);
                Tune<BossDownLabyrent>(boss, [&](BossDownLabyrent& row) {
                    row.ReCalculateLevelBaseHealth(By(phase, 1.0f, 1.5f, 2.0f));
                    row.shieldCount = By(phase, 4, 5, 6);
                    Change(phase, row.rotationDuration, Mul(0.9f), Mul(0.75f), Mul(0.6f));
                    Change(phase, row.firePower, Mul(1.25f), Mul(1.5f), Mul(2));
                });
                break;
        }
    }
};

class VovazuvStage3Modifier : public StageModifier<VovazuvStage3Modifier> {
public:
    static constexpr int STAGE_NUMBER = 3;
    static constexpr auto kHealthColumns = kShiftedColumns;
    static constexpr std::array EASY_TEXTS{"Standard boss health", "Normal bomb split count",
                                           "Smaller breakable sizes"};
    static constexpr std::array MEDIUM_TEXTS{"Boss health increased by 30%", "Bomb fire rate increased by 28%",
                                             "More exploding projectiles", "Pattern fire rate increased"};
    static constexpr std::array HARD_TEXTS{"Boss health increased by 50%", "Bomb fire rate increased by 44%",
                                           "Maximum exploding projectiles", "Larger breakable sizes",
                                           "Pattern fire rate doubled"};

    void Retune(Boss& boss, int index, Phase phase) {
        MoreBalls(boss, phase);
        const BreakableSizeType size =
            By(phase, BreakableSizeType::SMALL, BreakableSizeType::SMALL, BreakableSizeType::MEDIUM);
        switch (index) {
            case 0:
                Tune<BossBombThrower>(boss, [&](BossBombThrower& bombs) {
                    bombs.bombSplitCount = By(phase, 5, 7, 9);
                    bombs.defaultFireRate = By(phase, 9.0f, 7.0f, 5.0f);
                });
                break;
            case 1:
                Tune<BossBigBrain>(boss, [&](BossBigBrain& brain) {
                    brain.ReCalculateBrainExplosionAmount();
                    brain.ballHealthMultiplier = By(phase, 1.5f, 1.75f, 2.0f);
                    brain.explodeBallCount = By(phase, 10, 15, 20);
                    brain.breakableSizeType = size;
                });
                break;
            case 2: BlackHoles(boss, phase); break;
            case 3:
                Tune<BossLaserLabyrent>(boss, [&](BossLaserLabyrent& patterns) {
                    Change(phase, patterns.defaultPatternsFireRate, Mul(0.75f), Mul(0.65f), Mul(0.5f));
                });
                break;
            default:
                Tune<BossPomegranateShooter>(boss, [&](BossPomegranateShooter& shooter) {
                    shooter.splitPowerMultiplier = By(phase, 1.25f, 1.5f, 2.0f);
                    shooter.ballHealthMultiplier = 2;
                    shooter.splitCount = By(phase, 6, 8, 10);
                    shooter.breakableSizeType = size;
                    Change(phase, shooter.defaultFireRate, Mul(0.9f), Mul(0.75f), Mul(0.65f));
                });
                break;
        }
    }
};

class VovazuvStage4Modifier : public StageModifier<VovazuvStage4Modifier> {
public:
    static constexpr int STAGE_NUMBER = 4;
    static constexpr auto kHealthColumns = kShiftedColumns;
    static constexpr std::array EASY_TEXTS{"Standard boss health", "Normal healing rate", "Slower dash attacks"};
    static constexpr std::array MEDIUM_TEXTS{"Boss health increased by 30%", "Healing rate increased by 50%",
                                             "Faster dash attacks", "More dash bounces"};
    static constexpr std::array HARD_TEXTS{"Boss health increased by 50%", "Healing rate doubled",
                                           "Fastest dash attacks", "Maximum dash bounces", "Larger breakable sizes"};

    void ModifyBoss(Boss& boss, int bossIndex, Phase phaseType) override {
        Log::Error("Modifying Boss {0} in Stage 4 Modifier", bossIndex);
        StageModifier::ModifyBoss(boss, bossIndex, phaseType);
    }

    void Retune(Boss& boss, int index, Phase phase) {
        if (index != 4) MoreBalls(boss, phase);
        switch (index) {
            case 0:
                Tune<BossBrekableSpawnerOnHit>(boss, [&](BossBrekableSpawnerOnHit& spawner) {
                    spawner.multiplier = 1;
                    spawner.ReCalculateBaseHealth(By(phase, 1.5f, 1.75f, 2.5f));
                    if (phase == Hard) Log::Error("Boss 0 Hard Mode: Recalculated Base Health with multiplier 2.5f");
                    spawner.breakableSizeType =
                        By(phase, BreakableSizeType::SMALL, BreakableSizeType::SMALL, BreakableSizeType::MEDIUM);
                    if (phase == Hard) Log::Error("Boss 0 Hard Mode: Changed Breakable Size Type to MEDIUM");
                });
                break;
            case 1:
                Tune<BossTubeHealer>(boss, [&](BossTubeHealer& healer) {
                    healer.healPercentage = By(phase, 0.1f, 0.15f, 0.2f);
                    healer.healRate = By(phase, 5.0f, 4.0f, 3.0f);
                });
                break;
            case 2:
                Tune<BossWithTwoArm>(boss, [&](BossWithTwoArm& arms) {
                    arms.fireRate = By(phase, 4.0f, 3.0f, 2.0f);
                    arms.delay = By(phase, 3.0f, 2.5f, 2.0f);
                    arms.ReCalculateBaseHealth(By(phase, 1.0f, 1.25f, 1.5f));
                    Change(phase, arms.firePower, Mul(1.25f), Mul(1.5f), Mul(1.75f));
                });
                break;
            case 3:
                SingleLaser(boss, phase);
                BombsOfStage1(boss, phase);
                break;
            default:
                Tune<BossRainDrop>(
                    boss, [&](BossRainDrop& rain) { Change(phase, rain.spawnRate, Div(1.5f), Mul(0.5f), Div(2.5f)); });
                Tune<BossDashBehaviour>(boss, [&](BossDashBehaviour& dash) {
                    dash.warnShowSeconds = By(phase, 0.75f, 0.65f, 0.5f);
                    dash.maxBouncesAfterAim = By(phase, 3, 4, 5);
                    dash.maxTotalDistance = By(phase, 20.0f, 40.0f, 60.0f);
                    dash.dashSpeedUnitsPerSec = By(phase, 10.0f, 12.5f, 15.0f);
                });
                Tune<BossDummyShieldSequence>(boss, [&](BossDummyShieldSequence& fan) {
                    Change(phase, fan.firePower, kKeep, Mul(1.25f), Mul(1.5f));
                    fan.minHealthMultiplier = fan.maxHealthMultiplier = By(phase, 3.0f, 5.0f, 7.0f);
                });
                break;
        }
    }
};

class VovazuvStage5Modifier : public StageModifier<VovazuvStage5Modifier> {
public:
    static constexpr int STAGE_NUMBER = 5;
    static constexpr auto kHealthColumns = kColumns;
    static constexpr std::array EASY_TEXTS{"Standard boss health", "4 portal lasers active",
                                           "Normal shockwave intensity"};
    static constexpr std::array MEDIUM_TEXTS{"Boss health increased by 30%", "5 portal lasers active",
                                             "Laser duration increased by 25%", "Stronger shockwaves"};
    static constexpr std::array HARD_TEXTS{"Boss health increased by 50%", "6 portal lasers active",
                                           "Laser duration doubled", "Maximum shockwave intensity",
                                           "Faster rotating lasers"};

    void Retune(Boss& boss, int index, Phase phase) {
        if (index != 0) MoreBalls(boss, phase);
        switch (index) {
            case 0:
                Burst(boss, phase, {1.5f, 0.8f, 1}, {2, 1, 1}, {2, 1.25f, 1});
                Tune<BossSnakeShapeDropBrekableBehaviour>(boss, [&](BossSnakeShapeDropBrekableBehaviour& snake) {
                    snake.ReCalculateBehaviour(By(phase, 3.0f, 5.0f, 8.0f), 1, By(phase, 1.0f, 1.15f, 1.3f));
                });
                break;
            case 1:
                Tune<BossShockwaveBehaviour>(boss, [&](BossShockwaveBehaviour& waves) {
                    waves.ReCalculate(By(phase, 1.2f, 1.1f, 0.9f), By(phase, 0.75f, 0.85f, 0.95f), By(phase, -1, 1, 2));
                });
                break;
            case 2: PortalLasers(boss, phase, 1.25f, 2); break;
            case 3:
                Burst(boss, phase, {1.5f, 1, 1}, {2, 1.15f, 1}, {2.25f, 1.3f, 1});
                EyeLaser(boss, phase, 1.15f, 1.25f, 1.45f);
                break;
            default:
                Tune<BossRotateLaserBombBehaviour>(boss, [&](BossRotateLaserBombBehaviour& bombs) {
                    bombs.ReCalculateBehaviour(By(phase, 1.2f, 1.4f, 1.6f), By(phase, 0, 1, 2));
                });
                break;
        }
    }
};

class VovazuvStage6Modifier : public StageModifier<VovazuvStage6Modifier> {
public:
    static constexpr int STAGE_NUMBER = 6;
    static constexpr auto kHealthColumns = kColumns;
    static constexpr std::array EASY_TEXTS{"Standard boss health", "Normal shield strength", "Standard healing rate"};
    static constexpr std::array MEDIUM_TEXTS{"Boss health increased by 30%", "Shield health increased by 50%",
                                             "Healing rate increased by 50%", "More projectile patterns"};
    static constexpr std::array HARD_TEXTS{"Boss health increased by 50%", "Shield health doubled",
                                           "Healing rate doubled", "Maximum projectile patterns",
                                           "Breakable walls strengthened"};

    void Retune(Boss& boss, int index, Phase phase) {
        MoreBalls(boss, phase);
        switch (index) {
            case 0: LaserBombs(boss, By(phase, 1.0f, 1.1f, 1.25f), By(phase, -1, 0, 1)); break;
            case 1:
                LaserBombs(boss, 1, By(phase, 0, 1, 2));
                Burst(boss, phase, {1.5f, 0.8f, 1}, {1.75f, 1, 1}, {2, 1, 1});
                EyeLaser(boss, phase, 1.1f, 1.4f, 1.6f);
                break;
            case 2:
                Tune<BossThreeShield>(boss, [&](BossThreeShield& shield) {
                    shield.ReCalculateBehaviour(By(phase, 10.0f, 15.0f, 20.0f), By(phase, 1.0f, 1.25f, 1.5f),
                                                By(phase, 0, 1, 2));
                });
                break;
            case 3:
                Tune<BossBrekableHealer>(boss, [&](BossBrekableHealer& healer) {
                    healer.healthPercentage = By(phase, 0.01f, 0.015f, 0.02f);
                });
                break;
            default:
                Tune<BossBrekableWall>(boss, [&](BossBrekableWall& wall) {
                    const float factor = By(phase, 1.0f, 1.25f, 1.5f);
                    wall.ReCalculateBehaviour(factor, factor);
                });
                break;
        }
    }

private:
    static void LaserBombs(Boss& boss, float lifeTime, int deltaBombs) {
        Tune<BossLaserBombBehaviourSequence>(
            boss, [&](BossLaserBombBehaviourSequence& bombs) { bombs.ReCalculateBehaviour(lifeTime, deltaBombs); });
    }
};

class VovazuvStage7Modifier : public StageModifier<VovazuvStage7Modifier> {
public:
    static constexpr int STAGE_NUMBER = 7;
    static constexpr auto kHealthColumns = kColumns;
    static constexpr std::array EASY_TEXTS{"Standard boss health", "4 portal lasers active", "Normal explosion radius"};
    static constexpr std::array MEDIUM_TEXTS{"Boss health increased by 30%", "5 portal lasers active",
                                             "Explosion radius increased by 40%", "More radial patterns"};
    static constexpr std::array HARD_TEXTS{"Boss health increased by 50%", "6 portal lasers active",
                                           "Explosion radius increased by 60%", "Maximum radial patterns",
                                           "Faster explosion cooldown"};

    void Retune(Boss& boss, int index, Phase phase) {
        MoreBalls(boss, phase);
        switch (index) {
            case 0:
                Tune<LaserArmBehaviour>(
                    boss, [&](LaserArmBehaviour& arm) { arm.ReCalculateBehaviour(By(phase, 1.0f, 1.2f, 1.4f)); });
                break;
            case 1: RadialPattern(boss, phase); break;
            case 2:
                PortalLasers(boss, phase, 1.15f, 1.25f);
                Tune<BossPatternArc>(boss, [&](BossPatternArc& arc) {
                    arc.ReCalculateBehaviour(By(phase, 1.0f, 0.9f, 0.8f), By(phase, 0, 1, 2), By(phase, 0, 1, 2),
                                             By(phase, 1.0f, 1.15f, 1.3f));
                });
                break;
            case 3:
                Burst(boss, phase, {1.5f, 1, 1}, {2, 1.15f, 1}, {2.25f, 1.3f, 1});
                RadialPattern(boss, phase);
                break;
            default:
                Tune<BossExplodeBehaviour>(boss, [&](BossExplodeBehaviour& arms) {
                    arms.ReCalculateBehaviour(By(phase, 1.2f, 1.4f, 1.6f), By(phase, 7.0f, 10.0f, 14.0f),
                                              By(phase, 6.0f, 4.5f, 3.0f));
                });
                break;
        }
    }
};

}  // namespace

// The base.

std::vector<std::string> VovazuvStageModifierBase::GetInfoKeyList(VovazuvPhaseType phaseType) const {
    std::vector<std::string> keys;
    if (!IsKnown(phaseType)) return keys;
    const int count = static_cast<int>(Texts(phaseType).size());
    for (int line = 1; line <= count; ++line) keys.push_back(MakeKey(GetStageNumber(), phaseType, line));
    return keys;
}

std::vector<std::pair<std::string, std::string>> VovazuvStageModifierBase::GetInfoKeys(
    VovazuvPhaseType phaseType) const {
    const VovazuvPhaseType listed = IsKnown(phaseType) ? phaseType : Easy;
    std::vector<std::pair<std::string, std::string>> pairs;
    const Lines texts = Texts(listed);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i)
        pairs.emplace_back(MakeKey(GetStageNumber(), phaseType, i + 1), texts[i]);
    return pairs;
}

std::vector<std::string> VovazuvStageModifierBase::GetPhaseInfoTexts(VovazuvPhaseType phaseType) const {
    std::vector<std::string> lines;
    for (const std::string& key : GetInfoKeyList(phaseType)) lines.push_back(Localization::GetTranslation(key));
    return lines;
}

std::string VovazuvStageModifierBase::MakeKey(int stageNumber, VovazuvPhaseType phaseType, int lineNumber) {
    std::string phase = GetPhaseTypeString(phaseType);
    for (char& letter : phase) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return fmt::format("VOVAZUV_S{0}_{1}_{2}", stageNumber, phase, lineNumber);
}

std::string VovazuvStageModifierBase::WrapWithColor(const std::string& text) {
    return fmt::format("<color={}>{}</color>", INFO_COLOR, text);
}

void VovazuvStageModifierBase::SetHealth(Boss& boss, VovazuvPhaseType phaseType, int column) {
    const auto& row = By(phaseType, easyHealths, mediumHealths, hardHealths);
    boss.CalculateHealth(static_cast<float>(row.at(column)));
}

std::shared_ptr<VovazuvStageModifierBase> MakeVovazuvStageModifier(int stageNumber) {
    switch (stageNumber) {
        case 1: return std::make_shared<VovazuvStage1Modifier>();
        case 2: return std::make_shared<VovazuvStage2Modifier>();
        case 3: return std::make_shared<VovazuvStage3Modifier>();
        case 4: return std::make_shared<VovazuvStage4Modifier>();
        case 5: return std::make_shared<VovazuvStage5Modifier>();
        case 6: return std::make_shared<VovazuvStage6Modifier>();
        case 7: return std::make_shared<VovazuvStage7Modifier>();
        default: throw std::invalid_argument(fmt::format("There is no boss-rush stage {}.", stageNumber));
    }
}
