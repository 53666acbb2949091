/*
 * Fades a CanvasGroup and scales an optional window as a panel comes and goes. A single motion
 * serves both directions, so a new move replaces the one under way and starts from the values it
 * had reached.
 */
#include "engine/ui/transition.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace {
constexpr float kInTime = 0.22f;
constexpr float kOutTime = 0.12f;
}  // namespace

void Transition::Show(SceneObject& object) {
    Ref<Transition> transition = object.Get<Transition>();
    // An object that is already on gets no OnEnabled from SetActive, so a panel on its way out is
    // turned round here.
    if (transition && transition->IsLive()) transition->MoveIn();
    object.SetActive(true);
}

void Transition::Hide(SceneObject& object) {
    Ref<Transition> transition = object.Get<Transition>();
    if (transition && transition->IsLive()) {
        transition->MoveOut();
    } else {
        object.SetActive(false);
    }
}

void Transition::OnEnabled() {
    Object().GetOrAdd<CanvasGroup>().alpha = 0;
    if (window) window->SetLocalScale(startScale);
    MoveIn();
}

void Transition::OnDisabled() {
    motion.Kill();
}

void Transition::MoveIn() {
    CanvasGroup& group = *Get<CanvasGroup>();
    group.interactable = true;
    // Left running, a move out would still switch the object off at its end.
    motion.Kill();
    motion = Tweens::Sequence(this).Unscaled().Append(Tweens::Fade(group, 1, kInTime / 2));
    if (window) motion.Join(Tweens::Scale(*window, 1, kInTime).SetEase(Ease::OutBack));
}

void Transition::MoveOut() {
    CanvasGroup& group = *Get<CanvasGroup>();
    group.interactable = false;
    motion.Kill();
    motion = Tweens::Sequence(this).Unscaled().Append(Tweens::Fade(group, 0, kOutTime));
    if (window) motion.Join(Tweens::Scale(*window, startScale, kOutTime).SetEase(Ease::InQuad));
    motion.OnComplete(this, [this] { Object().SetActive(false); });
}
