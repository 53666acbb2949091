#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/tween/tween.h"

class SceneObject;

// Makes tweens. Each belongs to its target: it outlives the target's deactivation and is dropped with it. Start values
// are read at the first update after the delay; where two tweens write one value, the later one wins.
//
//     Tweens::Scale(Object(), 0, 0.3f).SetEase(Ease::InBack).OnComplete(this, [this] { Object().Destroy(); });
namespace Tweens {

Tween Move(SceneObject& target, Vec3 to, float duration);
Tween MoveX(SceneObject& target, float x, float duration);
Tween MoveY(SceneObject& target, float y, float duration);
Tween MoveLocal(SceneObject& target, Vec3 to, float duration);
Tween MoveLocalX(SceneObject& target, float x, float duration);
Tween MoveLocalY(SceneObject& target, float y, float duration);

enum class PathShape { Straight, Smooth };
// From where the target stands, through the world points, at an even pace before easing.
Tween Path(SceneObject& target, std::vector<Vec3> points, float duration, PathShape shape = PathShape::Straight);

Tween Scale(SceneObject& target, Vec3 to, float duration);
Tween Scale(SceneObject& target, float to, float duration);
Tween ScaleX(SceneObject& target, float x, float duration);
Tween ScaleY(SceneObject& target, float y, float duration);

// To Euler angles in degrees: the shorter way, or by the plain difference of the angles, so that 360 is a whole turn.
enum class Turn { Shortest, Beyond360 };
Tween Rotate(SceneObject& target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween RotateLocal(SceneObject& target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);

// These swing about the local start value, fade out, and end on it. `vibrato` is swings a second.
Tween PunchPosition(SceneObject& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& target, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(SceneObject& target, float duration, float strength, int vibrato = 10, float randomness = 90);
Tween ShakeScale(SceneObject& target, float duration, float strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(SceneObject& target, float duration, float degrees, int vibrato = 10, float randomness = 90);

// A field of the target: `Tweens::Field(*image, image->material.glow, 40, 0.2f)`.
Tween Field(const Tracked& target, float& field, float to, float duration);
Tween Field(const Tracked& target, Color& field, Color to, float duration);

// Any other value, handed to `apply` at every update.
Tween Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> apply);
Tween Property(const Tracked* owner, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 to,
               float duration);

// For anything with a `color` (a sprite, an image, a text, a line) or an `alpha` (a canvas group).
template <class T>
Tween Tint(T& target, Color to, float duration) {
    return Field(target, target.color, to, duration);
}

template <class T>
Tween Fade(T& target, float alpha, float duration) {
    if constexpr (requires { target.alpha; }) {
        return Field(target, target.alpha, alpha, duration);
    } else {
        return Field(target, target.color.a, alpha, duration);
    }
}

Tween Sequence(const Tracked* owner);
// Also a delay of 0 waits for a later update. Components have the shorthand `After`.
Tween Delay(const Tracked* owner, float seconds, Action call);

// These three pass over delayed calls and over the steps of a sequence: a sequence answers to its own owner.
void Kill(const Tracked& target);
void Complete(const Tracked& target);
bool IsTweening(const Tracked& target);
void KillById(std::string_view id);
void KillAll();  // delayed calls too; safe inside a callback

// Called by the engine once a frame.
void Advance(float scaledDelta, float unscaledDelta);

}  // namespace Tweens
