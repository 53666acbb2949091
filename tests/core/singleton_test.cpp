#include "core/singleton.h"

#include <gmock/gmock.h>

#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "drive/bot/bot.h"
#include "engine/engine.h"
#include "support/game_test.h"

class Radar : public Singleton<Radar> {};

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
