/*
 * Plays the game frame by frame through a Pilot and taps. PlayUntil repeats PlayFrame, which
 * either steers the plane or, when something is in the way, hands the frame to WaitOrTap.
 * ClearTheWay relies on WaitOrTap too, and they share `framesBlocked`, which decides when to tap
 * and when to give up with a DriverError.
 */
#include "drive/bot/bot.h"

#include "core/run/game_manager.h"
#include "drive/bot/panels.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"
#include "progression/road/play_button.h"

namespace {

constexpr int kFramesForEachTry = 18;
constexpr int kFramesUntilStuck = 90 * Driver::kFramesPerSecond;
constexpr int kFramesForEachPanelCheck = 10;
constexpr float kSettleTime = 0.6f;
constexpr int kTriesToStart = 10;

GameStatus Status() {
    return GameManager::Instance()->gameStatus;
}

}  // namespace

void Bot::Play(float seconds) {
    PlayUntil([] { return false; }, seconds);
}

bool Bot::PlayUntil(const std::function<bool()>& test, float maxSeconds) {
    game.Running();
    const std::int64_t lastFrame = Time::Frame() + RoundToInt(maxSeconds * Driver::kFramesPerSecond);
    bool cameTrue = test();
    // The test runs before the first frame and again after each one, ahead of the status check, so
    // a test that comes true on the run's last frame still returns true.
    for (; !cameTrue && Status() == GameStatus::GAME && Time::Frame() < lastFrame; cameTrue = test()) PlayFrame();
    if (pilot) pilot->LetGo();
    SetUntouchable(false);
    return cameTrue;
}

bool Bot::FinishRun() {
    Play(kLongestRun);
    if (Status() == GameStatus::GAME) throw DriverError("The run does not end");
    return Status() == GameStatus::SUCCESS;
}

void Bot::PlayFrame() {
    if (!plane) {
        plane = PlaneLocator::Instance()->playerPlaneTransform;
        pilot.emplace(game);
    }
    SetUntouchable(true);

    // While the way is clear, it is checked only on every tenth frame, or at once when time stands
    // still. After a block, each frame checks until the way is clear again.
    const bool worthALook = framesBlocked > 0 || Time::Scale() == 0 || Time::Frame() % kFramesForEachPanelCheck == 0;
    if (worthALook && IsSomethingInTheWay()) {
        pilot->LetGo();
        return WaitOrTap();
    }
    framesBlocked = 0;
    if (!plane->ActiveInHierarchy()) {
        pilot->LetGo();
    } else if (options.moves) {
        pilot->Fly(*plane);
    } else {
        pilot->Hover(*plane);
    }
    game.StepFrames();
}

void Bot::WaitOrTap() {
    if (++framesBlocked > kFramesUntilStuck) {
        framesBlocked = 0;
        throw DriverError("The bot is stuck. " + Screen::ListTappable());
    }
    // With 18 frames to a try, blocked frame 18 makes try 1 and frame 36 makes try 2.
    if (framesBlocked % kFramesForEachTry == 0) TryToGetPast(game, framesBlocked / kFramesForEachTry);
    game.StepFrames();
}

void Bot::SetUntouchable(bool untouchable) {
    if (options.invulnerable && plane) plane->Get<PlaneHealthController>()->skillSelectShield = untouchable;
}

// One pop-up often follows another after a moment, so the way counts as clear only once it has stayed so.
void Bot::ClearTheWay() {
    game.Running();
    framesBlocked = 0;
    // The count is not reset between pop-ups, so the blocked frames of a whole chain add up
    // towards the limit of 90 seconds.
    do {
        while (IsSomethingInTheWay()) WaitOrTap();
        game.Step(kSettleTime);
    } while (IsSomethingInTheWay());
    framesBlocked = 0;
}

bool Bot::Visit(std::string_view control) {
    ClearTheWay();
    if (!game.CanTap(control)) return false;
    game.Tap(control);
    game.Step(kSettleTime);
    return true;
}

void Bot::StartLevel() {
    for (int tries = 0; tries < kTriesToStart; ++tries) {
        if (Status() != GameStatus::GAME) ClearTheWay();
        if (Status() == GameStatus::GAME) return;
        Ref<PlayButton> play = Scenes::Find<PlayButton>();
        if (const auto point = play ? Screen::ExposedPoint(*play) : std::nullopt) {
            game.TapAt(*point);
        } else {
            Visit("Buttons/Fight");
        }
    }
    throw DriverError("The bot cannot start a level. " + Screen::ListTappable());
}

bool Bot::PlayLevel() {
    StartLevel();
    const bool won = FinishRun();
    // The result is taken before this, because passing the results can change the status that
    // FinishRun reads.
    ClearTheWay();
    return won;
}
