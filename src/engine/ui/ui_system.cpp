/*
 * Finds what lies under the finger and turns raw input into presses, drags, taps and wheel turns.
 * HitTest walks the canvases front to back, and TargetsAt takes the topmost hit and climbs its
 * parents for targets. DispatchInput keeps one Gesture from press to release: its targets are
 * gathered at the press and serve as candidates until a drag begins. Callbacks go through Tell,
 * which skips targets that no longer exist, since an earlier callback may have destroyed them.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/input.h"
#include "engine/render/flat_pose.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_context.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kDragThreshold = 24;                                             // canvas units
constexpr float kSmallestVisibleScale = Canvas::kWorldUnitsPerCanvasUnit / 100;  // in the world

using Targets = std::vector<Ref<PointerTarget>>;

// The finger, from its press to its release.
struct Gesture {
    Vec2 start;
    Targets targets;  // under the press, nearest first
    Ref<PointerTarget> pressed;
    Ref<PointerTarget> dragged;
};

PointerTarget* TargetOn(const SceneObject& object) {
    PointerTarget* target = LiveOn<PointerTarget>(object);
    return target && target->TakesTaps() ? target : nullptr;
}

bool IsHit(const SceneObject& object, Vec2 point) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    if (!rect) return false;
    // A live mask decides alone, whatever image or target shares its object.
    if (const CutOutMask* mask = LiveOn<CutOutMask>(object)) return mask->Covers(point);
    const Image* image = LiveOn<Image>(object);
    return (TargetOn(object) || (image && image->blocksTaps)) && rect->Contains(point);
}

void CollectHits(SceneObject& object, const CanvasContext& context, Vec2 point, std::vector<Ref<SceneObject>>& hits) {
    if (!context.blocksTaps || (context.clip && !context.clip->Contains(point))) return;
    const std::vector<SceneObject*>& children = object.Children();
    // Later siblings and children lie on top, so children are visited in reverse and before the
    // object itself; this gives the topmost-first order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (BelongsToParentCanvas(**child)) CollectHits(**child, context.Entering(**child), point, hits);
    }
    if (IsHit(object, point)) hits.emplace_back(object);
}

// The targets on and above the topmost hit.
Targets TargetsAt(Vec2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = UiSystem::HitTest(screenPoint);
    Targets targets;
    // The climb starts from the front hit alone. An image on a button leads to the button, while a
    // blocking image with no target above it yields nothing, even if a button lies behind it.
    for (Ref<SceneObject> object = hits.empty() ? nullptr : hits.front(); object; object = object->Parent()) {
        if (PointerTarget* target = TargetOn(*object)) targets.emplace_back(target);
    }
    return targets;
}

bool IsUsable(const Ref<PointerTarget>& target) {
    return target && target->IsUsable();
}

// Calls a method of a target that still exists, and returns its answer if it has one.
template <class Method, class... Args>
bool Tell(const Ref<PointerTarget>& target, Method method, Args... args) {
    if (!target) return false;
    // Through a reference, typeid names the target's actual class rather than PointerTarget.
    PointerTarget& receiver = *target;
    bool answer = false;
    Faults::Guard(typeid(receiver), [&] {
        if constexpr (std::is_void_v<decltype((receiver.*method)(args...))>) {
            (receiver.*method)(args...);
        } else {
            answer = (receiver.*method)(args...);
        }
    });
    return answer;
}

Vec2 Finger() {
    return Input::WorldPosition().Flat();
}

void Press(Gesture& gesture) {
    gesture = {.start = Input::ScreenPosition(), .targets = TargetsAt(Input::ScreenPosition())};
    bool caught = false;
    // Unlike ||, |= does not short-circuit, so the targets further up hear of the touch even after
    // one has caught it.
    for (const Ref<PointerTarget>& target : gesture.targets) caught |= Tell(target, &PointerTarget::OnTouchWithin);
    // A caught touch gives no press and so no tap, but the targets stay in the gesture and a drag
    // can still begin. An unusable nearest target does not pass the press on to its parents.
    if (caught || gesture.targets.empty() || !IsUsable(gesture.targets.front())) return;
    gesture.pressed = gesture.targets.front();
    Tell(gesture.pressed, &PointerTarget::OnPress, Finger());
}

void BeginDrag(Gesture& gesture) {
    const Vec2 travel = Input::ScreenPosition() - gesture.start;
    // A travel of (18, 24) has length 30 and passes. Returning here also keeps a zero travel from
    // being normalized below.
    if (glm::length(travel) < kDragThreshold) return;
    const auto taker = std::ranges::find_if(gesture.targets, [&](const Ref<PointerTarget>& target) {
        return Tell(target, &PointerTarget::WantsDrag, glm::normalize(travel)) && IsUsable(target);
    });
    if (taker == gesture.targets.end()) return;

    // Copied before the clear, which invalidates taker. With the list empty, Move no longer calls
    // BeginDrag, so a gesture starts one drag at most.
    gesture.dragged = *taker;
    gesture.targets.clear();
    // The press is given up here, so Release finds nothing to tap after a drag.
    Tell(std::exchange(gesture.pressed, nullptr), &PointerTarget::OnRelease);
    // From the edge of the dead zone: the content neither jumps nor loses a quick first move.
    const Vec2 from = gesture.start + glm::normalize(travel) * kDragThreshold;
    // For a travel of (30, 0) the drag begins at start + (24, 0), and the OnDrag that Move sends
    // next covers the remaining 6.
    Tell(gesture.dragged, &PointerTarget::OnDragBegin, Input::ScreenToWorld(from).Flat());
}

void Move(Gesture& gesture) {
    if (!gesture.targets.empty()) BeginDrag(gesture);
    if (IsUsable(gesture.dragged)) {
        Tell(gesture.dragged, &PointerTarget::OnDrag, Finger());
    } else {
        // A target that became unusable in mid-drag is told once that it is over; clearing it
        // keeps Release from telling it again.
        Tell(std::exchange(gesture.dragged, nullptr), &PointerTarget::OnDragEnd);
    }
}

void Release(const Gesture& gesture) {
    // Decided before the callbacks below, which may move, hide or disable what is under the
    // finger.
    const bool tapped = IsUsable(gesture.pressed) && UiSystem::TargetAt(Input::ScreenPosition()) == gesture.pressed;
    Tell(gesture.dragged, &PointerTarget::OnDragEnd);
    Tell(gesture.pressed, &PointerTarget::OnRelease);
    if (tapped) Tell(gesture.pressed, &PointerTarget::OnTap);
}

void TurnWheel(float notches) {
    for (const Ref<PointerTarget>& target : TargetsAt(Input::ScreenPosition())) {
        // A target that answers false lets the turn go on to the next one up.
        if (IsUsable(target) && Tell(target, &PointerTarget::OnWheel, notches)) return;
    }
}

bool IsUnderDisabledCanvas(const SceneObject& object) {
    bool underCanvas = false;
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        // One live canvas at or above the object is enough. An object with no canvas above it
        // belongs to the world and is not ruled out either.
        if (LiveOn<Canvas>(*above)) return false;
        underCanvas |= above->Has<Canvas>();
    }
    return underCanvas;
}

}  // namespace

namespace UiSystem {

std::vector<Ref<SceneObject>> HitTest(Vec2 screenPoint) {
    const Vec2 point = Input::ScreenToWorld(screenPoint).Flat();
    std::vector<Ref<SceneObject>> hits;
    if (!Bounds{{}, kScreenSize}.Contains(screenPoint)) return hits;
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        CollectHits(canvas->Object(), CanvasContext::At(canvas->Object()), point, hits);
    }
    return hits;
}

bool IsPointerOverUi() {
    return !HitTest(Input::ScreenPosition()).empty();
}

Ref<PointerTarget> TargetAt(Vec2 screenPoint) {
    const Targets targets = TargetsAt(screenPoint);
    return targets.empty() ? nullptr : targets.front();
}

bool IsVisible(const SceneObject& object) {
    if (!object.ActiveInHierarchy() || IsUnderDisabledCanvas(object)) return false;
    const FlatPose pose(object);
    // The shorter axis counts: an object squashed flat in one direction cannot be seen.
    if (std::min(glm::length(pose.right), glm::length(pose.up)) < kSmallestVisibleScale) return false;
    const CanvasContext context = CanvasContext::At(object);
    if (context.IsFadedOut()) return false;

    const Ref<UiRect> rect = object.Get<UiRect>();
    const Bounds local = rect ? rect->LocalBounds() : Bounds();
    // Extents of at least 0.5 give an object without a rectangle, or with an empty one, a 1 by 1
    // box, so that HasArea can succeed.
    const Bounds bounds = pose.Enclose(Bounds::Around(local.Center(), glm::max(local.Extents(), 0.5f)));
    const Bounds screen{Input::ScreenToWorld({}).Flat(), Input::ScreenToWorld(kScreenSize).Flat()};
    const Bounds onScreen = Intersection(bounds, screen);
    return HasArea(onScreen) && !context.ClipsAway(onScreen);
}

void DispatchInput() {
    Gesture& gesture = PerLaunch<Gesture>();
    if (Input::Pressed()) {
        Press(gesture);
    } else if (Input::Held() || Input::Released()) {
        // This also runs in the frame of the release, so the last stretch of movement reaches the
        // drag before it ends.
        Move(gesture);
    }
    // The stored gesture is emptied before Release calls anyone, so those callbacks run with no
    // gesture left in progress.
    if (Input::Released()) Release(std::exchange(gesture, {}));
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());
}

void Layout() {
    LayoutGroup::ArrangeAllLive();
    ScrollView::PlaceAllLive();
}

}  // namespace UiSystem
