#pragma once

#include "breakables/balls/brekable.h"
#include "breakables/spawning/brekable_spawner.h"
#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/plane_level_controller.h"
#include "support/game_test.h"

// A campaign level before the first touch: nothing spawns by itself, no hit is critical, and the plane is untouchable.
class QuietLevelTest : public GameTest {
protected:
    void EnterLevel(int levelIndex = 0) {
        game.Set("LevelIndex", levelIndex);
        game.Set("FirstChapterAutoEntry", 1);
        game.Launch();
        PlayQuietly();
    }

    // From the menu that is up, as after a reload of the scene.
    void PlayQuietly() {
        UIManager::Instance()->PressedPlayButton();
        game.StepFrames(2);
        StatOfPlane(StatType::CRITICALCHANCE) = 0;
        PlaneLevelController::Instance()->upgradeCurve = {{1, 1e9f}};  // no kill earns an offer
        PlaneLocator::Instance()->playerPlaneTransform->GetInChildren<PlaneColliderController>()->DisableContacts();
    }

    static float& StatOfPlane(StatType type) { return PlaneLocator::Instance()->playerStatController->BaseValue(type); }
    static BrekableSpawner& Spawner() { return *BrekableSpawner::Instance(); }

    // The balls in play, from left to right.
    static std::vector<Ref<Brekable>> Balls() {
        std::vector<Ref<Brekable>> balls = Scenes::FindAll<Brekable>();
        std::erase_if(balls, [](const Ref<Brekable>& ball) { return ball->currentHealth <= 0; });
        std::ranges::stable_sort(balls, {}, [](const Ref<Brekable>& ball) { return ball->Position().x; });
        return balls;
    }
};
