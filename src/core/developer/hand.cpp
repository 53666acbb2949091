/*
 * Eases a hand towards the pointer, with a short shrink at each press, and keeps its own object
 * alive from scene to scene.
 */
#include "core/developer/hand.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"

void Hand::OnStarted() {
    Object().KeepAcrossScenes();
    handTransform->SetActive(false);
}

void Hand::Update() {
    SceneObject& hand = *handTransform;
    if (Input::Pressed()) {
        // Without this and the reset of the scale, a press during the last pulse would start from
        // a half-shrunk hand.
        Tweens::Kill(hand);
        hand.SetLocalScale(1);
        Tweens::Scale(hand, 0.9f, 0.1f).SetLoops(2, Loop::Yoyo).Unscaled();
    } else if (Input::KeyPressed('h')) {
        hand.SetActive(!hand.ActiveSelf());
    }
    hand.SetPosition(Lerp(hand.Position(), Input::WorldPosition(), Time::UnscaledDelta() * speed));
}
