/*
 * Plays the spawn sound and launches three shards in a fan, each with zero damage, taking their
 * positions and angles from the shared bullet helper.
 */
#include "skills/frost/ice_shard.h"

#include "core/audio/audio_manager.h"
#include "plane/bullets/bullet_helper.h"

namespace {
constexpr float kAngleStep = 5;
constexpr float kSpacing = 0.15f;
constexpr int kShardCount = 3;
}  // namespace

void IceShard::Fire() {
    AudioManager::Instance()->PlaySound(ClipType::IceSpawn, false, false);
    const auto fan =
        BulletHelper::CalculateBulletPointsAndRots(Position(), Object().Rotation(), kAngleStep, kSpacing, kShardCount);
    for (const BulletHelper::Slot& slot : fan) Launch(IceBullet::kPoolTag, slot.position, slot.rotation, 0);
}
