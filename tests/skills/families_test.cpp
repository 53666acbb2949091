/*
 * Puts whole card families on a running plane and waits for the sign that each one works, then
 * checks the catalogue that the cards come from. A row of kFamilies joins a family's name to a
 * condition on the live scene, and FamilyTest runs once for each row: it takes the cards, sets up
 * targets, holds a touch to fire and polls the condition. The catalogue tests tie the two
 * together, so that a row cannot name a family that no card has.
 */
#include "bosses/moves/move_steps.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "plane/bullets/homing_bullets.h"
#include "plane/frost/brekable_frozen_effect.h"
#include "plane/health/plane_health_controller.h"
#include "plane/health/shield_controller.h"
#include "skill_test.h"
#include "skills/ball/bouncing_ball.h"
#include "skills/blade/blade_formation.h"
#include "skills/boomerang/boomerang_thrower.h"
#include "skills/buster_sword/buster_sword_skill.h"
#include "skills/cluster/cluster_bullet.h"
#include "skills/frost/ice_shard.h"
#include "skills/health/health_skills.h"
#include "skills/laser/laser_beam.h"
#include "skills/magnetic/force_field.h"
#include "skills/magnetic/magnetic_mine.h"
#include "skills/meteor/meteor_ball.h"
#include "skills/nail/lumra_nail.h"
#include "skills/rocket/rocket_bullet.h"
#include "skills/spike/lumra_spikes.h"
#include "skills/tesla/tesla_coil.h"
#include "skills/turret/defender_turret.h"
#include "skills/wave/wave.h"

namespace {

// Looks the plane up at each call, so the conditions below always see the plane of the level now
// running. It needs a level to have been entered.
SceneObject& PlayerPlane() {
    return *PlaneLocator::Instance()->playerPlaneTransform;
}

template <class T>
int Live() {
    return Count(Scenes::FindAll<T>());
}

// A family, and what a player sees once all its cards are on the plane.
struct FamilyCase {
    // Compared with the card's family letter for letter, so the odd capitals and the space in some
    // rows matter.
    std::string family;
    // Asked again and again while the game steps, so all its parts have to be true at the same
    // moment.
    std::function<bool()> seen;
    float within = 8;  // seconds of fire
};

// GoogleTest finds this by the type of its argument and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const FamilyCase& family, std::ostream* out) {
    *out << family.family;
}

// Many rows ask for a number rather than mere presence, so that a family missing a card's
// contribution can fail. Barrage needs more than four bullets beyond the follow bullets: with two
// of those alive, seven bullets pass and six do not. Rows without a time get the default of 8
// seconds.
const std::vector<FamilyCase> kFamilies{
    {"Barrage", [] { return Live<FollowBullet>() > 0 && Live<Bullet>() > Live<FollowBullet>() + 4; }},
    {"frost", [] { return Live<IceBullet>() >= 6 && Live<BrekableFrozenEffect>() > 0; }},
    {"Lightning", [] { return Live<ChainBullet>() > 0; }},
    {"Cluster", [] { return Live<ClusterBullet>() >= 2; }},
    {"Rocket", [] { return Live<RocketBullet>() >= 2; }},
    {"Meteor", [] { return Live<MeteorBullet>() > 0; }},
    {"Turret", [] { return Live<Turret>() == 3 && Live<TurretBullet>() > 0; }},
    {"Laser", [] { return Live<Laser>() == 4; }, 27},  // upgrades show from the next cycle on
    {"Nail", [] { return Live<Nail>() == 2; }, 16},
    {"MagneticMine", [] { return Live<MagneticMineBullet>() > 0; }},
    {"MagneticPulse", [] { return PlayerPlane().GetInChildren<ForceField>() != nullptr; }},
    {"teslacoil", [] { return Live<ElectricArcRenderer>() > 0; }},
    {"Spike", [] { return Live<SpikeBullet>() >= 11; }},
    {"Wave", [] { return Live<WaveBullet>() >= 2; }},
    {"BallBullet", [] { return Live<BallBullet>() >= 2; }},
    {"Blade", [] { return Live<Sword>() == 6; }},
    {"Boomerang", [] { return Live<Boomerang>() >= 2; }},
    {"Buster Sword", [] { return Scenes::Find<BusterSword>() != nullptr; }, 6},
    {"Shield", [] { return PlayerPlane().Get<ShieldController>()->shieldActive && Live<RocketBullet>() > 0; }},
    {"Health",
     [] {
         // Health launches nothing to count, so its row reads the state left on the plane instead.
         return !PlayerPlane().Has<AngerPoint>() && PlayerPlane().Get<PlaneHealthController>()->regenareTime == 30 &&
                Count(PlaneLocator::Instance()->playerStatController->tempStatIncreaseRatios) == 1;
     }},
};

class FamilyTest : public SkillTest, public testing::WithParamInterface<FamilyCase> {
protected:
    void SetUp() override { EnterLevel(20); }

    // Balls that stand still in front of the plane and take a while to kill, and small ones that die at once.
    static void SetUpTargets() {
        // The big balls spread across the field, while the small ones form a nearly upright column
        // in the middle: x = -1.4 gives (-0.175, 1.93) and x = 1.4 gives (0.175, 2.87). Without
        // gravity they wait there for the shots.
        for (float x : {-1.4f, 0.0f, 1.4f}) {
            TakeBall(BreakableSizeType::BIG, {x, 3.6f}, 1e7f)->rb->gravityScale = 0;
            TakeBall(BreakableSizeType::SMALL, {x / 8, 2.4f + x / 3}, 1)->rb->gravityScale = 0;
        }
    }

    void TakeFamily(const std::string& family) {
        // Takes the cards in list order without asking whether they are on offer, so level and
        // prerequisites play no part.
        for (const auto& card : Skills().allSkillCards) {
            if (card->family == family) Skills().TakeCard(card);
        }
        game.StepFrames(2);
    }
};

TEST_P(FamilyTest, AllItsCardsTogetherShowOnTheRunningPlane) {
    const FamilyCase& family = GetParam();
    TakeFamily(family.family);
    SetUpTargets();
    game.Touch({0.5f, 0.15f});
    EXPECT_TRUE(game.TryStepUntil(family.seen, family.within));
    game.Release();
    // Nothing is checked after these two seconds. They let what is still in flight run on after
    // firing stops, so that a failure there belongs to this family.
    game.Step(2);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyTest, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<FamilyCase>& info) {
                             // GoogleTest allows no spaces in the name of a test, so "Buster
                             // Sword" becomes "BusterSword". The names must also stay distinct.
                             std::string name = info.param.family;
                             std::erase(name, ' ');
                             return name;
                         });

using CatalogueTest = SkillTest;

TEST_F(CatalogueTest, EveryFamilyIsOnCardsAndOpensAlongTheRoad) {
    EnterLevel();
    std::set<std::string> families;
    for (const auto& card : Skills().allSkillCards) families.insert(card->family);
    for (const FamilyCase& family : kFamilies) EXPECT_TRUE(families.contains(family.family)) << family.family;
    // Three more than the rows of kFamilies: Power, Bullet and DoubleShoot have no row there. A
    // new family changes this number.
    EXPECT_EQ(Count(families), 23);

    int openByTheBigBoss = 0;
    for (const auto& card : Skills().allSkillCards) {
        // Frost cards are left out even where their level is low enough, so the other families
        // have to reach the minimum of 42 alone.
        if (card->family != "frost" && card->neededLevel <= 7) ++openByTheBigBoss;
        EXPECT_TRUE(card->skillIcon) << card->name;
        EXPECT_FALSE(card->GetSkillName().empty()) << card->name;
        EXPECT_GT(card->skillPoint, 0) << card->name;
    }
    EXPECT_GE(openByTheBigBoss, 42);
}

// A card's icon is drawn to be read in a hexagon, not to fly about the field.
TEST_F(CatalogueTest, NoIconIsAlsoAPictureInTheField) {
    EnterLevel();
    std::set<std::string> icons;
    for (const auto& card : Skills().allSkillCards) icons.insert(card->skillIcon.Name());
    ObjectPooler& pools = *ObjectPooler::Instance();
    for (const std::string& tag : pools.Tags()) {
        // Spawned far to the side, away from the plane and the balls, and returned before the next
        // tag is tried.
        Ref<SceneObject> object = pools.SpawnFromPool(tag, {55, 0});
        // Inactive children count too, since a picture that is hidden at first can still show up
        // later in the field.
        for (const auto& picture : object->GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
            if (!picture->sprite) continue;
            EXPECT_FALSE(icons.contains(picture->sprite.Name())) << tag << " shows " << picture->sprite.Name();
        }
        pools.ReturnToPool(tag, *object);
    }
}

}  // namespace
