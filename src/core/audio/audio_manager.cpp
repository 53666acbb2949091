/*
 * Turns a request for a sound into one clip on a free source. `TakeTurn` finds the settings of the
 * sound and refuses it if it comes too soon, `PlayOnce` works out the loudness, and `FreeSource`
 * reuses an idle source or adds one. Music takes a source from the same pool and holds it by
 * looping.
 */
#include "core/audio/audio_manager.h"

#include <algorithm>

#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"

namespace {

constexpr float kMusicLevel = 0.4f;

// Squared, so that the sliders feel even to the ear.
float Loudness(float level) {
    // A level of 0.5 gives 0.25. Music at full volume gives 0.4 x 0.4 = 0.16, as `kMusicLevel`
    // goes in before the squaring.
    return level * level;
}

}  // namespace

void AudioManager::OnCreated() {
    GameManager::Instance()->OnGameStart.Add(this, [this] { PlayMusic(LevelManager::Level()); });
}

void AudioManager::PlaySound(ClipType clipType, bool randomPlay, bool randomPitch) {
    ClipProperty* property = TakeTurn(clipType);
    if (!property) return;
    const std::string& clip = randomPlay ? VisualRandom().Pick(property->clips) : property->clips.front();
    PlayOnce(*property, clip, randomPitch ? VisualRandom().Range(property->minPitch, property->maxPitch) : 1);
}

void AudioManager::PlaySound(ClipType clipType, float pitch) {
    if (ClipProperty* property = TakeTurn(clipType)) PlayOnce(*property, property->clips.front(), pitch);
}

void AudioManager::PlayMusic(int index) {
    if (musics.empty()) return;
    musicAudioSource = FreeSource();
    // The index wraps round the list: with 3 tracks, 7 plays the one at position 1. It must not be
    // negative, or `at` throws.
    musicAudioSource->Play(musics.at(index % Count(musics)),
                           {.volume = Loudness(musicVolume * kMusicLevel), .pitch = 1, .loop = true});
}

void AudioManager::SetMusicVolume(float volume) {
    musicVolume = volume;
    if (musicAudioSource) musicAudioSource->SetVolume(Loudness(musicVolume * kMusicLevel));
}

// The type's property, if it may play now.
ClipProperty* AudioManager::TakeTurn(ClipType clipType) {
    auto property = std::ranges::find(clipPropertiesList, clipType, &ClipProperty::clipType);
    if (property == clipPropertiesList.end()) {
        Log::Error("ClipPropertiesList listesi editörde boş");
        return nullptr;
    }
    if (property->clips.empty()) {
        Log::Error("AudioClip listesi boş");
        return nullptr;
    }
    // A request that comes too soon is dropped, not queued, and does not restart the wait. With an
    // interval of 0.5 and a play at 10, a request at 10.3 is dropped and one at 10.6 plays.
    if (Time::Now() - property->lastTimePlayed < property->timeInterval) return nullptr;
    property->lastTimePlayed = Time::Now();
    return &*property;
}

void AudioManager::PlayOnce(const ClipProperty& property, const std::string& clip, float pitch) {
    FreeSource().Play(clip, {.volume = Loudness(property.volume * soundVolume), .pitch = pitch});
}

// The pool grows to the most sources that were ever busy at once, and does not shrink.
AudioSource& AudioManager::FreeSource() {
    for (const Ref<AudioSource>& source : audioSources) {
        if (!source->IsPlaying()) return *source;
    }
    return *audioSources.emplace_back(Object().Add<AudioSource>());
}
