/*
 * Creates tweens for objects, fields and delayed calls. An animation wraps the way its value is
 * read and written in a motion and hands that to TweenRunner with its owner; the runner calls
 * Begin to read the start value and then Apply as time passes. Motions hold plain references to
 * what they change, and the runner's check that the target still exists is what keeps these from
 * being used too late. The functions at the end act on running tweens, chosen by owner or id or
 * taken together.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/math/spline.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace {

// One of an object's vectors.
struct Channel {
    Vec3 (*read)(const SceneObject&);
    void (*write)(SceneObject&, Vec3);
};

constexpr Channel kPosition{[](const SceneObject& object) { return object.Position(); },
                            [](SceneObject& object, Vec3 value) { object.SetPosition(value); }};
constexpr Channel kLocalPosition{[](const SceneObject& object) { return object.LocalPosition(); },
                                 [](SceneObject& object, Vec3 value) { object.SetLocalPosition(value); }};
constexpr Channel kScale{[](const SceneObject& object) { return object.LocalScale(); },
                         [](SceneObject& object, Vec3 value) { object.SetLocalScale(value); }};
constexpr Channel kAngles{[](const SceneObject& object) { return EulerAngles(object.Rotation()); },
                          [](SceneObject& object, Vec3 value) { object.SetRotation(RotationFromEuler(value)); }};
constexpr Channel kLocalAngles{
    [](const SceneObject& object) { return EulerAngles(object.LocalRotation()); },
    [](SceneObject& object, Vec3 value) { object.SetLocalRotation(RotationFromEuler(value)); }};

float Magnitude(float value) {
    return std::abs(value);
}

template <glm::length_t Size>
float Magnitude(const glm::vec<Size, float>& vector) {
    return glm::length(vector);
}

// A number or a vector on its straight way to an end value.
template <class Value, class Read, class Write>
class Slide : public TweenMotion {
public:
    Slide(Read read, Write write, Value goal) : read(std::move(read)), write(std::move(write)), goal(goal) {}

    float Begin(bool relative) override {
        // Read when the tween starts, not when it is made, so a step in a sequence sets out from
        // where earlier ones left the value. From 3 with a goal of 2, a relative slide ends at 5.
        from = read();
        to = relative ? from + goal : goal;
        return Magnitude(to - from);
    }

    // The sum can miss the end by a rounding error, so progress 1 writes the end value itself.
    void Apply(float progress) override { write(progress == 1 ? to : from + (to - from) * progress); }

private:
    Read read;
    Write write;
    Value goal;
    Value from{};
    Value to{};
};

// Turns through Euler angles by adding a share of a fixed change. Keeping the change instead of an
// end lets a relative turn of 720 degrees make both rounds.
class Spin : public TweenMotion {
public:
    Spin(SceneObject& object, Channel channel, Vec3 goal, Tweens::Turn turn)
        : object(object), channel(channel), goal(goal), turn(turn) {}

    float Begin(bool relative) override {
        from = channel.read(object);
        change = relative ? goal : goal - from;
        // From 350 to 10 the plain change is -340; wrapped it is 20. Each axis is wrapped on its
        // own.
        if (!relative && turn == Tweens::Turn::Shortest) {
            change = {DeltaAngle(0, change.x), DeltaAngle(0, change.y), DeltaAngle(0, change.z)};
        }
        return Length(change);
    }

    void Apply(float progress) override { channel.write(object, from + change * progress); }

private:
    SceneObject& object;
    Channel channel;
    Vec3 goal;
    Tweens::Turn turn;
    Vec3 from;
    Vec3 change;
};

// Carries an object along a path that sets out from where the object stands when the tween begins,
// ahead of the first given point.
class Travel : public TweenMotion {
public:
    Travel(SceneObject& object, std::vector<Vec3> points, Tweens::PathShape shape)
        : object(object), points(std::move(points)), shape(shape) {}

    float Begin(bool relative) override {
        std::vector<Vec3> stops{object.Position()};
        for (Vec3 point : points) {
            // Relative points are offsets from the start, not from each other: from x 1, offsets 2
            // and 3 stop at 3 and 4.
            const Vec3 stop = relative ? stops.front() + point : point;
            if (stop != stops.back()) stops.push_back(stop);
        }
        path = shape == Tweens::PathShape::Smooth ? Spline(stops) : Spline::Straight(stops);
        return path.Length();
    }

    // Progress is a share of the length, not of the number of points, so with a linear ease a
    // distant point takes longer to reach.
    void Apply(float progress) override { object.SetPosition(path.PointAt(progress * path.Length())); }

private:
    SceneObject& object;
    std::vector<Vec3> points;
    Tweens::PathShape shape;
    Spline path;
};

// Swings from the start value through offsets from it, and back. Each swing takes longer than the one before.
class Swing : public TweenMotion {
public:
    Swing(SceneObject& object, Channel channel, std::vector<Vec3> offsets)
        : object(object), channel(channel), offsets(std::move(offsets)) {}

    // The offsets are relative by nature, so the flag has no part here. There must be at least
    // one, which PlaySwings sees to.
    float Begin(bool /*relative*/) override {
        rest = channel.read(object);
        return Length(offsets.front());
    }

    void Apply(float progress) override {
        const int swings = Count(offsets) + 1;
        // The first swing takes 1 part of the time, the second 2, and so on. Two offsets make 3
        // swings and 6 parts: progress 0.5 is part 3, and less 1 for the first swing it fills the
        // second, so the second offset is reached. Taking whole loops off lets an incremental
        // tween repeat the swings, with 2.25 read as 0.25 and 2 as 1.
        float time = Clamp01(progress - std::max(0.0f, std::ceil(progress) - 1)) * swings * (swings + 1) / 2;
        int swing = 0;
        while (swing + 1 < swings && time > swing + 1) time -= ++swing;
        const Vec3 offset = Lerp(Offset(swing - 1), Offset(swing), Eased(Ease::OutQuad, time / (swing + 1)));
        channel.write(object, rest + offset);
    }

private:
    // Beyond either end the offset is zero, so the first swing leaves from rest and the last one
    // returns to it.
    Vec3 Offset(int index) const { return index >= 0 && index < Count(offsets) ? offsets[index] : Vec3(); }

    SceneObject& object;
    Channel channel;
    std::vector<Vec3> offsets;
    Vec3 rest;
};

Tween Play(const Tracked* target, float duration, std::unique_ptr<TweenMotion> motion) {
    return TweenRunner::Instance().Add(TweenState::Kind::Motion, target, duration, std::move(motion));
}

template <class Value, class Read, class Write>
Tween PlaySlide(const Tracked* target, Read read, Write write, Value to, float duration) {
    return Play(target, duration, std::make_unique<Slide<Value, Read, Write>>(std::move(read), std::move(write), to));
}

Tween SlideVector(SceneObject& target, Channel channel, Vec3 to, float duration) {
    auto read = [&target, channel] { return channel.read(target); };
    auto write = [&target, channel](Vec3 value) { channel.write(target, value); };
    return PlaySlide(&target, read, write, to, duration);
}

// Leaves the other axes to whoever else moves them.
Tween SlideAxis(SceneObject& target, Channel channel, int axis, float to, float duration) {
    auto read = [&target, channel, axis] { return channel.read(target)[axis]; };
    auto write = [&target, channel, axis](float value) {
        Vec3 vector = channel.read(target);
        vector[axis] = value;
        channel.write(target, vector);
    };
    return PlaySlide(&target, read, write, to, duration);
}

// `offsetOf` gives each swing's offset at full strength.
template <class OffsetOf>
Tween PlaySwings(SceneObject& target, Channel channel, float duration, int vibrato, OffsetOf offsetOf) {
    constexpr int kMostSwings = 1000;
    // A vibrato of 10 over 0.5 s makes 5 swings. The last one only returns, so there are 4
    // offsets, at strengths 1, 0.8, 0.6 and 0.4. The minimum of 2 leaves Swing the one offset it
    // needs.
    const int swings = ClampInt(TruncateToInt(vibrato * duration), 2, kMostSwings);
    std::vector<Vec3> offsets(swings - 1);
    for (int i = 0; i < swings - 1; ++i) offsets[i] = offsetOf(i) * (1 - static_cast<float>(i) / swings);
    // Swing eases each swing itself; the default OutQuad would bend the whole once more.
    return Play(&target, duration, std::make_unique<Swing>(target, channel, std::move(offsets))).SetEase(Ease::Linear);
}

Tween Punch(SceneObject& target, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    // With punch 10, elasticity 0.5 and 5 swings the offsets are 10, -4, 6 and -2.
    return PlaySwings(target, channel, duration, vibrato,
                      [&](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Tween Shake(SceneObject& target, Channel channel, float duration, float strength, int vibrato, float randomness) {
    float angle = VisualRandom().Range(0, 360);
    return PlaySwings(target, channel, duration, vibrato, [&](int) {
        // Each swing goes roughly opposite to the last, off by up to randomness degrees. The angle
        // adds up from call to call, so the offsets must be asked for in order.
        angle += 180 + VisualRandom().Range(-randomness, randomness);
        return DirectionAt(angle) * strength;
    });
}

// A delayed call only names its owner; it does not animate it.
template <class Visit>
void ForEachOf(const Tracked& target, Visit visit) {
    // ForEach passes over nested steps, so a target moved only inside another owner's sequence is
    // not found here.
    TweenRunner::Instance().ForEach([&](TweenState& state) {
        if (state.target.Get() == &target && state.kind != TweenState::Kind::DelayedCall) visit(state);
    });
}

}  // namespace

namespace Tweens {

Tween Move(SceneObject& target, Vec3 to, float duration) {
    return SlideVector(target, kPosition, to, duration);
}

Tween MoveX(SceneObject& target, float x, float duration) {
    return SlideAxis(target, kPosition, 0, x, duration);
}

Tween MoveY(SceneObject& target, float y, float duration) {
    return SlideAxis(target, kPosition, 1, y, duration);
}

Tween MoveLocal(SceneObject& target, Vec3 to, float duration) {
    return SlideVector(target, kLocalPosition, to, duration);
}

Tween MoveLocalX(SceneObject& target, float x, float duration) {
    return SlideAxis(target, kLocalPosition, 0, x, duration);
}

Tween MoveLocalY(SceneObject& target, float y, float duration) {
    return SlideAxis(target, kLocalPosition, 1, y, duration);
}

Tween Path(SceneObject& target, std::vector<Vec3> points, float duration, PathShape shape) {
    return Play(&target, duration, std::make_unique<Travel>(target, std::move(points), shape));
}

Tween Scale(SceneObject& target, Vec3 to, float duration) {
    return SlideVector(target, kScale, to, duration);
}

Tween Scale(SceneObject& target, float to, float duration) {
    return Scale(target, Vec3::All(to), duration);
}

Tween ScaleX(SceneObject& target, float x, float duration) {
    return SlideAxis(target, kScale, 0, x, duration);
}

Tween ScaleY(SceneObject& target, float y, float duration) {
    return SlideAxis(target, kScale, 1, y, duration);
}

Tween Rotate(SceneObject& target, Vec3 degrees, float duration, Turn turn) {
    return Play(&target, duration, std::make_unique<Spin>(target, kAngles, degrees, turn));
}

Tween RotateLocal(SceneObject& target, Vec3 degrees, float duration, Turn turn) {
    return Play(&target, duration, std::make_unique<Spin>(target, kLocalAngles, degrees, turn));
}

Tween PunchPosition(SceneObject& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, kScale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& target, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Punch(target, kLocalAngles, degrees, duration, vibrato, elasticity);
}

Tween ShakePosition(SceneObject& target, float duration, float strength, int vibrato, float randomness) {
    return Shake(target, kLocalPosition, duration, strength, vibrato, randomness);
}

Tween ShakeScale(SceneObject& target, float duration, float strength, int vibrato, float randomness) {
    return Shake(target, kScale, duration, strength, vibrato, randomness);
}

// The world is drawn flat, so only the turn about z shakes.
Tween ShakeRotation(SceneObject& target, float duration, float degrees, int vibrato, float randomness) {
    return PlaySwings(target, kLocalAngles, duration, vibrato, [&](int swing) {
        // Half a turn more with each swing reverses the direction and with it the sign of its x,
        // while randomness tilts it and so varies how far the turn goes.
        const float share = DirectionAt(180.0f * swing + VisualRandom().Range(-randomness, randomness)).x;
        return kForward * (degrees * share);
    });
}

// The field must live as long as the target, since only the target is watched.
Tween Field(const Tracked& target, float& field, float to, float duration) {
    auto read = [&field] { return field; };
    auto write = [&field](float value) { field = value; };
    return PlaySlide(&target, read, write, to, duration);
}

Tween Field(const Tracked& target, Color& field, Color to, float duration) {
    // Slide needs arithmetic and a length, which the vector supplies; alpha moves along with the
    // colour.
    auto read = [&field] { return glm::vec4(field.r, field.g, field.b, field.a); };
    auto write = [&field](glm::vec4 value) { field = {value.r, value.g, value.b, value.a}; };
    return PlaySlide(&target, read, write, glm::vec4(to.r, to.g, to.b, to.a), duration);
}

Tween Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> apply) {
    // The start is given, not read from anywhere. Made Relative, from 2 and to 3 ends at 5.
    auto read = [from] { return from; };
    return PlaySlide(owner, read, std::move(apply), to, duration);
}

Tween Property(const Tracked* owner, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 to,
               float duration) {
    return PlaySlide(owner, std::move(read), std::move(write), to, duration);
}

Tween Sequence(const Tracked* owner) {
    // The length begins at 0 and grows as steps are added. Linear keeps their timing: under
    // OutQuad, half the time would already stand at 0.75 of the sequence.
    return TweenRunner::Instance().Add(TweenState::Kind::Sequence, owner, 0).SetEase(Ease::Linear);
}

// The call is the OnComplete of a tween without a motion, so setting OnComplete on the handle
// replaces it, and with loops it runs once, after the last.
Tween Delay(const Tracked* owner, float seconds, Action call) {
    return TweenRunner::Instance()
        .Add(TweenState::Kind::DelayedCall, owner, seconds)
        .OnComplete(owner, std::move(call));
}

void Kill(const Tracked& target) {
    ForEachOf(target, [](TweenState& state) { TweenRunner::Instance().End(state); });
}

// Endless tweens are ended without their callbacks. Tweens that a callback starts meanwhile are
// not visited.
void Complete(const Tracked& target) {
    ForEachOf(target, [](TweenState& state) { TweenRunner::Instance().Complete(state); });
}

// Tweens that are paused or still in their delay count too.
bool IsTweening(const Tracked& target) {
    bool found = false;
    ForEachOf(target, [&](TweenState&) { found = true; });
    return found;
}

void KillById(std::string_view id) {
    TweenRunner& runner = TweenRunner::Instance();
    runner.ForEach([&](TweenState& state) {
        // Tweens without an id hold an empty one, so an empty argument would otherwise end them
        // all.
        if (!id.empty() && state.id == id) runner.End(state);
    });
}

void KillAll() {
    TweenRunner& runner = TweenRunner::Instance();
    runner.ForEach([&](TweenState& state) { runner.End(state); });
}

// Both deltas are handed over because a tween's unscaled setting decides which one moves it.
void Advance(float scaledDelta, float unscaledDelta) {
    TweenRunner::Instance().Advance(scaledDelta, unscaledDelta);
}

}  // namespace Tweens
