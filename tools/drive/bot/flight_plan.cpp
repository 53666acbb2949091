/*
 * Picks the point the plane should make for by scoring a few dozen places around it against the
 * threats in sight. Foresee works out where the threats will be at a fixed set of moments, and
 * RiskOfFlying moves the plane along a straight way in step with those moments. FavouriteSpot
 * names the place with the most to gain, and ChooseGoal adds the distance from it to the risk and
 * takes the lowest sum. Sightings are already old by Age when they are used, so Age is added to
 * every look ahead.
 */
#include "drive/bot/flight_plan.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/math/numbers.h"

namespace {

using Kind = Sighting::Kind;

// Every moment must stay below 1, because RiskOfFlying weighs it by 1 minus its value: 0.04 counts
// 0.96, and 0.82 only 0.18.
constexpr std::array kMoments{0.04f, 0.09f, 0.15f, 0.22f, 0.3f, 0.4f, 0.52f, 0.66f, 0.82f};  // seconds ahead
constexpr std::array kStrides{0.3f, 0.8f, 1.5f, 2.6f};
constexpr int kDirections = 12;

constexpr float kPlaneRadius = 0.38f;
constexpr float kComfortGap = 0.4f;
constexpr float kHitCost = 60;
constexpr float kCloseShaveCost = 2.5f;
constexpr float kWarningShare = 0.4f;  // crossing a warning is better than meeting a ball

constexpr float kBulletSpeed = 9;
constexpr float kHomeHeight = 1.2f;   // above the bottom of the area
constexpr float kFiringRange = 2.6f;  // below the target
constexpr float kReachAboveArea = 1;  // in a duel, the balls of the other half are out of reach

struct Threat {
    // Points into the list that Noticed returns by reference, so a Threat must not be kept past
    // the next Look.
    const Sighting* sighting;
    std::array<Vec2, kMoments.size()> path;
};

std::vector<Threat> Foresee(const Sight& sight) {
    std::vector<Threat> threats;
    for (const Sighting& sighting : sight.Noticed()) {
        if (sighting.kind == Kind::Pickup) continue;
        Threat& threat = threats.emplace_back(Threat{&sighting, {}});
        for (int i = 0; i < Count(kMoments); ++i) threat.path[i] = sighting.CenterAfter(sight.Age() + kMoments[i]);
    }
    return threats;
}

float RiskOfFlying(Vec2 from, Vec2 to, const std::vector<Threat>& threats) {
    float risk = 0;
    for (int i = 0; i < Count(kMoments); ++i) {
        const Vec2 plane = MoveTowards(from, to, kHandSpeed * kMoments[i]).Flat();
        const float urgency = 1 - kMoments[i];
        for (const Threat& threat : threats) {
            const float gap = threat.sighting->DistanceTo(plane - threat.path[i]) - kPlaneRadius;
            if (gap >= kComfortGap) continue;
            // A gap of 0.2 costs 2.5 * (1 - 0.2 / 0.4) = 1.25, while an overlap of 0.1 costs 60 *
            // 1.1 = 66, so one hit outweighs many close shaves.
            const float cost = gap < 0 ? kHitCost * (1 - gap) : kCloseShaveCost * (1 - gap / kComfortGap);
            risk += cost * urgency * (threat.sighting->kind == Kind::Warning ? kWarningShare : 1);
        }
    }
    return risk;
}

// The nearest pickup, or else the spot under the handiest target: near, low and weak, or a boss.
Vec2 FavouriteSpot(const Sight& sight, Vec2 plane, Bounds area) {
    const float home = area.min.y + kHomeHeight;
    // Starting at 1 keeps the division by it below from being by zero. Bosses are left out because
    // their health plays no part in their bother.
    float toughest = 1;
    for (const Sighting& sighting : sight.Noticed()) {
        if (!sighting.isBoss) toughest = std::max(toughest, sighting.health);
    }

    Vec2 spot{area.Center().x, home};
    float leastBother = std::numeric_limits<float>::max();
    for (const Sighting& sighting : sight.Noticed()) {
        const Vec2 now = sighting.CenterAfter(sight.Age());
        Vec2 candidate = now;
        float bother = 0;
        if (sighting.kind == Kind::Pickup && now.y < area.Center().y) {
            // Taking 100 off puts a pickup ahead of the targets: one 3 units away scores -97.
            bother = Distance(now, plane) - 100;
        } else if (sighting.kind == Kind::Target && now.y > home + sighting.radius &&
                   now.y < area.max.y + kReachAboveArea + sighting.radius) {
            const float flightTime = std::max(now.y - plane.y, 0.0f) / kBulletSpeed;
            // The spot lies under the place where the target will be when a bullet gets there. A
            // target 3 above the bottom of the area gives a height of 0.4, and one 6 above it
            // would give 3.4, which is held to 2.2.
            candidate = {sighting.CenterAfter(sight.Age() + flightTime).x,
                         Clamp(now.y - kFiringRange, area.min.y, home + 1)};
            bother = std::abs(candidate.x - plane.x) +
                     (sighting.isBoss ? -0.5f : 0.3f * now.y + 1.5f * sighting.health / toughest);
        } else {
            continue;
        }
        if (bother < leastBother) std::tie(leastBother, spot) = std::pair(bother, candidate);
    }
    return spot;
}

bool IsAboveABoss(const Sight& sight, Vec2 plane) {
    return std::ranges::any_of(sight.Noticed(), [&](const Sighting& sighting) {
        return sighting.isBoss && sighting.CenterAfter(sight.Age()).y < plane.y;
    });
}

}  // namespace

Vec2 ChooseGoal(const Sight& sight, Vec2 plane, Bounds area) {
    const std::vector<Threat> threats = Foresee(sight);
    const Vec2 favourite = glm::clamp(FavouriteSpot(sight, plane, area), area.min, area.max);
    // Caught above a boss, which came down on it, a player takes the one hit that brings the plane back under it.
    if (IsAboveABoss(sight, plane)) return favourite;
    Vec2 best = favourite;
    float lowestCost = RiskOfFlying(plane, favourite, threats);

    const auto consider = [&](Vec2 place) {
        const Vec2 goal = glm::clamp(place, area.min, area.max);
        const Vec2 miss = glm::abs(goal - favourite);
        float cost = 2 * miss.x + miss.y;
        // Risk is never negative, so a place that already costs too much by distance is dropped
        // without working it out. One unit aside and half a unit down costs 2.5 before any risk.
        if (cost < lowestCost) cost += RiskOfFlying(plane, goal, threats);
        if (cost < lowestCost) std::tie(lowestCost, best) = std::pair(cost, goal);
    };
    consider(plane);
    for (const float stride : kStrides) {
        for (int i = 0; i < kDirections; ++i) consider(plane + DirectionAt(360.0f * i / kDirections).Flat() * stride);
    }
    return best;
}
