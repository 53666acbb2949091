#include "bosses/boss.h"

#include <gmock/gmock.h>

#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/warning/boss_warning_ui.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/hulls.h"
#include "core/economy/currency_drop_manager.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "support/quiet_level_test.h"

namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

struct Diarist : Component {
    std::string name;
    std::shared_ptr<Diary> diary;

    void Note(const char* event) { diary->push_back(name + " " + event); }
};

struct Parallel : Diarist, IBossBehaviour {
    void Initiliaze() override { Note("starts"); }
    void Kill() override { Note("killed"); }
};

struct OneSecondMove : Diarist, ISequentialBossBehaviour {
    Routine Execute(Ref<Boss> /*owner*/) override {
        Note("starts");
        co_await Seconds(1);
    }
    void Kill() override { Note("killed"); }
};

struct BeamMove : Component, ISequentialBossBehaviour {
    std::shared_ptr<bool> beamOn = std::make_shared<bool>();

    Routine Execute(Ref<Boss> /*owner*/) override {
        while (true) {
            *beamOn = true;
            co_await NextFrame();
        }
    }
    void Kill() override { *beamOn = false; }
};

struct Guard : Component, IShieldable, IBossOnHitListener {
    bool up = true;
    float damageSeen = 0;

    bool ShieldActive() const override { return up; }
    void OnHit(float damage) override { damageSeen += damage; }
};

class BossTest : public QuietLevelTest {
protected:
    void SetUp() override { EnterLevel(); }

    // A boss that has not yet begun to fight.
    Ref<Boss> Place(std::function<void(BossBuilder&)> addMoves) {
        const Template recipe{"Sparring", [&](SceneObject& object) {
                                  BossBuilder boss(object);
                                  boss.Look(Hulls::Bat(), {});
                                  addMoves(boss);
                              }};
        Ref<Boss> boss = Instantiate(recipe, Vec3(1, 2.5f)).Get<Boss>();
        game.StepFrames();
        return boss;
    }

    void Name(Diarist& behaviour, std::string name) {
        behaviour.name = std::move(name);
        behaviour.diary = diary;
    }
    Diary Entries() { return std::exchange(*diary, {}); }

    template <class BallSpawner>
    Ref<Brekable> FirstBallOf() {
        Ref<Boss> boss = Place([](BossBuilder& builder) { builder.Always<BallSpawner>().multiplier = 10; });
        boss->BossInitiliaze();
        game.Step(1.9f);
        EXPECT_TRUE(Balls().empty());
        game.StepUntil([] { return !Balls().empty(); }, 0.2f);
        return Balls().at(0);
    }

    std::shared_ptr<Diary> diary = std::make_shared<Diary>();
};

TEST(BossHealth, IsFifteenToFiftySecondsOfFire) {
    EXPECT_EQ(BossHealth(200, 20), 300);
    EXPECT_EQ(BossHealth(200, 10), 200);
    EXPECT_EQ(BossHealth(200, 3), 150);
}

TEST_F(BossTest, TakesHitsOnlyOnceArrivedAndUnshielded) {
    Ref<Boss> boss = Place([](BossBuilder& builder) { builder.Always<Guard>().up = false; });
    const float full = boss->BaseHealth();
    Guard& guard = *boss->Get<Guard>();
    boss->Hit(1, {});
    boss->BossInitiliaze();
    boss->HitByPercent(1);
    guard.up = true;
    boss->Hit(1, {});
    EXPECT_EQ(boss->CurrentHealth(), full);

    guard.up = false;
    StatOfPlane(StatType::BOSSEXTRADAMAGE) = 2;
    EXPECT_FALSE(boss->Hit(full / 8, {}));
    EXPECT_FLOAT_EQ(guard.damageSeen, full / 4);
    EXPECT_FLOAT_EQ(Spawner().bossHealthSlider->Value(), 0.75f);
    boss->Heal(0.5f);
    EXPECT_EQ(boss->CurrentHealth(), full);
}

TEST_F(BossTest, DiesOnceAndPaysAfterTellingItsSpawner) {
    Ref<Boss> boss = Place([](BossBuilder&) {});
    std::vector<float> coinsAtDefeat;
    boss->OnBossDefeated.Add(&Spawner(),
                             [&] { coinsAtDefeat.push_back(CurrencyDropManager::Instance()->spawnedCoinCurrency); });
    boss->BossInitiliaze();

    EXPECT_TRUE(boss->Hit(boss->BaseHealth() - 0.0005f, {}));
    EXPECT_FALSE(boss->Hit(1, {}));
    EXPECT_THAT(coinsAtDefeat, ElementsAre(0));
    EXPECT_NEAR(CurrencyDropManager::Instance()->spawnedCoinCurrency, 9.5f, 4.5f);
    game.StepFrames();
    EXPECT_FALSE(boss);
    EXPECT_FALSE(Spawner().bossHealthSlider->Object().ActiveSelf());
}

TEST_F(BossTest, PlaysItsStepsInOrderWithTheirParallels) {
    Ref<Boss> boss = Place([&](BossBuilder& builder) {
        Name(builder.Always<Parallel>(), "always");
        Name(builder.Step<OneSecondMove>({.waitBefore = 1, .waitAfter = 1}), "first");
        Name(builder.DuringStep<Parallel>(), "side");
        Name(builder.Step<Parallel>(), "no move");
        Name(builder.Step<OneSecondMove>(), "second");
    });
    boss->BossInitiliaze();
    game.Step(0.5f);
    const Diary bySecond[] = {{"always starts"},
                              {"side starts", "first starts"},
                              {"side killed"},
                              {"second starts"},
                              {},
                              {"side starts", "first starts"}};
    for (const Diary& expected : bySecond) {
        EXPECT_EQ(Entries(), expected);
        game.Step(1);
    }

    Entries();
    boss->Hit(1e9f, {});
    EXPECT_THAT(Entries(),
                ElementsAre("first killed", "second killed", "always killed", "side killed", "no move killed"));
}

TEST_F(BossTest, ItsDeathStopsTheRunningMoveAtOnce) {
    Ref<Boss> boss = Place([](BossBuilder& builder) { builder.Step<BeamMove>(); });
    const std::shared_ptr<bool> beamOn = boss->Get<BeamMove>()->beamOn;
    boss->BossInitiliaze();
    game.StepFrames(3);
    ASSERT_TRUE(*beamOn);

    boss->Hit(1e9f, {});
    game.StepFrames(3);
    EXPECT_FALSE(*beamOn);
}

TEST_F(BossTest, ThePlainSpawnerTossesBallsOfTheLevelsHealth) {
    Ref<Brekable> ball = FirstBallOf<BossMiniBrekableSpawner>();
    EXPECT_NEAR(ball->baseHealth / Spawner().baseHealth, 10, 2.5f);
    EXPECT_EQ(glm::abs(ball->rb->velocity), Vec2(2, 2));
    EXPECT_TRUE(ball->velocityLock);
}

TEST_F(BossTest, RainFallsFreelyFromTheTopEdge) {
    Ref<Brekable> ball = FirstBallOf<BossRainDrop>();
    EXPECT_EQ(ball->Position().Flat(), Vec2(1, 5));
    EXPECT_EQ(ball->rb->velocity, Vec2(0, -5));
    EXPECT_FALSE(ball->velocityLock);
}

TEST_F(BossTest, AimedBallsFlyAtThePlane) {
    Ref<Brekable> ball = FirstBallOf<BossTowardsMiniBulletSpawner>();
    const Vec3 toPlane = PlaneLocator::Instance()->playerPlaneTransform->Position() - ball->Position();
    EXPECT_LT(AngleBetween(ball->rb->velocity, toPlane), 0.1f);
    EXPECT_NEAR(Length(ball->rb->velocity), 5, 1e-3);
}

TEST_F(BossTest, TheWarningReusesItsSlidesAndLeavesNoneBehind) {
    BossWarningUI& warning = *Spawner().bossIncomingWarningTransform;
    warning.Object().SetActive(true);
    for (int round = 0; round < 2; ++round) {
        warning.StartAnimation();
        game.Step(2);
        EXPECT_GT(warning.slideParent->GetAllInChildren<Image>().size(), 5u);
        warning.EndAnimation();
        game.Step(0.2f);
        EXPECT_TRUE(warning.slideParent->GetAllInChildren<Image>().empty());
        EXPECT_EQ(warning.slideParent->ChildCount(), warning.poolSize);
    }
}

TEST_F(BossTest, ThePlanesFireHurtsEveryBossOfTheCatalogue) {
    game.Touch({0.5f, 0.3f});
    game.StepFrames(2);
    game.Touch({0.5f, 0.05f});  // the plane well below the lowest shield
    for (const Template& recipe : AllBosses()) {
        ASSERT_TRUE(Spawner().CallBossNow(recipe));
        Ref<Boss> boss = Spawner().currentBoss;
        EXPECT_TRUE(game.TryStepUntil([&] { return boss->CurrentHealth() < boss->BaseHealth() * 0.8f; }, 90))
            << recipe.name;
    }
}

}  // namespace
