/*
 * Sets up one launch, runs its frames and takes it down again. Step keeps a fixed order: input and
 * network, physics, updates, tweens, layout, drawing, and last the destruction of objects, a scene
 * change and the save. The launch's flags and signals sit in PerLaunch, which lets the static
 * getters work without an Engine at hand.
 */
#include "engine/engine.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/world.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "engine/time/frame_clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"

namespace {

using Moment = RunningRoutine::Moment;

struct Launch {
    bool developer = false;
    bool quitting = false;
    Signal<> frameBegan;
    Signal<> quittingSignal;
};

void StepPhysics(World& world) {
    // The flag covers the fixed updates, the physics itself and the routines waiting for a physics
    // step.
    FrameClock::Current().inPhysicsStep = true;
    world.RunFixedUpdates();
    Physics::Step(Time::kFixedStep);
    RunningRoutine::ResumeAll(Moment::PhysicsStep);
    FrameClock::Current().inPhysicsStep = false;
}

}  // namespace

Engine::Engine(const EngineOptions& options) : saveFile(std::make_unique<SaveFile>(options.savePath)) {
    Clock::Replace(options.clock);
    Device::Replace(options.device);
    Http::SetTransport(options.http);
    // Reads the clock, so the replacement above has to come first.
    FrameClock::Current() = {.launchRealtime = Clock::Current().Realtime()};
    PerLaunch<Launch>().developer = options.developer;
    Random() = RandomGenerator(options.seed);
    // The inverted seed gives visuals a different sequence of their own, so their draws do not
    // shift those of Random.
    VisualRandom() = RandomGenerator(~options.seed);
}

Engine::~Engine() {
    World::Current().NotifyQuit();
    Quitting()();
    // Saved once before the objects are destroyed, and again below for what their destruction
    // changes.
    saveFile->Commit();
    PerLaunch<Launch>().quitting = true;
    World::Current().DestroyRoots(true);
    saveFile->Commit();

    // The network, device and clock go last, after the objects that could still use them.
    Http::SetTransport(nullptr);
    detail::RunShutdown();
    Device::Replace(nullptr);
    Clock::Replace(nullptr);
}

void Engine::Step(float realDelta, const Action& draw) {
    World& world = World::Current();
    FrameClock::Current().BeginFrame(realDelta);

    Input::BeginFrame();
    Http::Poll();
    FrameBegan()();
    UiSystem::DispatchInput();
    world.StartPending();

    // A contact may pause the game; the steps still owed then wait until it runs again.
    physicsDebt += Time::Delta();
    // The factor forgives rounding: a debt of 0.9995 steps still runs one and carries -0.0005
    // over. What is left below a step waits for the next frame.
    for (; physicsDebt >= Time::kFixedStep * 0.999f && Time::Scale() > 0; physicsDebt -= Time::kFixedStep) {
        StepPhysics(world);
    }

    // Done again so that whatever the physics left pending starts before the updates.
    world.StartPending();
    world.RunUpdates();
    RunningRoutine::ResumeAll(Moment::Update);
    Tweens::Advance(Time::Delta(), Time::UnscaledDelta());
    world.StartPending();
    world.RunLateUpdates();
    UiSystem::Layout();
    if (draw) Faults::Guard(typeid(Engine), draw);

    RunningRoutine::ResumeAll(Moment::EndOfFrame);
    // Comes after the drawing and the end-of-frame routines, so they still find the objects, and
    // before a new scene is loaded.
    world.FlushDestruction();
    world.LoadRequestedScene();
    saveFile->Commit();
}

void Engine::SetFocus(bool focused) {
    World::Current().NotifyFocus(focused);
}

void Engine::SetPaused(bool paused) {
    World::Current().NotifyPause(paused);
    // A paused app may be ended by the system without another frame, so the save is not left to
    // Step.
    saveFile->Commit();
}

bool Engine::IsDeveloper() {
    return PerLaunch<Launch>().developer;
}

bool Engine::IsQuitting() {
    return PerLaunch<Launch>().quitting;
}

Signal<>& Engine::FrameBegan() {
    return PerLaunch<Launch>().frameBegan;
}

Signal<>& Engine::Quitting() {
    return PerLaunch<Launch>().quittingSignal;
}
