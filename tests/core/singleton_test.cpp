#include "core/singleton.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "drive/bot/bot.h"
#include "engine/engine.h"
#include "support/game_test.h"

class Radar : public Singleton<Radar> {};

// Many threads ask for it at once.
class Census : public Singleton<Census> {};

// Made blank, it asks for itself as it wakes, and for the Beacon, which asks for it in turn.
class Beacon;
class Relay : public Singleton<Relay> {
public:
    Ref<Relay> itself;
    Ref<Beacon> beacon;

private:
    void OnCreated() override;
};

class Beacon : public Singleton<Beacon> {
public:
    Ref<Relay> relay;

private:
    void OnCreated() override { relay = Relay::Instance(); }
};

void Relay::OnCreated() {
    itself = Instance();
    beacon = Beacon::Instance();
}

namespace {

std::vector<std::string> BlankSingletons() {
    std::vector<std::string> names;
    for (const SceneObject* root : Scenes::Roots()) {
        if (root->name.starts_with("(singleton) ")) names.push_back(root->name);
    }
    return names;
}

TEST(Singleton, FindsTheActiveOneOfTheSceneOrMakesABlankOne) {
    Engine engine;
    Scenes::Register("Scene", [] {
        SceneObject::Create("Asleep").Add<Radar>().Object().SetActive(false);
        SceneObject::Create("Awake").Add<Radar>();
    });
    Scenes::Load(0);
    engine.Step(0);
    EXPECT_EQ(Radar::Instance()->Object().name, "Awake");

    Scenes::Register("Bare", [] {});
    Scenes::Load(1);
    engine.Step(0);
    Ref<Radar> made = Radar::Instance();
    EXPECT_EQ(made->Object().name, "(singleton) Radar");
    EXPECT_EQ(Radar::Instance(), made);
    EXPECT_EQ(Faults::Count(), 0);
}

// Its lock is T's own and may be taken again on the same thread: a manager that asks for itself or for one that asks
// back while it is being made gets what is being made, and no second one.
TEST(Singleton, AManagerBeingMadeMayAskForItselfAndForOthersThatAskForIt) {
    Engine engine;
    Scenes::Register("Bare", [] {});
    Scenes::Load(0);
    engine.Step(0);
    const Ref<Relay> relay = Relay::Instance();
    EXPECT_EQ(relay->itself, relay);
    EXPECT_EQ(relay->beacon, Beacon::Instance());
    EXPECT_EQ(Beacon::Instance()->relay, relay);
    EXPECT_THAT(BlankSingletons(), testing::UnorderedElementsAre("(singleton) Relay", "(singleton) Beacon"));
}

// Whoever asks first makes it, and everyone else waits for that one: in each new scene, however many ask at once.
TEST(Singleton, CallersOnManyThreadsAtOnceShareTheOneThatIsMade) {
    Engine engine;
    Scenes::Register("Bare", [] {});
    constexpr int kCallers = 8;
    for (int scene = 0; scene < 200; ++scene) {
        SCOPED_TRACE(scene);
        Scenes::Load(0);
        engine.Step(0);
        std::vector<Ref<Census>> answers(kCallers);
        {
            std::latch ready(kCallers);
            std::vector<std::jthread> callers;
            for (int caller = 0; caller < kCallers; ++caller) {
                callers.emplace_back([&, caller] {
                    ready.arrive_and_wait();
                    answers[caller] = Census::Instance();
                });
            }
        }
        ASSERT_THAT(BlankSingletons(), testing::ElementsAre("(singleton) Census"));
        for (const Ref<Census>& answer : answers) ASSERT_EQ(answer, Census::Instance());
    }
}

// Every manager that the game asks for must be authored on an active object, or it would get a blank one.
TEST(Singleton, TheGameAuthorsEveryManagerItUses) {
    Driver game;
    game.Set("FirstChapterAutoEntry", 1);
    game.LaunchToSplash();
    game.StepFrames(2);
    EXPECT_THAT(BlankSingletons(), testing::IsEmpty());

    game.StepUntil([] { return Scenes::ActiveName() == "Main"; });
    game.Step(0.5f);
    for (const char* page : {"Buttons/Shop", "Buttons/Upgrade", "Buttons/SkillTree", "Buttons/Fight"}) {
        game.Tap(page);
        game.Step(0.3f);
    }
    Bot bot(game, {.invulnerable = true});
    bot.StartLevel();
    bot.Play(5);
    GameManager::Instance()->Success();
    game.Step(2);
    bot.ClearTheWay();
    EXPECT_THAT(BlankSingletons(), testing::IsEmpty());
    EXPECT_THAT(game.FaultLines(), testing::IsEmpty());
}

}  // namespace
