/*
 * Draws particles without storing them: a system keeps its emissions, and Draw works out from the
 * time which particles of each can be alive, after which DrawParticle rebuilds each one from its
 * seed, number and age. Begin and BurstShifted append emissions, and finished ones are dropped
 * from the front. What Begin adds stays unsettled until Settle, called by the late update, a draw
 * or a shifted burst, fixes its start time and pose. For continuous emission in the world,
 * LateUpdate also records the emitter's poses, from which PoseAt finds where a particle was born.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <limits>

#include "engine/math/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/flat_pose.h"

namespace {

// The stop time of an emission that nothing has stopped: std::min against any real time replaces
// it, and a loop that has it is never over.
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kShortestLoop = 0.01f;

// Visits the particle systems on an object and on its active children.
template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
    for (Component* component : object.Components())
        if (void* system = ComponentQuery::For<ParticleSystem>().Match(*component))
            visit(*static_cast<ParticleSystem*>(system));
    // The first object's own active state is left to the caller, while an inactive child is
    // skipped with everything below it.
    for (const SceneObject* child : object.Children())
        if (child->ActiveSelf()) ForEachSystem(*child, visit);
}

std::uint64_t ParticleSeed(std::uint32_t emissionSeed, int number) {
    // The number fills the low 32 bits, so no two particles of an emission share a seed. Negative
    // numbers wrap: -1 becomes 0xFFFFFFFF.
    return std::uint64_t{emissionSeed} << 32 | static_cast<std::uint32_t>(number);
}

// How far a unit of starting speed and a unit of gravity have carried a particle, and what is left of that speed.
struct Flight {
    Flight(float age, float drag) : bySpeed(age), byGravity(age * age / 2) {
        // Almost no drag keeps the plain formulas, as the ones below divide by it. With drag 2 at
        // age 0.5, speedLeft is 0.37, bySpeed 0.32 instead of 0.5, and byGravity 0.09 instead of
        // 0.125.
        if (drag < 0.01f) return;
        speedLeft = std::exp(-drag * age);
        bySpeed = (1 - speedLeft) / drag;
        byGravity = (age - bySpeed) / drag;
    }

    float bySpeed;
    float byGravity;
    float speedLeft = 1;
};

}  // namespace

void ParticleSystem::Play() {
    if (!Object().ActiveInHierarchy()) return;
    ForEachSystem(Object(), [](ParticleSystem& system) {
        if (!system.IsEnabled()) return;
        // Showing an effect and playing it in one frame is one emission.
        if (!system.unsettled || !system.begunByEnabling) system.Begin();
        // Cleared so that a second Play in the same frame does begin another emission.
        system.begunByEnabling = false;
    });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) {
        for (Emission& emission : system.emissions) emission.stopTime = std::min(emission.stopTime, system.Now());
        // What was only begun by showing it has not been seen yet.
        if (system.unsettled && system.begunByEnabling) {
            // The unsettled emission is the newest one, so it is at the back.
            system.emissions.pop_back();
            system.unsettled = false;
        }
    });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) {
        // Has to be read before the emissions go. A loop that was not stopped starts afresh;
        // anything else stays empty.
        const bool looping =
            system.settings.loop && !system.emissions.empty() && system.emissions.back().stopTime == kNever;
        system.emissions.clear();
        system.unsettled = false;
        if (looping) system.Begin();
    });
}

void ParticleSystem::BurstShifted(Vec2 shift) {
    if (!IsEnabled() || !Object().ActiveInHierarchy()) return;
    Settle();  // a burst begun by showing the object stays where the object was then
    Pose start = CurrentPose();
    start.origin += shift;
    const auto seed = static_cast<std::uint32_t>(VisualRandom().Int(0, std::numeric_limits<int>::max()));
    // The pose is final, so the emission is not marked unsettled; Settle would replace the shifted
    // origin with the object's own. Earlier emissions are not stopped either, so bursts overlap.
    emissions.push_back({start, kNever, seed});
    WakeLateUpdates();  // to drop it once it is over
}

bool ParticleSystem::IsPlaying() const {
    bool playing = false;
    ForEachSystem(Object(), [&](const ParticleSystem& system) {
        // The newest emission ends last, so it answers for the others. A stopped one still counts
        // as playing until its last particle can have died.
        playing |= !system.emissions.empty() && !system.IsOver(system.emissions.back());
    });
    return playing;
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (!settings.playOnEnable || !emissions.empty()) return;
    Begin();
    // Begin clears this flag, so it is set afterwards.
    begunByEnabling = true;
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    emissions.clear();
    history.clear();
    unsettled = false;
}

void ParticleSystem::LateUpdate() {
    Settle();
    DropFinished();
    // Only a trail of particles left in the world needs to know where the emitter was. Finished emissions draw
    // nothing, and the next one drops them.
    if (emissions.empty() || !settings.worldSpace || !IsContinuous()) {
        PauseLateUpdates();
        // Without this reset, the next WakeLateUpdates would take them for still running and not
        // resume them.
        lateUpdatesWoken = false;
        return;
    }

    const float now = Now();
    // A second pose at the same time replaces the first, so the times in the history strictly
    // increase, as PoseAt's search and interpolation need.
    if (!history.empty() && history.back().time == now) history.pop_back();
    history.push_back(CurrentPose());
    // Keeps one pose older than the longest lifetime, so that the oldest living particle still has
    // a pose on either side of its birth. With a lifetime of 0.6 at time 10, poses at 9.0, 9.3 and
    // 9.5 lose only the first.
    auto oldest = history.begin();
    while (oldest + 1 != history.end() && now - (oldest + 1)->time > settings.lifetime.max) ++oldest;
    history.erase(history.begin(), oldest);
}

void ParticleSystem::Begin() {
    DropFinished();
    if (emissions.empty()) {
        // Old poses would make the new trail start from where the object was in an earlier run.
        // While emissions are left, their particles still need them.
        history.clear();
    } else {
        float& stopTime = emissions.back().stopTime;
        // A loop that is still running simply goes on; otherwise the emission before stops now,
        // unless it stopped earlier.
        if (settings.loop && stopTime == kNever) return;
        stopTime = std::min(stopTime, Now());
    }
    const auto seed = static_cast<std::uint32_t>(VisualRandom().Int(0, std::numeric_limits<int>::max()));
    emissions.push_back({CurrentPose(), kNever, seed});
    unsettled = true;
    begunByEnabling = false;
    WakeLateUpdates();
}

void ParticleSystem::WakeLateUpdates() {
    // Only the late update pauses them, and the world lists them again whenever the system is switched on, so one
    // call after each pause is enough however many bursts follow.
    if (std::exchange(lateUpdatesWoken, true)) return;
    ResumeLateUpdates();
}

void ParticleSystem::DropFinished() {
    // Emissions end in the order in which they began: each one stops the one before it, and bursts all last as long.
    const auto firstLeft =
        std::ranges::find_if(emissions, [this](const Emission& emission) { return !IsOver(emission); });
    emissions.erase(emissions.begin(), firstLeft);
}

void ParticleSystem::Settle() {
    if (!std::exchange(unsettled, false)) return;
    // The start time moves along with the pose, so ages count from the moment of settling.
    emissions.back().start = CurrentPose();
}

float ParticleSystem::Now() const {
    return settings.unscaled ? Time::UnscaledNow() : Time::Now();
}

float ParticleSystem::LastBirth(const Emission& emission) const {
    // A loop gives birth until it is stopped. Without one, a pure burst is born entirely at the
    // start, and a rate adds births for `duration` seconds.
    if (settings.loop) return emission.stopTime;
    return std::min(emission.stopTime, emission.start.time + (settings.rate > 0 ? settings.duration : 0));
}

bool ParticleSystem::IsOver(const Emission& emission) const {
    return Now() > LastBirth(emission) + settings.lifetime.max;
}

ParticleSystem::Pose ParticleSystem::CurrentPose() const {
    const std::uint32_t version = Object().PoseVersion();
    // Only the placement is cached; the time is read anew on each call.
    if (!placed || version != placedVersion) {
        placed.emplace(Object());
        placedVersion = version;
    }
    return {Now(), placed->origin, placed->right, placed->up, placed->scale};
}

ParticleSystem::Pose ParticleSystem::PoseAt(float time) const {
    const auto after = std::ranges::lower_bound(history, time, {}, &Pose::time);
    // Births since the last late update lie past the end of the history, so the object's present
    // pose stands in for them.
    if (after == history.end()) return CurrentPose();
    Pose pose = *after;
    if (after != history.begin()) {
        const Pose& before = *(after - 1);
        // Only the origin is interpolated; the axes and scale are those of the later pose.
        pose.origin = glm::mix(before.origin, pose.origin, InverseLerp(before.time, pose.time, time));
    }
    return pose;
}

void ParticleSystem::Draw(DrawList& list) {
    if (emissions.empty()) return;
    Settle();
    Material look = material;
    look.additive |= settings.additive;
    const Pose current = CurrentPose();

    for (const Emission& emission : emissions) {
        // These times count from the emission's start.
        const float now = current.time - emission.start.time;
        // Whatever was born before this has outlived even the longest lifetime.
        const float firstBirth = std::max(0.0f, now - settings.lifetime.max);
        const float lastBirth = std::min(now, LastBirth(emission) - emission.start.time);
        const auto draw = [&](int number, float birth) {
            // Particles born at the start use the emission's own pose, which is where a shifted
            // burst keeps its shift.
            const Pose pose = !settings.worldSpace ? current
                              : birth == 0         ? emission.start
                                                   : PoseAt(emission.start.time + birth);
            DrawParticle(list, look, pose, ParticleSeed(emission.seed, number), now - birth);
        };

        if (settings.burst > 0) {
            // The lower limit keeps a duration of 0 from dividing by zero.
            const float period = std::max(settings.duration, kShortestLoop);
            const int lastRound = settings.loop ? FloorToInt(lastBirth / period) : 0;
            // With a period of 1 and a longest lifetime of 0.6, at 2.3 seconds a loop draws only
            // round 2, since round 1 is 1.3 seconds old. Burst particles are numbered down from -1
            // and steady ones up from 0, so their seeds never meet.
            for (int round = CeilToInt(firstBirth / period); round <= lastRound; ++round)
                for (int i = 0; i < settings.burst; ++i) draw(-1 - (round * settings.burst + i), round * period);
        }
        if (settings.rate > 0) {
            // The end is exclusive: a rate of 10 for 1 second gives numbers 0 to 9, born at 0 to
            // 0.9 seconds.
            const int end = CeilToInt(lastBirth * settings.rate);
            for (int i = CeilToInt(firstBirth * settings.rate); i < end; ++i) draw(i, i / settings.rate);
        }
    }
}

void ParticleSystem::DrawParticle(DrawList& list, const Material& look, const Pose& pose, std::uint64_t seed,
                                  float age) const {
    // The generator starts from the same seed each frame, so the picks below must come in the same
    // order whatever the age, or a particle would change as it flies.
    RandomGenerator random(seed);
    const auto pick = [&](ParticleSettings::Range range) { return random.Range(range.min, range.max); };
    const auto inWorld = [&](Vec2 local) { return pose.right * local.x + pose.up * local.y; };

    const float life = age / pick(settings.lifetime);
    // Written this way round, it also rejects the NaN that an age of 0 divided by a lifetime of 0
    // gives.
    if (!(life < 1)) return;

    const Vec2 heading = DirectionAt(settings.direction + settings.spread * (random.Value() - 0.5f)).Flat();
    // The braces fix the order in which the two random values are drawn.
    const Vec2 inArea = settings.area * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    const Vec2 velocity = inWorld(heading * pick(settings.speed));
    // Gravity grows with the object but does not turn with it.
    const Vec2 gravity = settings.gravity * pose.scale;
    const Flight flight(age, settings.drag);
    const Vec2 center = pose.origin + inWorld(heading * settings.radius + inArea) + velocity * flight.bySpeed +
                        gravity * flight.byGravity;

    Vec2 up = Normalized(pose.up).Flat();
    // Stretch takes precedence over spin, and either replaces the object's own up. A particle at
    // rest has no direction of motion, so it points along its heading.
    if (settings.stretch > 0) {
        const Vec2 motion = velocity * flight.speedLeft + gravity * flight.bySpeed;
        up = DirectionAt(AngleOf(motion == Vec2(0) ? inWorld(heading) : motion)).Flat();
    } else if (settings.spin.min != 0 || settings.spin.max != 0) {
        const float startAngle = random.Range(0, 360);
        up = DirectionAt(startAngle + pick(settings.spin) * age).Flat();
    } else if (up == Vec2(0)) {
        up = kUp.Flat();
    }

    const float growth = settings.sizeOverLife.keys.empty() ? 1 : settings.sizeOverLife.Evaluate(life);
    const float half = pick(settings.size) * growth * pose.scale / 2;
    const Vec2 across = Vec2(up.y, -up.x) * half;
    // With size 0.2, stretch 3 and a scale and growth of 1, half is 0.1, and the quad is 0.2 wide
    // and 0.6 long.
    const Vec2 along = up * half * (settings.stretch > 0 ? settings.stretch : 1);

    Color tint = color * (settings.colorOverLife.keys.empty() ? kWhite.WithAlpha(1 - life)
                                                              : settings.colorOverLife.Evaluate(life));
    if (!settings.palette.empty()) tint = tint * random.Pick(settings.palette);
    list.Picture(settings.sprite,
                 {center - across - along, center + across - along, center + across + along, center - across + along},
                 tint, look);
}
