/*
 * Opens the mixer and plays clips on its channels, known to callers by voice numbers. Play loads
 * the clip or finds it in the cache, takes a free channel, resamples if the pitch asks for it and
 * marks the channel with a new voice. Stop and SetVolume search for that mark, so a voice whose
 * channel has since been reused matches nothing and leaves the newer sound alone.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>

#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/storage/assets.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kChannelCount = 48;

Speaker* current = nullptr;

// Walks through the clip in steps of the pitch and blends neighbouring samples, which works
// because the device is opened as 16-bit mono. Five samples at pitch 2 are read at 0 and 2. The
// pitch must be above zero, or the loop would not end.
void Resample(const Mix_Chunk& clip, float pitch, std::vector<std::int16_t>& output) {
    const std::span input(reinterpret_cast<const std::int16_t*>(clip.abuf), clip.alen / sizeof(std::int16_t));
    output.clear();
    // The bound keeps index + 1 inside the input; an empty clip gives no output.
    for (double at = 0; at + 1 < static_cast<double>(input.size()); at += pitch) {
        const auto index = static_cast<std::size_t>(at);
        const auto fraction = static_cast<float>(at - static_cast<double>(index));
        output.push_back(static_cast<std::int16_t>(LerpUnclamped(input[index], input[index + 1], fraction)));
    }
}

}  // namespace

Speaker::Speaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    channels.resize(Mix_AllocateChannels(kChannelCount));
    // Set only once the device is open, so after a failure Current stays null.
    current = this;
}

Speaker::~Speaker() {
    if (current == this) {
        current = nullptr;
        // Chunks must be freed while the mixer is open, which the members' own destructors would
        // be too late for.
        channels.clear();
        clips.clear();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker* Speaker::Current() {
    return current;
}

int Speaker::Play(const std::string& file, float volume, float pitch, bool loop) {
    Mix_Chunk* chunk = &Load(file);
    const int index = Mix_GroupAvailable(-1);
    // With every channel busy the new sound is dropped, and no older one is cut off.
    if (index < 0) return kNoVoice;

    Channel& channel = channels.at(index);
    if (pitch != 1) {
        // The mixer's chunk points into samples without copying them, so it has to go before
        // Resample refills the vector.
        channel.pitched.reset();
        Resample(*chunk, pitch, channel.samples);
        channel.pitched.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(channel.samples.data()),
                                                std::span(channel.samples).size_bytes()));
        chunk = channel.pitched.get();
    }
    channel.voice = nextVoice++;
    // SetVolume finds the channel by its voice, so the mark comes first; the volume is then in
    // place before the sound starts.
    SetVolume(channel.voice, volume);
    Mix_PlayChannel(index, chunk, loop ? -1 : 0);
    return channel.voice;
}

void Speaker::Stop(int voice) {
    if (const int index = ChannelOf(voice); index >= 0) Mix_HaltChannel(index);
}

void Speaker::SetVolume(int voice, float volume) {
    if (const int index = ChannelOf(voice); index >= 0) Mix_Volume(index, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Speaker::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

Mix_Chunk& Speaker::Load(const std::string& file) {
    Chunk& clip = clips[file];
    // A failed load leaves an empty entry, which the next call tries to load again.
    if (!clip) clip.reset(Mix_LoadWAV(Assets::Path(file).c_str()));
    if (!clip) throw std::runtime_error(file + ": " + Mix_GetError());
    return *clip;
}

int Speaker::ChannelOf(int voice) const {
    // Unused channels carry kNoVoice as well, so searching for it would match one of them.
    for (int index = 0; voice != kNoVoice && index < Count(channels); ++index) {
        if (channels[index].voice == voice) return index;
    }
    return -1;
}

void Speaker::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}
