/*
 * Drives a whole engine frame by frame and checks in which order it calls components, handlers and
 * routines. The components and routines here write what happens to them into one shared list,
 * which the tests compare with the expected order and then empty. Loads, destruction and removal
 * are only asked for by a call and happen during a later step, so many tests look both before and
 * after one. The routines take their parameters by value, because a coroutine outlives the call
 * that started it.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// Not a component, so tests can search for components through a plain interface. Reading 7 through
// it shows that the pointer leads to the right part of the object.
struct Marker {
    virtual ~Marker() = default;
    int mark = 7;
};

class Probe : public Component, public Marker {
public:
    bool notesUpdates = false;
    // Named in the destruction note, which shows whether the neighbour could still be reached at
    // that moment.
    Ref<Probe> neighbour;

    void Note(const std::string& what) { calls.push_back(Object().name + " " + what); }
    void Ping() { Note("ping"); }

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note(neighbour ? "destroyed beside " + neighbour->Object().name : "destroyed"); }
    // The callback is due before the engine reports that it is quitting; the other text would give
    // away a wrong order.
    void OnApplicationQuit() override { Note(Engine::IsQuitting() ? "quit too late" : "quit"); }
    void Update() override {
        if (notesUpdates) Note("update");
    }
};

// Writes down each part of a frame that reaches it.
class FramePart : public Component {
private:
    static void Note(std::string what) { calls.push_back(std::move(what)); }

    void OnStarted() override { Note("started"); }
    void FixedUpdate() override { Note("fixed update"); }
    void OnTriggerEnter(Collider&) override { Note("contact"); }
    void Update() override { Note(Time::Delta() > 0 ? "update" : "paused update"); }
    void LateUpdate() override { Note("late update"); }
    void OnDestroyed() override { Note("destroyed"); }
};

// Leaves the late updates after each one, until it is woken.
class Sleeper : public Component {
public:
    void Wake() { ResumeLateUpdates(); }

private:
    void LateUpdate() override {
        calls.push_back("late update");
        PauseLateUpdates();
    }
};

class SceneTest : public testing::Test {
protected:
    // The engine is destroyed with its fixture, after the test's body, and its components still
    // write then. Their notes must not reach the next test.
    void SetUp() override { calls.clear(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(Time::kFixedStep);
    }
    // Runs a frame so that the creation and the start are over, then drops all notes so far,
    // including those of other objects.
    Probe& StartedProbe(std::string name) {
        Probe& probe = SceneObject::Create(std::move(name)).Add<Probe>();
        Step();
        calls.clear();
        return probe;
    }

    // Optional, so that a test can shut the engine down early and read what was called.
    std::optional<Engine> engine{std::in_place};
};

TEST_F(SceneTest, ASceneIsBuiltWholeThenCreatedThenStarted) {
    Scenes::Register("First", [] {
        SceneObject::Create("a").Add<Probe>().notesUpdates = true;
        SceneObject& hidden = SceneObject::Create("hidden");
        hidden.Add<Probe>();
        hidden.SetActive(false);
        SceneObject::Create("b").Add<Probe>();
        // A search already finds components while the scene is being built, though none of them
        // has been told yet that it was created.
        calls.push_back(Scenes::Find<Probe>() ? "built" : "not found");
    });
    Scenes::Load(0);
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("built", "a created", "a enabled", "b created", "b enabled", "a started",
                                         "b started", "a update"));

    // The inactive object comes second, in the order of creation. Its creation was put off until
    // now, and it happens inside this call without waiting for a frame.
    Scenes::FindAll<Probe>(Include::Inactive).at(1)->Object().SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden created", "hidden enabled"));
}

TEST_F(SceneTest, ALoadDestroysThenNotifiesThenBuildsAndKeepsTheTimeScale) {
    Scenes::Register("Only", [] { SceneObject::Create("a").Add<Probe>(); });
    Scenes::Load(0);
    Probe& keeper = StartedProbe("keeper");
    keeper.Object().KeepAcrossScenes();
    Scenes::Unloaded().Add(&keeper, [](const std::string& name) { calls.push_back("unloaded " + name); });
    Step();
    calls.clear();

    Time::SetScale(0);
    Scenes::Reload();
    // The reload is only noted down here; the old scene stands until the next step.
    EXPECT_THAT(calls, IsEmpty());
    Step(2);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a disabled", "a destroyed", "unloaded Only", "a created", "a enabled", "a started"));
    EXPECT_EQ(Time::Scale(), 0);
    // The keeper and the new "a".
    EXPECT_EQ(Scenes::ObjectCount(), 2);
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndFreesNothingBeforeAllCallbacksRan) {
    Ref<Probe> first = StartedProbe("first");
    Ref<Probe> second = StartedProbe("second");
    Ref<Marker> asInterface = first->Get<Marker>();
    // The second object goes after the first, and its callback must still find the first one
    // there.
    second->neighbour = first;
    first->Object().Destroy();
    second->Object().Destroy();
    EXPECT_EQ(asInterface->mark, 7);

    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first disabled", "first destroyed", "second disabled", "second destroyed beside first"));
    // New objects may take the freed places, and the old refs must not mistake them for their
    // targets.
    StartedProbe("reuses the slots");
    EXPECT_FALSE(first);
    EXPECT_FALSE(asInterface);
    EXPECT_THROW(first->Ping(), std::logic_error);
}

// The interface comes first here, so the engine's part of it lies elsewhere than in a Probe.
class MarkedFirst : public Marker, public Component {};

TEST_F(SceneTest, RefsThroughAnInterfaceFollowTheirOwnTargetsWhateverTheirClass) {
    Probe& probe = StartedProbe("probe");
    SceneObject& other = SceneObject::Create("other");
    other.Add<MarkedFirst>().mark = 8;
    const std::vector<Ref<Marker>> refs = {probe.Get<Marker>(), other.Get<Marker>(), probe.Get<Marker>(),
                                           other.Get<Marker>()};
    // Only one of the two targets goes, so refs to the other must keep working while these go
    // empty.
    other.Destroy();
    Step();
    StartedProbe("reuses the slots");
    EXPECT_TRUE(refs[0] && refs[2]);
    EXPECT_FALSE(refs[1] || refs[3]);
    EXPECT_EQ(refs[2]->mark, 7);
}

TEST_F(SceneTest, QuitReachesEveryoneBeforeAnythingGoes) {
    StartedProbe("a");
    StartedProbe("b");
    engine.reset();
    EXPECT_THAT(calls, ElementsAre("a quit", "b quit", "a disabled", "a destroyed", "b disabled", "b destroyed"));
}

TEST_F(SceneTest, ComponentsAreAddedByClassNameAndRemoved) {
    SceneObject& object = SceneObject::Create("a");
    const ComponentType type = ComponentType::Named(ComponentType::Of<Probe>().Name());
    Component& first = object.Add(type);
    Ref<Component> second = object.Add(type);
    EXPECT_TRUE(IsOfClass(first, "Component"));
    first.Remove();
    // A removed component is still listed until the frame ends.
    EXPECT_EQ(object.GetAll<Marker>().size(), 2u);
    Step();
    EXPECT_THAT(object.GetAll<Component>(), ElementsAre(second));
}

// A search remembers its last answer, so it must see every change to the list that it searched: an addition, a move,
// a removal at the frame's end, and a new object that may stand where a destroyed one stood.
TEST_F(SceneTest, ASearchSeesEveryChangeToTheComponents) {
    SceneObject& object = SceneObject::Create("a");
    SceneObject& other = SceneObject::Create("b");
    EXPECT_FALSE(object.Has<Marker>());
    MarkedFirst& first = object.Add<MarkedFirst>();
    EXPECT_EQ(object.Get<Marker>().Get(), &first);
    // The answer remembered for the first object must not be given for this one.
    EXPECT_FALSE(other.Has<Marker>());
    Probe& second = object.Add<Probe>();
    EXPECT_EQ(object.Get<Marker>().Get(), &first);
    object.MoveToEnd(first);
    EXPECT_EQ(object.Get<Marker>().Get(), &second);
    second.Remove();
    EXPECT_EQ(object.Get<Marker>().Get(), &second);
    Step();
    EXPECT_EQ(object.Get<Marker>().Get(), &first);
    object.Destroy();
    Step();
    EXPECT_FALSE(SceneObject::Create("c").Has<Marker>());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPosition({1, 2});
    parent.SetAngle(90);
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({3, 2});
    child.SetParent(parent);

    // The child is 2 to the right of its parent. Turned back by 90 degrees that is (0, -2), and
    // halved by the parent's scale it is (0, -1).
    EXPECT_LT(Distance(child.LocalPosition(), {0, -1}), 1e-5f);
    EXPECT_NEAR(child.Angle(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(child.WorldScale().x, 1);
    parent.Move({1, 0});
    EXPECT_LT(Distance(child.Position(), {4, 2}), 1e-5f);
}

TEST_F(SceneTest, HandlersSurviveFaultsSelfRemovalAndDeadOwners) {
    Probe& a = StartedProbe("a");
    Probe& b = StartedProbe("b");
    Signal<> signal;
    // Calling through an empty ref throws. That is counted as a fault, and the handlers after it
    // still run.
    signal.Add(&a, [] { Ref<Probe>()->Ping(); });
    signal.Add(&a, &Probe::Ping);
    // Removes the handler that comes next while the signal is being sent. That handler still gets
    // this call, but not the following one.
    signal.Add(&b, [&] { signal.Remove(&b, &Probe::Ping); });
    signal.Add(&b, &Probe::Ping);

    signal();
    EXPECT_THAT(TakeCalls(), ElementsAre("a ping", "b ping"));
    EXPECT_EQ(Faults::Count(), 1);

    a.Object().Destroy();
    Step();
    calls.clear();
    // Both handlers of "a" fell away with their owner, so the faulty one adds no second fault.
    signal();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Faults::Count(), 1);
}

// Notes through the ref after the wait, so an empty or dead ref throws inside the routine.
Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string what) {
    co_await wait;
    probe->Note(what);
}

Routine Nested(Ref<Probe> probe) {
    probe->Note("begins");
    co_await NoteAfter(probe, Seconds(0.5f), "inner");
    co_await Tweens::MoveX(probe->Object(), 1, 0.1f);
    // The tween has to have set its exact end value by the time the routine goes on.
    probe->Note(probe->Position().x == 1 ? "arrived" : "early");
}

TEST_F(SceneTest, RoutinesRunAtOnceAndWaitOnTheirOwnClocks) {
    Probe& probe = StartedProbe("a");
    RoutineHandle nested = probe.Start(Nested(probe));
    EXPECT_THAT(TakeCalls(), ElementsAre("a begins"));

    Time::SetScale(0);
    // With the time scale at 0, waits in real time and in frames go on, while the half second of
    // the nested routine stands still.
    probe.Start(NoteAfter(probe, Realtime(1), "realtime"));
    probe.Start(NoteAfter(probe, Frames(2), "frames"));
    Step(60);
    EXPECT_THAT(TakeCalls(), ElementsAre("a frames", "a realtime"));

    Time::SetScale(1);
    // Half a second is 30 frames, so 29 are not enough. The 10 after them hold the last of the
    // wait and the 6 frames of the tween.
    Step(29);
    EXPECT_THAT(calls, IsEmpty());
    Step(10);
    EXPECT_THAT(TakeCalls(), ElementsAre("a inner", "a arrived"));
    EXPECT_FALSE(nested);
}

Routine StopsAfter(Ref<Probe> probe, Wait wait, std::shared_ptr<RoutineHandle> victim) {
    co_await wait;
    victim->Stop();
    probe->Note("stops");
}

TEST_F(SceneTest, RoutinesDueInOneFrameResumeInTheOrderInWhichTheyStarted) {
    Probe& probe = StartedProbe("a");
    probe.Start(NoteAfter(probe, Seconds(0.05f), "first"));
    probe.Start(NoteAfter(probe, Frames(3), "second"));
    probe.Start(NoteAfter(probe, Seconds(0.04f), "third"));  // ends sooner, in the same frame
    // Shared, because the routine that stops the victim has to start before the victim's handle
    // exists.
    auto victim = std::make_shared<RoutineHandle>();
    probe.Start(StopsAfter(probe, Realtime(0.05f), victim));
    *victim = probe.Start(NoteAfter(probe, Seconds(0.05f), "stopped before its turn"));
    probe.Start(NoteAfter(probe, Seconds(0.06f), "fourth"));
    // With frames of 1/60 s, the waits of 0.05 and 0.04 s both end in the third frame, at 3 and
    // 2.4 frames, and 0.06 s ends in the fourth, at 3.6.
    Step(2);
    EXPECT_THAT(calls, IsEmpty());
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a first", "a second", "a third", "a stops"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a fourth"));
    EXPECT_FALSE(*victim);
}

Routine Notes(Wait wait, std::string what) {
    co_await wait;
    calls.push_back(what);
}

TEST_F(SceneTest, AFrameRunsItsPartsInOrder) {
    constexpr Layer kA{1}, kB{2};
    Physics::SetContact(kA, kB);
    SceneObject& object = SceneObject::Create("a");
    object.SetLayer(kA);
    object.Add<CircleCollider>().isTrigger = true;
    FramePart& part = object.Add<FramePart>();
    SceneObject::Create("b").Add<CircleCollider>().Object().SetLayer(kB);
    // The routines and the tween are started in another order than the one in which the frame runs
    // them, so the list shows the frame's order and not theirs.
    part.Start(Notes(NextFrame(), "routine"));
    part.Start(Notes(EndOfFrame(), "end of frame"));
    part.After(0, [] { calls.push_back("tween"); });

    // The function runs where the frame is drawn. The object destroyed there still gets its end of
    // frame.
    engine->Step(Time::kFixedStep, [&] {
        calls.push_back("draw");
        object.Destroy();
    });
    EXPECT_THAT(TakeCalls(), ElementsAre("started", "fixed update", "contact", "update", "routine", "tween",
                                         "late update", "draw", "end of frame", "destroyed"));
}

TEST_F(SceneTest, AComponentMayLeaveTheLateUpdatesUntilItIsWokenOrEnabled) {
    SceneObject& object = SceneObject::Create("a");
    Sleeper& sleeper = object.Add<Sleeper>();
    sleeper.Wake();  // not started yet: it is listed when it starts
    Step(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("late update"));

    // Waking twice must not list the component twice, which would give two late updates in one
    // frame.
    sleeper.Wake();
    sleeper.Wake();
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("late update"));

    object.SetActive(false);
    // Waking has no effect while the object is inactive; enabling it is what brings the late
    // update back.
    sleeper.Wake();
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    object.SetActive(true);
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("late update"));
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyPhysicsStandsStill) {
    Time::SetScale(0);
    SceneObject::Create("a").Add<FramePart>().Start(Notes(Frames(2), "waited two frames"));
    Step(2);
    // No fixed update appears, while the wait still counts paused frames and ends in the second
    // one.
    EXPECT_THAT(TakeCalls(), ElementsAre("started", "paused update", "late update", "paused update",
                                         "waited two frames", "late update"));
}

Routine EndsItself(Ref<Probe> probe, std::function<void(Probe&)> end, std::shared_ptr<int> local) {
    co_await NextFrame();
    end(*probe);
    // Ending the owner does not cut the routine off at once: it runs on to its next wait and is
    // not resumed after that. The count therefore stops at 1.
    ++*local;
    co_await NextFrame();
    ++*local;
}

TEST_F(SceneTest, ARoutineMayEndItsOwnerFromInside) {
    const std::function<void(Probe&)> endings[] = {
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) { probe.Remove(); },
        [](Probe& probe) { probe.Object().Destroy(); },
        [](Probe& probe) {
            // Being inactive for a moment is enough to end the routines, even though the object is
            // active again before the frame goes on.
            probe.Object().SetActive(false);
            probe.Object().SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        Probe& probe = StartedProbe("a");
        auto steps = std::make_shared<int>(0);
        probe.Start(EndsItself(probe, ending, steps));
        Step(3);
        EXPECT_EQ(*steps, 1);
        // The routine holds a copy of the pointer in its frame, so a count of 1 shows that the
        // frame is gone.
        EXPECT_EQ(steps.use_count(), 1) << "the routine's frame was not freed";
    }
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnRoutine) {
    Probe& probe = StartedProbe("a");
    // The ref is empty, so the routine throws when it resumes.
    RoutineHandle faulty = probe.Start(NoteAfter({}, NextFrame(), "never"));
    probe.Start(NoteAfter(probe, Frames(2), "carries on"));
    Step(2);
    EXPECT_FALSE(faulty);
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_THAT(calls, ElementsAre("a carries on"));
}

}  // namespace
