/*
 * Plays clips through the current Speaker and keeps its own record of when they end. Play works
 * out endTime from the file's length and the pitch, so IsPlaying only compares times and never
 * asks the device. Stop resets both the voice and endTime.
 */
#include "engine/audio/audio_source.h"

#include <SDL.h>

#include <limits>
#include <map>

#include "engine/audio/speaker.h"
#include "engine/storage/assets.h"

namespace {

constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4;

double ReadLength(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(Assets::Path(file).c_str(), &format, &samples, &bytes)) {
        throw std::runtime_error(file + ": " + SDL_GetError());
    }
    SDL_FreeWAV(samples);
    // For example, 88200 bytes of 16-bit mono at 44100 Hz are 44100 samples, or 1 second.
    return bytes * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

double LengthOf(const std::string& file) {
    static std::map<std::string, double> lengths;
    const auto known = lengths.find(file);
    // The right side of the assignment is evaluated first, so a file that fails to load throws
    // without leaving a length behind.
    return known != lengths.end() ? known->second : lengths[file] = ReadLength(file);
}

}  // namespace

void AudioSource::Play(const std::string& newClip, Settings newSettings) {
    // The old voice is stopped before its number is overwritten below.
    Stop();
    const std::string file = "sounds/" + newClip + ".wav";
    // Written so that NaN also ends up at the minimum. The division below relies on a pitch above
    // zero: a 3-second clip at pitch 2 lasts 1.5.
    const float pitch = newSettings.pitch > kMinPitch ? std::min(newSettings.pitch, kMaxPitch) : kMinPitch;
    const double length = LengthOf(file) / pitch;
    clip = newClip;
    settings = newSettings;
    endTime = settings.loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + length;
    if (Speaker* speaker = Speaker::Current()) voice = speaker->Play(file, settings.volume, pitch, settings.loop);
}

void AudioSource::Stop() {
    if (Speaker* speaker = Speaker::Current()) speaker->Stop(voice);
    voice = Speaker::kNoVoice;
    endTime = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < endTime;
}

void AudioSource::SetVolume(float volume) {
    settings.volume = volume;
    if (Speaker* speaker = Speaker::Current()) speaker->SetVolume(voice, volume);
}
