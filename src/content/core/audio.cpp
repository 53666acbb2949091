/*
 * Registers the audio manager with its music names and a table that ties each sound type to its
 * clips. Every entry goes through Sound, so all share one volume, and only the sounds given an
 * interval differ in timing.
 */
#include "content/core/core_content.h"
#include "content/scenes/main_scene.h"
#include "core/audio/audio_manager.h"

namespace {

// The files are already balanced against each other.
constexpr float kClipVolume = 0.7f;

// Leaving out the last argument gives an interval of 0, meaning none, which suits menu sounds such
// as Click. The frequent ones pass a short gap: BulletHit has 0.05, so at most about 20 can start
// in a second of game time.
ClipProperty Sound(ClipType type, std::vector<std::string> clips, float timeInterval = 0) {
    return {.clipType = type, .clips = std::move(clips), .volume = kClipVolume, .timeInterval = timeInterval};
}

}  // namespace

void BuildAudio(MainScene& scene) {
    using enum ClipType;
    auto& audio = scene.AddManager<AudioManager>();
    audio.musics = {"music_1", "music_2", "music_3"};
    // An interval counts game time, so what is also heard while the game stands still must not have one.
    audio.clipPropertiesList = {
        Sound(BulletSpawn, {"bullet_spawn"}, 0.08f),
        Sound(BulletHit, {"bullet_hit"}, 0.05f),
        Sound(BrekableBreak, {"brekable_break", "brekable_break_2", "brekable_break_3"}, 0.05f),
        Sound(TakeDamage, {"take_damage"}),
        Sound(ShieldActivated, {"shield_activated"}),
        Sound(ShieldBreak, {"shield_break"}),
        Sound(MissileSpawn, {"missile_spawn"}, 0.1f),
        Sound(IceSpawn, {"ice_spawn"}, 0.1f),
        Sound(BossWarning, {"boss_warning"}),
        Sound(BossDefeated, {"boss_defeated"}),
        Sound(LightningBullet, {"lightning_bullet"}, 0.12f),
        Sound(Click, {"click"}),
        Sound(Upgrade, {"upgrade"}),
        Sound(Reward, {"reward"}),
        Sound(TakeUltimate, {"take_ultimate"}),
        Sound(PowerUpRailGun, {"power_up_rail_gun"}),
        Sound(AITakeDamage, {"ai_take_damage"}),
        Sound(PVPCountdown, {"pvp_countdown"}),
    };
}
