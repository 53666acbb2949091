#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

// The audio device. While one is open, audio sources sound through it.
class Speaker {
public:
    static constexpr int kNoVoice = -1;

    Speaker();  // without a device it logs a warning and stays closed
    ~Speaker();

    static Speaker* Current();  // null when there is none to hear

    // Returns a voice. It may still be used after its sound has ended.
    int Play(const std::string& file, float volume, float pitch, bool loop);
    void Stop(int voice);
    void SetVolume(int voice, float volume);
    void SetPaused(bool paused);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    // The mixer has no pitch, so a channel may play its own resampled copy of a clip.
    struct Channel {
        int voice = kNoVoice;
        std::vector<std::int16_t> samples;
        Chunk pitched;
    };

    Mix_Chunk& Load(const std::string& file);
    int ChannelOf(int voice) const;

    std::map<std::string, Chunk> clips;
    std::vector<Channel> channels;
    int nextVoice = 0;
};
