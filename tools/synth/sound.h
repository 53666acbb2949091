#pragma once

#include <filesystem>
#include <vector>

namespace synth {

inline constexpr int sampleRate = 44100;

// A stretch of mono audio, and what a mixing desk does to it.
class Sound {
public:
    explicit Sound(double seconds = 0);

    // A sound without an end: whatever rings past its length is heard at its start, so it repeats without a seam.
    static Sound Loop(double seconds);

    // Mixes `other` in from `time` on. A sound that is no loop grows to hold it.
    Sound& Add(const Sound& other, double time = 0, float gain = 1);
    // Adds `repeats` echoes, each `feedback` times as loud as the one before.
    Sound& Echo(double delay, float feedback, int repeats);
    // Dips the volume at every beat and lets it swell back, which leaves room for the kick drum.
    Sound& Pump(double beat, float depth);
    // Rounds off the peaks; a `drive` of 1 is barely heard.
    Sound& Saturate(float drive);
    // Removes any offset and scales the loudest sample to `peak`.
    Sound& Master(float peak);

    // Writes a 16-bit WAV file, or throws.
    void Save(const std::filesystem::path& path) const;

    std::vector<float> samples;

private:
    void RemoveOffset();
    void FadeOut();
    void Normalise(float peak);

    bool loops = false;
};

}  // namespace synth
