/*
 * Follows rockets from the volley or drone that launches them to the hit and the clean-up after
 * it. Cards are taken first, because they decide both when rockets appear and how much damage they
 * carry.
 */
#include "bosses/moves/move_steps.h"
#include "core/run/game_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "skill_test.h"
#include "skills/plane_skill_levels.h"
#include "skills/rocket/missile_drone_visual.h"
#include "skills/rocket/rocket_bullet.h"

namespace {

class RocketTest : public SkillTest {
protected:
    void SetUp() override { EnterLevel(); }

    static std::vector<Ref<RocketBullet>> Rockets() { return Scenes::FindAll<RocketBullet>(); }
    static Bullet& Launch(float damage) { return Bullet::Launch("Rocket", {0, -3}, {}, damage, Plane()); }
};

TEST_F(RocketTest, EverySixthVolleyThrowsOneAsideAndNothingOfItRemains) {
    Take({"RocketBarrage"});
    FireVolleys(5);
    EXPECT_TRUE(Rockets().empty());
    // Twelve volleys in all give two rockets, from the sixth and the twelfth. Each leaves 50 to 85
    // degrees to either side.
    FireVolleys(7);
    ASSERT_EQ(Count(Rockets()), 2);
    for (const auto& rocket : Rockets()) EXPECT_NEAR(std::abs(rocket->Object().Angle()), 67.5f, 17.5f);
    game.Step(0.6f);
    EXPECT_TRUE(Scenes::Find<RocketLine>());
    game.Step(5.2f);
    EXPECT_TRUE(Rockets().empty());
    EXPECT_FALSE(Scenes::Find<RocketLine>());
}

TEST_F(RocketTest, HomesInAndHitsWithItsMarkersFactor) {
    Take({"MissileMastery", "MissileOverdrive"});
    Ref<Brekable> ball = TakeBall(BreakableSizeType::SMALL, {1.5f, 1}, 100);
    ball->rb->gravityScale = 0;
    Launch(8);
    game.StepUntil([] { return Rockets().empty(); });
    // The hit takes 14, which is the launch damage of 8 times 1.75.
    EXPECT_EQ(ball->currentHealth, 86);
}

TEST_F(RocketTest, HalfOfAllHitsDoubleTapWithTheMultipliedDamage) {
    Take({"DoubleTap", "MissileOverdrive"});
    Collider& ball = *TakeBall(BreakableSizeType::SMALL, {0, 3}, 1e6f)->Get<Collider>();
    // Hits are delivered by hand with no frame between them, so the rockets left over are the
    // extra ones. About 100 of 200 are expected, with a standard deviation of 7, and each carries
    // 8 * 1.5 = 12.
    for (int shot = 0; shot < 200; ++shot) Launch(8).Hit(ball);
    EXPECT_NEAR(Count(Rockets()), 100, 25);
    for (const auto& rocket : Rockets()) EXPECT_EQ(rocket->damage, 12);
}

TEST_F(RocketTest, RepeatedDronesShareOneWingmanAndTheLastLook) {
    for (int copy = 0; copy < 7; ++copy) Take({"MissileDrone"});
    game.Step(2.1f);
    EXPECT_EQ(Count(Scenes::FindAll<MissileDroneVisual>()), 1);
    // Seven copies launch two rockets each, though they share one visual. Its look stops at the
    // last sprite.
    ASSERT_EQ(Count(Rockets()), 14);
    EXPECT_EQ(Rockets()[0]->Get<SpriteRenderer>()->sprite, PlaneSkillLevels::Instance()->spritesByLevel.back());

    GameManager::Instance()->Success();
    EXPECT_FALSE(Scenes::Find<MissileDroneVisual>());
}

}  // namespace
