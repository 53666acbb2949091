/*
 * Declares the types of sound, the settings of each and the manager that plays them. A caller
 * names just a `ClipType`; the `ClipProperty` with that type supplies the clips, loudness, pitch
 * range and interval.
 */
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

class AudioSource;

enum class ClipType {
    BulletSpawn,
    BulletHit,
    BrekableBreak,
    TakeDamage,
    ShieldActivated,
    ShieldBreak,
    MissileSpawn,
    IceSpawn,
    BossWarning,
    BossDefeated,
    LightningBullet,
    Click,
    Upgrade,
    Reward,
    TakeUltimate,
    PowerUpRailGun,
    AITakeDamage,
    PVPCountdown,
};

// How one type of sound is played.
struct ClipProperty {
    ClipType clipType{};
    // Must not be empty, or the sound is logged as an error and not played. The first one plays
    // unless a random pick is asked for.
    std::vector<std::string> clips;
    float volume = 1;
    float minPitch = 0.85f;
    float maxPitch = 1.1f;
    float timeInterval = 0;  // the least game time between two plays
    // Not a setting: `TakeTurn` writes it at each play that it lets through.
    float lastTimePlayed = 0;
};

// Plays the sound effects, and the music of a run.
class AudioManager : public Singleton<AudioManager> {
public:
    std::vector<std::string> musics;
    std::vector<ClipProperty> clipPropertiesList;

    void PlaySound(ClipType clipType, bool randomPlay, bool randomPitch);
    // A call with a single bool lands here too, with true as a pitch of 1.
    void PlaySound(ClipType clipType, float pitch);
    void PlayMusic(int index);

    // From 0 to 1.
    void SetSoundVolume(float volume) { soundVolume = volume; }
    void SetMusicVolume(float volume);

private:
    void OnCreated() override;

    ClipProperty* TakeTurn(ClipType clipType);
    void PlayOnce(const ClipProperty& property, const std::string& clip, float pitch);
    AudioSource& FreeSource();

    float soundVolume = 1;
    float musicVolume = 1;
    std::vector<Ref<AudioSource>> audioSources;
    Ref<AudioSource> musicAudioSource;
};
