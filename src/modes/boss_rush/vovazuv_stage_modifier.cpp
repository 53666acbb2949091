/*
 * Retunes a boss for its stage and phase, and names the text lines that describe the phase. A
 * StageTable holds a function for each boss; that function calls Tune for one behaviour at a time,
 * and Tune applies rows made by Set, Change, RoundBy, Call or NoteOnHard in the order written.
 * ModifyBoss sets the health first, then runs the boss's function, then the stage's anyPhase hook.
 * Scaled rows work on the values the boss holds at that moment, so a boss must be modified once,
 * after its own start.
 */
#include "modes/boss_rush/vovazuv_stage_modifier.h"

#include <fmt/format.h>

#include <tuple>
#include <type_traits>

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
#include "core/localization/localization_language_code.h"
#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/scene/faults.h"

namespace {

using Phase = VovazuvPhaseType;
using enum VovazuvPhaseType;
using Size = BreakableSizeType;

// The phase is stored as a number, so a value outside the three can turn up. ModifyBoss and
// InfoLineCount check it here before they pick from a table.
bool IsKnown(Phase phase) {
    return phase == Easy || phase == Medium || phase == Hard;
}

// The value of a table's row for the phase.
template <class T>
T By(Phase phase, T easy, T medium, T hard) {
    // Whatever is neither Easy nor Medium gets the Hard value, so an unknown phase has to be
    // filtered out beforehand.
    return phase == Easy ? easy : phase == Medium ? medium : hard;
}

// A change written as "÷ x" or "× x" in the tables, or a dash.
struct Scale {
    // With Keep, `by` is not read and the field stays exactly as authored.
    enum Kind { Keep, Divide, Multiply } kind = Keep;
    float by = 1;

    void Apply(float& field) const {
        // On an interval, dividing makes things faster: Div(2.5f) turns 2 seconds into 0.8.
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

// The rows of the tables. Each changes one behaviour for the phase: a field is set ("= x"), scaled ("÷ x", "× x") or
// rounded ("round(× x)"), or an operation is called with the phase's arguments.

template <class Owner, class T>
auto Set(T Owner::*field, std::type_identity_t<T> easy, std::type_identity_t<T> medium, std::type_identity_t<T> hard) {
    // T is deduced from the field alone, so the three values may mix literals: 2, 1.5f and 1 all
    // convert to a float field's type.
    return [=](Owner& behaviour, Phase phase) { behaviour.*field = By(phase, easy, medium, hard); };
}

template <class Owner>
auto Change(float Owner::*field, Scale easy, Scale medium, Scale hard) {
    // Works on the current value, so a second run would compound: Mul(0.5f) applied twice leaves a
    // quarter.
    return [=](Owner& behaviour, Phase phase) { By(phase, easy, medium, hard).Apply(behaviour.*field); };
}

template <class Owner>
auto RoundBy(int Owner::*field, float easy, float medium, float hard) {
    return [=](Owner& behaviour, Phase phase) {
        // The count is scaled as a float and rounded, not cut off: 7 shields at 0.85 give 5.95,
        // hence 6.
        behaviour.*field = RoundToInt(static_cast<float>(behaviour.*field) * By(phase, easy, medium, hard));
    };
}

template <class T>
std::tuple<T> AsArguments(T value) {
    return std::tuple(value);
}
// The more specialised overload, chosen for tuples, so that a tuple is passed through and not
// wrapped in another one.
template <class... T>
std::tuple<T...> AsArguments(std::tuple<T...> values) {
    return values;
}

// The arguments of each phase: one value, or a tuple of them in parameter order.
template <class Method, class Arguments>
auto Call(Method method, Arguments easy, Arguments medium, Arguments hard) {
    // One type is deduced from all three phases, so they must match exactly: 5.0f, 7.5f, 10.0f
    // compiles, while 5, 7.5f, 10 does not. std::apply then spreads the chosen tuple over the
    // method's parameters.
    return [=](auto& behaviour, Phase phase) {
        std::apply([&](auto... arguments) { (behaviour.*method)(arguments...); },
                   AsArguments(By(phase, easy, medium, hard)));
    };
}

template <class Method>
auto Call(Method method) {
    return [=](auto& behaviour, Phase /*phase*/) { (behaviour.*method)(); };
}

// A line of the log, in the Hard phase only.
auto NoteOnHard(const char* line) {
    // A row like the others, so its line is logged at its place between the changes around it.
    return [=](auto& /*behaviour*/, Phase phase) {
        if (phase == Hard) Log::Error("{}", line);
    };
}

// The rows of one behaviour of a boss, in the table's order. What a stage's table changes on a boss that lacks the
// behaviour cannot be changed: the boss fights as it was authored.
template <class Behaviour, class... Rows>
void Tune(Boss& boss, Phase phase, Rows... rows) {
    // When the behaviour is missing, just these rows are skipped; the boss's health and its other
    // Tune calls still apply. Otherwise the rows run from left to right, so a row can rely on the
    // fields set by those before it.
    Ref<Behaviour> behaviour = boss.Get<Behaviour>();
    if (!behaviour) {
        Log::Error("[VovazuvProtocol] {} has no {} to retune", boss.Object().name, ClassName(typeid(Behaviour)));
        return;
    }
    (rows(*behaviour, phase), ...);
}

// Rows that several stages share.

// Most bosses' small balls come faster.
void MoreBalls(Boss& boss, Phase phase, Scale easy = Div(1.5f), Scale medium = Mul(0.5f)) {
    // An authored rate of 3 becomes 2, 1.5 and 1.2 in Easy, Medium and Hard. Callers can replace
    // the first two scales; Hard is the same for every boss that uses these rows.
    Tune<BossMiniBrekableSpawner>(boss, phase, Change(&BossMiniBrekableSpawner::spawnRate, easy, medium, Div(2.5f)));
}

// The fire rate is scaled from its authored value: 5 becomes 4, about 3.33 and 2.5. The first boss
// of stage 3 has a bomb thrower too, but fixed numbers of its own.
void Bombs(Boss& boss, Phase phase) {
    Tune<BossBombThrower>(boss, phase, Call(&BossBombThrower::ReCalculateBaseHealth, 5.0f, 7.5f, 10.0f),
                          Change(&BossBombThrower::defaultFireRate, Div(1.25f), Div(1.5f), Mul(0.5f)),
                          Set(&BossBombThrower::bombSplitCount, 3, 4, 5));
}

void SingleLaser(Boss& boss, Phase phase) {
    // Both times are set outright, so the authored ones have no effect in a known phase.
    Tune<BossSingleLaser>(boss, phase, Set(&BossSingleLaser::laserPrepDuration, 2, 1.5f, 1),
                          Set(&BossSingleLaser::laserCooldown, 3, 2, 1.5f));
}

void BlackHoles(Boss& boss, Phase phase) {
    // The two rates move in opposite directions as the phase gets harder: spawnRate rises from 6
    // to 12, while holeSpawnRate falls from 0.5 to 0.25.
    Tune<BossSideScreenBomber>(boss, phase, Set(&BossSideScreenBomber::spawnRate, 6, 8, 12),
                               Set(&BossSideScreenBomber::holeLifeTime, 7, 8.5f, 10),
                               Set(&BossSideScreenBomber::holeSpawnRate, 0.5f, 0.4f, 0.25f));
}

using Three = std::tuple<float, float, float>;

void Bursts(Boss& boss, Phase phase, Three easy, Three medium, Three hard) {
    // The parameters are already typed as Three, so the stages can write plain braces such as {2,
    // 1, 1} and the integers become floats.
    Tune<BossBurstParallel>(boss, phase, Call(&BossBurstParallel::ReCalculateHealth, easy, medium, hard));
}

void EyeLaser(Boss& boss, Phase phase, float easy, float medium, float hard) {
    Tune<BossEyeLaser>(boss, phase, Call(&BossEyeLaser::ReCalculateBehaviour, easy, medium, hard));
}

void PortalLasers(Boss& boss, Phase phase, float mediumLife, float hardLife) {
    using Portals = std::tuple<int, float>;
    // The cast settles the signature as (int, float), so that Call receives one definite member
    // pointer even where the name is overloaded.
    constexpr auto recalculate =
        static_cast<void (BossPortalLaserBehaviour::*)(int, float)>(&BossPortalLaserBehaviour::RecalculateBehaviour);
    // The counts 4, 5 and 6 and Easy's 1 are common to the stages that use this; they choose just
    // the second argument for Medium and Hard.
    Tune<BossPortalLaserBehaviour>(boss, phase,
                                   Call(recalculate, Portals{4, 1}, Portals{5, mediumLife}, Portals{6, hardLife}));
}

void RadialPattern(Boss& boss, Phase phase) {
    using Rings = std::tuple<float, float, int, int>;
    // The second and fourth bosses of stage 7 share these numbers, so a change here alters both
    // fights.
    Tune<BossRadialPatternSpawner>(boss, phase,
                                   Call(&BossRadialPatternSpawner::ReCalculateBehaviour, Rings{1, 1, 0, 0},
                                        Rings{1.1f, 1.15f, 1, 2}, Rings{1.25f, 1.25f, 2, 4}));
}

using LaserBombCount = std::tuple<float, int>;

void LaserBombs(Boss& boss, Phase phase, LaserBombCount easy, LaserBombCount medium, LaserBombCount hard) {
    // The two bosses of stage 6 that use this bring their own numbers, so nothing but the call
    // itself is shared.
    Tune<BossLaserBombBehaviourSequence>(
        boss, phase, Call(&BossLaserBombBehaviourSequence::ReCalculateBehaviour, easy, medium, hard));
}

// A stage: the health column and the rows of each of its five bosses, and how many lines describe each phase.
using BossRows = void (*)(Boss& boss, Phase phase);

// The position in `bosses` and `healthColumns` is the 0-based boss index, while `number` counts
// from 1. The functions are lambdas without captures, which is what lets them convert to plain
// pointers and the tables be constexpr; a row therefore cannot keep state between bosses.
struct StageTable {
    int number;
    // For each boss, the position to read in the phase's row of healths.
    std::array<int, 5> healthColumns;
    std::array<int, 3> infoLines;  // Easy, Medium, Hard
    std::array<BossRows, 5> bosses;
    void (*anyPhase)(Boss& boss, int bossIndex) = nullptr;  // after the rows, even in a phase of no table
    bool logsEachBoss = false;
};

constexpr std::array<int, 5> kColumns{0, 1, 2, 3, 4};
// The first boss already starts at column 1, and the second and third share column 2, so column 0
// goes unused in these stages.
constexpr std::array<int, 5> kShiftedColumns{1, 2, 2, 3, 4};  // stages 3 and 4
constexpr std::array<int, 3> kShortLines{2, 3, 4};            // stage 1
constexpr std::array<int, 3> kLines{3, 4, 5};

// The first boss of the second stage sets its beams up anew in every phase.
void ReInitialiseLasers(Boss& boss, int bossIndex) {
    // Runs after the rows, so in a known phase the durations and laserCount are already the new
    // ones when the beams are set up. Tune needs some phase, and Easy does as well as another,
    // because a Call without arguments ignores it.
    if (bossIndex == 0) Tune<BossLaser>(boss, Easy, Call(&BossLaser::Initiliaze));
}

constexpr StageTable kStage1{
    .number = 1,
    .healthColumns = kColumns,
    .infoLines = kShortLines,
    .bosses = {
        [](Boss& boss, Phase phase) { MoreBalls(boss, phase); },
        [](Boss& boss, Phase phase) {
            // kKeep leaves Easy at the authored ball rate, while Medium and Hard still speed up by
            // the shared defaults.
            MoreBalls(boss, phase, kKeep);
            Tune<BossLaserProjectile>(boss, phase,
                                      Change(&BossLaserProjectile::defaultFireRate, Div(1.5f), Mul(0.5f), Div(2.5f)));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase, kKeep);
            SingleLaser(boss, phase);
        },
        [](Boss& boss, Phase phase) {
            // Easy is gentler than the authored fight: a fire power of 10 drops to 9, and 8
            // shields to 7 (6.8 rounded). Hard raises them to 12 and 10. Medium keeps the authored
            // shield count, as its factor is 1.
            Tune<BossShieldBreakable>(boss, phase,
                                      Call(&BossShieldBreakable::ReCalculateLevelBaseHealth, 1.0f, 1.5f, 2.0f),
                                      Change(&BossShieldBreakable::rotationDuration, kKeep, Mul(0.9f), Mul(0.8f)),
                                      Change(&BossShieldBreakable::firePower, Mul(0.9f), Mul(1.1f), Mul(1.2f)),
                                      RoundBy(&BossShieldBreakable::shieldCount, 0.85f, 1, 1.25f));
        },
        [](Boss& boss, Phase phase) {
            // Medium is milder here than by default: an authored rate of 3 gives 3, 2 and 1.2
            // across the phases, where the default Medium would give 1.5.
            MoreBalls(boss, phase, kKeep, Div(1.5f));
            Bombs(boss, phase);
        },
    }};

constexpr StageTable kStage2{
    .number = 2,
    .healthColumns = kColumns,
    .infoLines = kLines,
    .bosses = {
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // Set rows, so the beams of this boss are the same however it was authored: 2, 3 or 4
            // of them, active for longer and with shorter pauses as the phase gets harder.
            Tune<BossLaser>(boss, phase, Set(&BossLaser::laserActiveDuration, 0.5f, 0.6f, 0.75f),
                            Set(&BossLaser::laserCooldownDuration, 2.5f, 2, 1.5f),
                            Set(&BossLaser::laserCount, 2, 3, 4));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            Bombs(boss, phase);
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            BlackHoles(boss, phase);
        },
        [](Boss& boss, Phase phase) {
            // Unlike the shield boss of stage 1, even Easy is harder than authored: 10 shields
            // become 11, and a rotation of 10 seconds becomes 9. In Hard these are 15 and 6.
            Tune<BossRevolver>(boss, phase, Call(&BossRevolver::RecalculateHealth, 1.0f, 1.5f, 2.0f),
                               Change(&BossRevolver::rotationDuration, Mul(0.9f), Mul(0.75f), Mul(0.6f)),
                               Change(&BossRevolver::firePower, Mul(1.1f), Mul(1.25f), Mul(1.5f)),
                               RoundBy(&BossRevolver::shieldCount, 1.1f, 1.25f, 1.5f));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // The shield count is fixed at 4, 5 or 6, but the rotation and fire power are scaled,
            // so those two still depend on how the boss was authored.
            Tune<BossDownLabyrent>(boss, phase, Call(&BossDownLabyrent::ReCalculateLevelBaseHealth, 1.0f, 1.5f, 2.0f),
                                   Set(&BossDownLabyrent::shieldCount, 4, 5, 6),
                                   Change(&BossDownLabyrent::rotationDuration, Mul(0.9f), Mul(0.75f), Mul(0.6f)),
                                   Change(&BossDownLabyrent::firePower, Mul(1.25f), Mul(1.5f), Mul(2)));
        },
    },
    .anyPhase = ReInitialiseLasers};

constexpr StageTable kStage3{
    .number = 3,
    .healthColumns = kShiftedColumns,
    .infoLines = kLines,
    .bosses = {
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // Does not use the shared Bombs rows: the fire rate is set and not scaled, and the
            // health is not recalculated by this table.
            Tune<BossBombThrower>(boss, phase, Set(&BossBombThrower::bombSplitCount, 5, 7, 9),
                                  Set(&BossBombThrower::defaultFireRate, 9, 7, 5));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // The recalculation comes first, so whatever it reads of the three fields below still
            // has the value from before the retuning. Moving it down would feed it the phase's
            // numbers.
            Tune<BossBigBrain>(boss, phase, Call(&BossBigBrain::ReCalculateBrainExplosionAmount),
                               Set(&BossBigBrain::ballHealthMultiplier, 1.5f, 1.75f, 2),
                               Set(&BossBigBrain::explodeBallCount, 10, 15, 20),
                               Set(&BossBigBrain::breakableSizeType, Size::SMALL, Size::SMALL, Size::MEDIUM));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            BlackHoles(boss, phase);
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // Easy already cuts the authored rate by a quarter: 4 becomes 3, then 2.6 in Medium
            // and 2 in Hard.
            Tune<BossLaserLabyrent>(
                boss, phase, Change(&BossLaserLabyrent::defaultPatternsFireRate, Mul(0.75f), Mul(0.65f), Mul(0.5f)));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // The health multiplier is 2 in all three phases; the row still matters, because it
            // overrides the authored value. The larger ball size is kept for Hard, as with the
            // second boss of this stage.
            Tune<BossPomegranateShooter>(
                boss, phase, Set(&BossPomegranateShooter::splitPowerMultiplier, 1.25f, 1.5f, 2),
                Set(&BossPomegranateShooter::ballHealthMultiplier, 2, 2, 2),
                Set(&BossPomegranateShooter::splitCount, 6, 8, 10),
                Set(&BossPomegranateShooter::breakableSizeType, Size::SMALL, Size::SMALL, Size::MEDIUM),
                Change(&BossPomegranateShooter::defaultFireRate, Mul(0.9f), Mul(0.75f), Mul(0.65f)));
        },
    }};

constexpr StageTable kStage4{
    .number = 4,
    .healthColumns = kShiftedColumns,
    .infoLines = kLines,
    .bosses = {
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // The multiplier is put back to 1 before the health is recalculated, so the call finds
            // 1 there and not an authored value. The new ball size follows that call, so it plays
            // no part in it.
            Tune<BossBrekableSpawnerOnHit>(
                boss, phase, Set(&BossBrekableSpawnerOnHit::multiplier, 1, 1, 1),
                Call(&BossBrekableSpawnerOnHit::ReCalculateBaseHealth, 1.5f, 1.75f, 2.5f),
                NoteOnHard("Boss 0 Hard Mode: Recalculated Base Health with multiplier 2.5f"),
                Set(&BossBrekableSpawnerOnHit::breakableSizeType, Size::SMALL, Size::SMALL, Size::MEDIUM),
                NoteOnHard("Boss 0 Hard Mode: Changed Breakable Size Type to MEDIUM"));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // Both changes work the same way: the share grows from 0.1 to 0.2 while healRate falls
            // from 5 to 3.
            Tune<BossTubeHealer>(boss, phase, Set(&BossTubeHealer::healPercentage, 0.1f, 0.15f, 0.2f),
                                 Set(&BossTubeHealer::healRate, 5, 4, 3));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // fireRate and delay are set before the health call and firePower is scaled after it,
            // so the call finds the authored fire power.
            Tune<BossWithTwoArm>(boss, phase, Set(&BossWithTwoArm::fireRate, 4, 3, 2),
                                 Set(&BossWithTwoArm::delay, 3, 2.5f, 2),
                                 Call(&BossWithTwoArm::ReCalculateBaseHealth, 1.0f, 1.25f, 1.5f),
                                 Change(&BossWithTwoArm::firePower, Mul(1.25f), Mul(1.5f), Mul(1.75f)));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            SingleLaser(boss, phase);
            Bombs(boss, phase);
        },
        [](Boss& boss, Phase phase) {
            // This boss gets no MoreBalls rows. Its three behaviours are tuned separately, so one
            // missing from the boss does not hold back the other two.
            Tune<BossRainDrop>(boss, phase, Change(&BossRainDrop::spawnRate, Div(1.5f), Mul(0.5f), Div(2.5f)));
            Tune<BossDashBehaviour>(boss, phase, Set(&BossDashBehaviour::warnShowSeconds, 0.75f, 0.65f, 0.5f),
                                    Set(&BossDashBehaviour::maxBouncesAfterAim, 3, 4, 5),
                                    Set(&BossDashBehaviour::maxTotalDistance, 20, 40, 60),
                                    Set(&BossDashBehaviour::dashSpeedUnitsPerSec, 10, 12.5f, 15));
            // The lowest and highest multiplier are equal in each phase, which narrows the range
            // to a single value: 3, 5 or 7. Raising one without the other would open a range
            // again.
            Tune<BossDummyShieldSequence>(boss, phase,
                                          Change(&BossDummyShieldSequence::firePower, kKeep, Mul(1.25f), Mul(1.5f)),
                                          Set(&BossDummyShieldSequence::minHealthMultiplier, 3, 5, 7),
                                          Set(&BossDummyShieldSequence::maxHealthMultiplier, 3, 5, 7));
        },
    },
    .logsEachBoss = true};

constexpr StageTable kStage5{
    .number = 5,
    .healthColumns = kColumns,
    .infoLines = kLines,
    .bosses = {
        [](Boss& boss, Phase phase) {
            // Health and burst figures are recalculated together here, and this is the one boss of
            // the stage without MoreBalls rows.
            Bursts(boss, phase, {1.5f, 0.8f, 1}, {2, 1, 1}, {2, 1.25f, 1});
            Tune<BossSnakeShapeDropBrekableBehaviour>(boss, phase,
                                                      Call(&BossSnakeShapeDropBrekableBehaviour::ReCalculateBehaviour,
                                                           Three{3, 1, 1}, Three{5, 1, 1.15f}, Three{8, 1, 1.3f}));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            using Waves = std::tuple<float, float, int>;
            // The tuples follow ReCalculate's parameters. With the phase the first argument falls
            // from 1.2 to 0.9, while the second rises from 0.75 to 0.95.
            Tune<BossShockwaveBehaviour>(boss, phase,
                                         Call(&BossShockwaveBehaviour::ReCalculate, Waves{1.2f, 0.75f, -1},
                                              Waves{1.1f, 0.85f, 1}, Waves{0.9f, 0.95f, 2}));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // Steeper than in stage 7: the second argument reaches 2 in Hard here and 1.25 there.
            PortalLasers(boss, phase, 1.25f, 2);
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            Bursts(boss, phase, {1.5f, 1, 1}, {2, 1.15f, 1}, {2.25f, 1.3f, 1});
            EyeLaser(boss, phase, 1.15f, 1.25f, 1.45f);
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            using Bombs = std::tuple<float, int>;
            // Inside this lambda, Bombs is the tuple declared just above, which hides the shared
            // row function of that name. To add those rows here, rename the tuple first.
            Tune<BossRotateLaserBombBehaviour>(boss, phase,
                                               Call(&BossRotateLaserBombBehaviour::ReCalculateBehaviour, Bombs{1.2f, 0},
                                                    Bombs{1.4f, 1}, Bombs{1.6f, 2}));
        },
    }};

constexpr StageTable kStage6{
    .number = 6,
    .healthColumns = kColumns,
    .infoLines = kLines,
    .bosses = {
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            LaserBombs(boss, phase, {1, -1}, {1.1f, 0}, {1.25f, 1});
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // The first argument stays 1 in all phases; just the count changes, from 0 to 2. The
            // first boss of this stage varies both.
            LaserBombs(boss, phase, {1, 0}, {1, 1}, {1, 2});
            Bursts(boss, phase, {1.5f, 0.8f, 1}, {1.75f, 1, 1}, {2, 1, 1});
            EyeLaser(boss, phase, 1.1f, 1.4f, 1.6f);
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            using Shields = std::tuple<float, float, int>;
            // The arguments must keep the order float, float, int, as the tuple is spread over the
            // parameters by position.
            Tune<BossThreeShield>(boss, phase,
                                  Call(&BossThreeShield::ReCalculateBehaviour, Shields{10, 1, 0}, Shields{15, 1.25f, 1},
                                       Shields{20, 1.5f, 2}));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // The share is set as a fraction, so 0.015f in Medium is one and a half percent.
            Tune<BossBrekableHealer>(boss, phase, Set(&BossBrekableHealer::healthPercentage, 0.01f, 0.015f, 0.02f));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            using Wall = std::tuple<float, float>;
            Tune<BossBrekableWall>(
                boss, phase,
                Call(&BossBrekableWall::ReCalculateBehaviour, Wall{1, 1}, Wall{1.25f, 1.25f}, Wall{1.5f, 1.5f}));
        },
    }};

constexpr StageTable kStage7{
    .number = 7,
    .healthColumns = kColumns,
    .infoLines = kLines,
    .bosses = {
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            Tune<LaserArmBehaviour>(boss, phase, Call(&LaserArmBehaviour::ReCalculateBehaviour, 1.0f, 1.2f, 1.4f));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            RadialPattern(boss, phase);
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            PortalLasers(boss, phase, 1.15f, 1.25f);
            using Arc = std::tuple<float, int, int, float>;
            // With the phase the first argument falls to 0.8, while the other three rise.
            Tune<BossPatternArc>(boss, phase,
                                 Call(&BossPatternArc::ReCalculateBehaviour, Arc{1, 0, 0, 1}, Arc{0.9f, 1, 1, 1.15f},
                                      Arc{0.8f, 2, 2, 1.3f}));
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // The same burst numbers as for the fourth boss of stage 5, but written out again, so
            // a change there does not reach this boss.
            Bursts(boss, phase, {1.5f, 1, 1}, {2, 1.15f, 1}, {2.25f, 1.3f, 1});
            RadialPattern(boss, phase);
        },
        [](Boss& boss, Phase phase) {
            MoreBalls(boss, phase);
            // Three is all floats, so the whole numbers 7, 10 and 14 are passed as floats too. The
            // last argument halves from 6 to 3 between Easy and Hard.
            Tune<BossExplodeBehaviour>(boss, phase,
                                       Call(&BossExplodeBehaviour::ReCalculateBehaviour, Three{1.2f, 7, 6},
                                            Three{1.4f, 10, 4.5f}, Three{1.6f, 14, 3}));
        },
    }};

// The order matters: MakeVovazuvStageModifier looks up stage n at position n - 1, so a new table
// goes at the end, and the array's size grows with it.
constexpr std::array<const StageTable*, 7> kStages{&kStage1, &kStage2, &kStage3, &kStage4,
                                                   &kStage5, &kStage6, &kStage7};

// Every stage's modifier: the boss's health from the mode's table, then the stage's own rows for it.
class VovazuvStageModifier final : public VovazuvStageModifierBase {
public:
    // Keeps a reference and not a copy. The tables passed in by MakeVovazuvStageModifier live as
    // long as the program, so it stays valid; a temporary table would not do.
    explicit VovazuvStageModifier(const StageTable& table) : table(table) {}

    int GetStageNumber() const override { return table.number; }

    void ModifyBoss(Boss& boss, int bossIndex, Phase phaseType) override {
        if (table.logsEachBoss) Log::Error("Modifying Boss {0} in Stage {1} Modifier", bossIndex, table.number);
        // An index outside the five bosses leaves the boss as authored, and skips anyPhase as
        // well.
        if (bossIndex < 0 || bossIndex >= Count(table.bosses)) return;
        if (IsKnown(phaseType)) {
            // Health goes first, so a row that looks at the boss's health finds the phase's value.
            SetHealth(boss, phaseType, table.healthColumns.at(bossIndex));
            table.bosses.at(bossIndex)(boss, phaseType);
        }
        // Outside the phase check on purpose of the table: an unknown phase gets no health and no
        // rows, yet this step still runs.
        if (table.anyPhase) table.anyPhase(boss, bossIndex);
    }

protected:
    int InfoLineCount(Phase phaseType) const override {
        // The phase number serves as the index, so infoLines has to stay in enum order. An unknown
        // phase would be out of range for at(), hence the 0.
        return IsKnown(phaseType) ? table.infoLines.at(PhaseNumber(phaseType)) : 0;
    }

private:
    const StageTable& table;
};

}  // namespace

// The base.

std::vector<std::string> VovazuvStageModifierBase::GetInfoKeyList(VovazuvPhaseType phaseType) const {
    std::vector<std::string> keys;
    // Lines count from 1, so stage 1 in Easy yields VOVAZUV_S1_EASY_1 and VOVAZUV_S1_EASY_2. An
    // unknown phase yields an empty list.
    for (int line = 1; line <= InfoLineCount(phaseType); ++line)
        keys.push_back(MakeKey(GetStageNumber(), phaseType, line));
    return keys;
}

// A phase of no table is listed with the lines of Easy.
std::vector<std::pair<std::string, std::string>> VovazuvStageModifierBase::GetInfoKeys(
    VovazuvPhaseType phaseType) const {
    const VovazuvPhaseType listed = IsKnown(phaseType) ? phaseType : Easy;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int line = 1; line <= InfoLineCount(listed); ++line) {
        const std::string english = Localization::GetTranslation(
            MakeKey(GetStageNumber(), listed, line), Kestrix::Distribution::LocalizationLanguageCode::kEnglish);
        // The key carries the phase asked for, but the text comes from the listed one: phase
        // number 7 of stage 1 pairs VOVAZUV_S1_7_1 with the English text of VOVAZUV_S1_EASY_1.
        pairs.emplace_back(MakeKey(GetStageNumber(), phaseType, line), english);
    }
    return pairs;
}

std::vector<std::string> VovazuvStageModifierBase::GetPhaseInfoTexts(VovazuvPhaseType phaseType) const {
    std::vector<std::string> lines;
    // Built on GetInfoKeyList, so an unknown phase gives no lines here, without the fallback to
    // Easy that GetInfoKeys has.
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
    // By returns a copy of the row; binding it to a const reference keeps that copy alive until
    // the function ends. at() throws if the column lies beyond the row.
    const auto& row = By(phaseType, easyHealths, mediumHealths, hardHealths);
    boss.CalculateHealth(static_cast<float>(row.at(column)));
}

std::shared_ptr<VovazuvStageModifierBase> MakeVovazuvStageModifier(int stageNumber) {
    // Stage numbers start at 1 here, whereas the save's stage index starts at 0. Anything outside
    // 1 to 7 throws, so a wrong number shows up when the modifier is made and not in the middle of
    // a fight.
    if (stageNumber < 1 || stageNumber > Count(kStages))
        throw std::invalid_argument(fmt::format("There is no boss-rush stage {}.", stageNumber));
    return std::make_shared<VovazuvStageModifier>(*kStages.at(stageNumber - 1));
}
