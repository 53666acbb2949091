#pragma once

#include <string>
#include <vector>

#include "bosses/boss.h"
#include "content/widgets/palette.h"

// A design that any number of bosses can wear. Its folder in art/bosses holds four pictures in greys: limbs, body and
// trim, which are drawn in that order, and eyes.
struct BossHull {
    std::string art;
    float eyeHeight = 0;
    std::vector<Vec2> rightOutline;  // from top to bottom; mirrored, it is what is hit and what shatters
};

struct BossColors {
    Color body;
    Color limbs;
    Color trim = Palette::Red;
    Color eyes = Palette::Gold;
};

struct StepPauses {
    float waitBefore = 0;
    float waitAfter = 0;
};

// Puts one boss together:
//
//     boss.Look(Hulls::Bat(), {.body = Palette::Magenta, .limbs = Palette::Violet});
//     boss.Health(30);
//     boss.Always<BossRainDrop>().spawnRate = 2;
//     boss.Step<SomeMove>({.waitBefore = 1}).shotCount = 5;
//     boss.DuringStep<BossDropBrekable>();
class BossBuilder {
public:
    explicit BossBuilder(SceneObject& root);

    SceneObject& Object() const { return boss.Object(); }

    void Look(const BossHull& hull, const BossColors& colors);
    // A further picture, such as a weapon, that flashes with the hull. A negative order puts it behind the hull.
    SpriteRenderer& Part(std::string name, const std::string& sprite, Color color, Vec2 at, int order = -1);
    // An empty child, such as a spawn point or the pivot of an arm.
    SceneObject& Point(std::string name, Vec2 at);
    // A path in the field's own coordinates, and what carries the boss along it.
    void Path(std::vector<Vec3> points, bool closed = false);

    // In ball healths of the level or, outside the campaign, in seconds of the player's fire.
    void Health(float multiplier) { boss.baseHealthMultiplier = multiplier; }
    // Below the other bosses, by so much that what circles it stays under the run's top bar.
    void StandLower(float drop) { boss.restDrop = std::max(drop, kRoomToSwell); }

    // A hit swells a boss by a tenth: every boss stands this much lower, so that its hull stays under its health bar.
    static constexpr float kRoomToSwell = 0.08f;

    // A behaviour that runs for the whole fight.
    template <class Behaviour>
    Behaviour& Always() {
        return Object().Add<Behaviour>();
    }

    // The next move of the sequence.
    template <class Move>
    Move& Step(StepPauses pauses = {}) {
        Move& move = Object().Add<Move>();
        StepAgain(move, pauses);
        return move;
    }
    void StepAgain(Component& move, StepPauses pauses = {});

    // A behaviour that runs only during the step added last.
    template <class Behaviour>
    Behaviour& DuringStep() {
        Behaviour& behaviour = Object().Add<Behaviour>();
        boss.orderedSequence.at(boss.orderedSequence.size() - 1).parallelBehaviours.push_back(&behaviour);
        return behaviour;
    }

private:
    Boss& boss;
};
