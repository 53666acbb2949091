/*
 * Measures three physics costs: a step that finds bullets overlapping balls, a whole engine frame
 * with bouncing balls, and a single circle query. Each benchmark makes its Engine first, then
 * scatters circles over the field with AddCircles. Bullets are triggers that Fly carries upward
 * and wraps round; SteadyFrame leaves that to the Bullet component, while the other two call Fly
 * themselves. TriggerPass also times BareQueries, as the yardstick for its ratio.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "bench/allocations.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace {

constexpr Layer kBalls{1}, kBullets{2}, kWalls{3};
constexpr int kBallCount = 100;
constexpr float kBallRadius = 0.25f;
constexpr float kBulletRadius = 0.06f;
constexpr float kBulletSpeed = 15;
// Half extents: x runs from -2.3 to 2.3 and y from -5 to 5, so the field is 4.6 wide and 10 high.
constexpr Vec2 kField{2.3f, 5};

Vec2 AnywhereInField() {
    return {Random().Range(-kField.x, kField.x), Random().Range(-kField.y, kField.y)};
}

SceneObject& AddCircle(Layer layer, float radius) {
    SceneObject& object = SceneObject::Create("Circle");
    object.SetLayer(layer);
    object.SetPosition(AnywhereInField());
    auto& collider = object.Add<CircleCollider>();
    collider.SetRadius(radius);
    collider.isTrigger = layer == kBullets;
    collider.bounciness = 1;
    return object;
}

std::vector<SceneObject*> AddCircles(int count, Layer layer, float radius) {
    std::vector<SceneObject*> circles(count);
    for (SceneObject*& circle : circles) circle = &AddCircle(layer, radius);
    return circles;
}

// At the top a bullet goes back to its pool, and is fired again.
void Fly(SceneObject& bullet) {
    bullet.Move(kUp * (kBulletSpeed * Time::kFixedStep));
    if (bullet.Position().y < kField.y) return;
    bullet.SetActive(false);
    bullet.SetActive(true);
    // Moving by the whole height of 10, not to a fixed y, keeps the overshoot: a bullet at 5.1
    // comes back at -4.9, so bullets keep their spacing.
    bullet.Move(kDown * (2 * kField.y));
}

class Bullet : public Component {
    void Update() override { Fly(Object()); }
    void OnTriggerEnter(Collider& other) override { benchmark::DoNotOptimize(&other); }
};

// The least that finding the overlaps can cost: one query for each bullet, in a ready tree of the balls.
class BareQueries {
public:
    explicit BareQueries(const std::vector<SceneObject*>& balls) {
        ball.m_radius = kBallRadius;
        bullet.m_radius = kBulletRadius;
        for (SceneObject* object : balls) ballPoses.push_back(PoseOf(*object));
        // The tree keeps a pointer to each pose, so this loop starts only when `ballPoses` is
        // complete: a later push_back could move the poses and leave the pointers dangling.
        for (b2Transform& pose : ballPoses) tree.CreateProxy(BoxOf(ball, pose), &pose);
    }

    static b2Transform PoseOf(const SceneObject& object) {
        return {{object.Position().x, object.Position().y}, b2Rot(0)};
    }

    void Run(const std::vector<b2Transform>& bulletPoses) {
        for (const b2Transform& pose : bulletPoses) {
            // The callback receives only a proxy id, so the bullet's pose reaches it through this
            // member, set before the query.
            bulletPose = pose;
            tree.Query(this, BoxOf(bullet, pose));
        }
        benchmark::DoNotOptimize(overlaps);
    }

    // Box2D calls this for each ball whose box in the tree meets the bullet's box. The tree's
    // boxes have a margin, so the exact circle test still has to decide, adding 1 or 0. Returning
    // false would end the query early.
    bool QueryCallback(int proxy) {
        overlaps +=
            b2TestOverlap(&bullet, 0, &ball, 0, bulletPose, *static_cast<b2Transform*>(tree.GetUserData(proxy)));
        return true;
    }

private:
    static b2AABB BoxOf(const b2CircleShape& circle, const b2Transform& pose) {
        b2AABB box;
        circle.ComputeAABB(&box, pose, 0);
        return box;
    }

    b2DynamicTree tree;
    b2CircleShape ball, bullet;
    std::vector<b2Transform> ballPoses;
    b2Transform bulletPose;
    std::int64_t overlaps = 0;
};

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time is that of a whole physics step, with its sweeps and callbacks. `times_bare` should stay below 2.
void TriggerPass(benchmark::State& state) {
    Engine engine;
    Physics::SetContact(kBullets, kBalls);
    BareQueries bare(AddCircles(kBallCount, kBalls, kBallRadius));
    const std::vector<SceneObject*> bullets = AddCircles(state.range(0), kBullets, kBulletRadius);
    for (SceneObject* bullet : bullets) bullet->Add<Bullet>();

    std::vector<b2Transform> poses(bullets.size());
    double stepSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        // Flying stays off the clock: with manual time, only the seconds given to SetIterationTime
        // count.
        for (SceneObject* bullet : bullets) Fly(*bullet);
        const double seconds = SecondsOf([] { Physics::Step(Time::kFixedStep); });
        state.SetIterationTime(seconds);
        stepSeconds += seconds;
        for (int i = 0; i < Count(bullets); ++i) poses[i] = BareQueries::PoseOf(*bullets[i]);
        bareSeconds += SecondsOf([&] { bare.Run(poses); });
    }
    // A ratio of totals, not a mean of ratios: 3 ms of steps over 2 ms of bare queries gives 1.5.
    state.counters["times_bare"] = stepSeconds / bareSeconds;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TriggerPass)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Whole frames of 1,000 pooled bullets over balls that bounce between walls. `allocations` a frame should be 0.
void SteadyFrame(benchmark::State& state) {
    constexpr int kWarmUpFrames = 1200;
    Engine engine;
    Physics::SetContact(kBalls, {kBullets, kWalls});
    SceneObject& walls = SceneObject::Create("Walls");
    walls.SetLayer(kWalls);
    const Vec2 corner = kField + 2 * kBallRadius, mirrored(-corner.x, corner.y);
    // The corner is (2.8, 5.5), and repeating it as the fifth point closes the loop. A ball placed
    // at x = 2.3 reaches only to 2.55, so none starts inside a wall.
    walls.Add<EdgeCollider>().SetPoints({corner, mirrored, -corner, -mirrored, corner});
    for (SceneObject* ball : AddCircles(kBallCount, kBalls, kBallRadius)) {
        Body& body = ball->Add<Body>();
        body.gravityScale = 0;
        body.velocity = Random().Direction() * 2.0f;
    }
    for (SceneObject* bullet : AddCircles(1000, kBullets, kBulletRadius)) bullet->Add<Bullet>();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.Step(Time::kFixedStep);

    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        engine.Step(Time::kFixedStep);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);

// What one homing bullet asks in every frame.
void HomingQuery(benchmark::State& state) {
    Engine engine;
    AddCircles(kBallCount, kBalls, kBallRadius);
    SceneObject& bullet = *AddCircles(1000, kBullets, kBulletRadius).front();
    std::vector<Ref<Collider>> found;
    for (auto _ : state) {
        Fly(bullet);
        // From the centre, a radius of 10 covers the whole field, whose corners lie 5.5 away; from
        // one corner, the opposite one is 11 away and out of reach.
        Physics::OverlapCircle(bullet.Position().Flat(), 10, kBalls, found);
    }
}
BENCHMARK(HomingQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
