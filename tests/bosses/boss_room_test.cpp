// Bosses keep what the player must read to the screen: under the run's top bar and the boss's health, and within the
// edges, even when a hit swells them, when they dash or show up elsewhere, and with what they plant about themselves.

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "bosses/boss.h"
#include "bosses/moves/dashes/boss_dashes.h"
#include "bosses/moves/specials/boss_reflecting_orbs.h"
#include "bosses/moves/specials/boss_sniper_turrets.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_display.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "modes/boss_rush/vovazuv_stage_modifier.h"
#include "support/quiet_level_test.h"

namespace {

constexpr float kUnderTheTopBar = Camera::kHalfHeight - kBossBarBottom * Canvas::kWorldUnitsPerCanvasUnit;
constexpr float kSlack = 1e-3f;

Bounds Joined(Bounds a, Bounds b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

constexpr Bounds kNothing{{1e9f, 1e9f}, {-1e9f, -1e9f}};

// What is drawn of the boss: its hull and parts, as far as they are shown.
Bounds Drawn(const Boss& boss) {
    Bounds drawn = kNothing;
    for (const Ref<SpriteRenderer>& sprite : boss.Object().GetAllInChildren<SpriteRenderer>()) {
        if (sprite->IsLive() && sprite->color.a > 0) drawn = Joined(drawn, sprite->WorldBounds());
    }
    return drawn;
}

// The turrets that a boss has planted and not yet fired, and its orbs until they shrink away at the end of their move:
// then they fly on wherever they were going, and may leave the screen as they vanish.
class SpecialBalls {
public:
    Bounds Reach() {
        Bounds reach = kNothing;
        std::set<const SceneObject*> orbs;
        for (const Ref<Brekable>& ball : Scenes::FindAll<Brekable>()) {
            const bool planted =
                ball->poolTag == BossSniperTurretsSequence::turretPrefabTag && ball->rb->freezePosition;
            if (ball->poolTag == BossReflectingOrbsSequence::specialOrbTag) {
                const SceneObject* orb = &ball->Object();
                orbs.insert(orb);
                const bool fullSize = orb->LocalScale().x == 1;  // their move's full size
                if (fullSize) grown.insert(orb);
                if (!fullSize && grown.contains(orb)) continue;  // shrinking away
            } else if (!planted) {
                continue;
            }
            reach = Joined(reach, ball->Get<Collider>()->WorldBounds());
        }
        std::erase_if(grown, [&](const SceneObject* orb) { return !orbs.contains(orb); });  // back in their pool
        return reach;
    }

private:
    std::set<const SceneObject*> grown;
};

class BossRoomTest : public QuietLevelTest {
protected:
    void SetUp() override { EnterLevel(1); }

    Ref<Boss> Arrived(const std::string& name) {
        if (Ref<Boss> earlier = Spawner().currentBoss) {
            earlier->Object().Destroy();
            game.StepFrames(2);
        }
        EXPECT_TRUE(Spawner().CallBossNow(BossNamed(name)));
        Ref<Boss> boss = Spawner().currentBoss;
        game.StepUntil([&] { return boss->bossCanGetHit; });
        return boss;
    }
};

TEST_F(BossRoomTest, EveryBossSwellsUnderItsHealthBarWhenHit) {
    for (const Template& recipe : AllBosses()) {
        SCOPED_TRACE(recipe.name);
        Ref<Boss> boss = Arrived(recipe.name);
        float highest = Drawn(*boss).max.y;
        boss->Hit(1, {});
        for (int frame = 0; frame < 15; ++frame) {  // the swell and back
            game.StepFrames();
            highest = std::max(highest, Drawn(*boss).max.y);
        }
        EXPECT_LE(highest, kUnderTheTopBar);
    }
}

// The dash spins the hull as it goes, so it may come as far as its furthest point reaches from its middle; its middle
// stays on the field. The boss rush's fourth stage lets it bounce about the field three to five times.
TEST_F(BossRoomTest, AStingraysDashKeepsItsSpinningHullUnderTheTopBar) {
    const std::optional<VovazuvPhaseType> campaign;
    for (const std::optional<VovazuvPhaseType> rush :
         {campaign, std::optional(VovazuvPhaseType::Easy), std::optional(VovazuvPhaseType::Medium),
          std::optional(VovazuvPhaseType::Hard)}) {
        SCOPED_TRACE(rush ? GetPhaseTypeString(*rush) : "campaign");
        Ref<Boss> boss = Arrived("Stingray");
        if (rush) MakeVovazuvStageModifier(4)->ModifyBoss(*boss, 4, *rush);
        BossDashBehaviour& dash = *boss->Get<BossDashBehaviour>();
        float reach = 0;
        for (Vec2 point : boss->Get<PolygonCollider>()->Points())
            reach = std::max(reach, glm::length(point * boss->Object().LocalScale().Flat()));
        int mostTurns = 0;
        // Wherever the player flies, below the boss or beside it or above it.
        for (float x = -2; x <= 2; x += 0.5f) {
            for (float y = -4.5f; y <= 4.5f; y += 1) {
                for (std::uint64_t draws = 1; draws <= 8; ++draws) {
                    Random() = RandomGenerator(draws);
                    const std::vector<Vec3> path = dash.BuildTwoPhasePath({x, y});
                    for (const Vec3& point : path) {
                        ASSERT_LE(point.y + reach, kUnderTheTopBar) << "the plane at " << x << ", " << y;
                        ASSERT_GE(point.y, -Camera::kHalfHeight - kSlack) << "the plane at " << x << ", " << y;
                    }
                    mostTurns = std::max(mostTurns, Count(path) - 2);
                }
            }
        }
        // It still turns as often as it is told.
        EXPECT_EQ(mostTurns, dash.maxBouncesAfterAim + 1);
    }
}

// Fought through two sequences, under a few different draws of where they go and what they throw: the hull's outline,
// swelling and spinning as it goes, and what the boss planted.
TEST_F(BossRoomTest, MovingAndPlantingBossesKeepToTheScreen) {
    struct Case {
        const char* boss;
        bool withinTheEdges;  // a dash runs into the edges on purpose
    };
    for (const Case& c : {Case{"Stingray", false}, Case{"Wraith", true}, Case{"Howitzer", true}, Case{"Pinball", true},
                          Case{"Serpent", true}}) {
        for (std::uint64_t draws = 1; draws <= 4; ++draws) {
            SCOPED_TRACE(fmt::format("{}, draws {}", c.boss, draws));
            Ref<Boss> boss = Arrived(c.boss);
            Random() = RandomGenerator(draws);
            const Ref<Collider> outline = boss->Get<Collider>();
            SpecialBalls planted;
            Bounds reach = kNothing;
            for (float fight = 0; fight < 60 && boss->SequencesPlayed() < 2; fight += 1 / 60.0f) {
                if (boss->CurrentHealth() > 0.5f * boss->BaseHealth()) boss->Hit(1, {});
                game.StepFrames();
                reach = Joined(reach, Joined(outline->WorldBounds(), planted.Reach()));
            }
            EXPECT_GE(boss->SequencesPlayed(), 2);
            EXPECT_LE(reach.max.y, kUnderTheTopBar);
            if (c.withinTheEdges) {
                EXPECT_GE(reach.min.x, -Camera::kHalfWidth);
                EXPECT_LE(reach.max.x, Camera::kHalfWidth);
            }
        }
    }
}

}  // namespace
