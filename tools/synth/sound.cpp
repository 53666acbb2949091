/*
 * Mixes, shapes and writes mono audio held as floats. The effects change the buffer in place and
 * return the sound, so calls chain in the order they are applied. The `loops` flag decides what
 * happens at the end: a loop wraps, while another sound grows in Add and is faded out in Master.
 * Levels may pass 1 while mixing; Master scales them and Save clamps what is left.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

void AppendLittleEndian(std::string& bytes, size_t value, int width) {
    for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>((value >> (8 * byte)) & 0xFF);
}

}  // namespace

Sound::Sound(double seconds) : samples(SampleCount(seconds)) {}

Sound Sound::Loop(double seconds) {
    Sound sound(seconds);
    sound.loops = true;
    return sound;
}

Sound& Sound::Add(const Sound& other, double time, float gain) {
    size_t at = SampleCount(time);
    if (!loops) samples.resize(std::max(samples.size(), at + other.samples.size()));
    for (float sample : other.samples) {
        // Only a loop gets here, as the resize made room otherwise. In a loop of 100 samples, 30
        // samples added at 90 fill 90 to 99, then 0 to 19.
        if (at >= samples.size()) at %= samples.size();
        samples[at++] += sample * gain;
    }
    return *this;
}

Sound& Sound::Echo(double delay, float feedback, int repeats) {
    // Add changes `samples`, so the copy keeps each echo a repeat of the dry sound alone.
    const Sound dry = *this;
    float gain = 1;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        gain *= feedback;
        Add(dry, delay * repeat, gain);
    }
    return *this;
}

Sound& Sound::Pump(double beat, float depth) {
    constexpr double dip = 0.03;  // of a beat; an instant drop would click
    const double beatsPerSample = 1 / (beat * sampleRate);
    double phase = 0;
    for (float& sample : samples) {
        // With a depth of 0.8 the gain drops from 1 to 0.2 in the first 3% of the beat. Halfway
        // through the recovery `amount` is 0.5, its cube 0.125 and the gain already 0.9.
        const double amount = phase < dip ? phase / dip : (1 - phase) / (1 - dip);
        sample *= 1 - depth * static_cast<float>(amount * amount * amount);
        phase += beatsPerSample;
        if (phase >= 1) phase -= 1;
    }
    return *this;
}

Sound& Sound::Saturate(float drive) {
    // Scaling first makes the rounding depend on `drive`, not on the incoming level: a peak of 1
    // ends near 0.71, one of 3 near 0.95.
    Normalise(drive);
    for (float& sample : samples) sample /= std::sqrt(1 + sample * sample);
    return *this;
}

Sound& Sound::Master(float peak) {
    // Removing the offset and fading can both change the loudest sample, so scaling comes last. A
    // loop skips the fade, which would leave a dip at its seam.
    RemoveOffset();
    if (!loops) FadeOut();
    Normalise(peak);
    return *this;
}

void Sound::RemoveOffset() {
    constexpr float rate = 0.003f;  // a high-pass at about 20 Hz
    float offset = 0;
    // A loop's start follows its end, so the filter must have heard that end.
    if (loops) {
        for (float sample : samples) offset += (sample - offset) * rate;
    }
    for (float& sample : samples) {
        offset += (sample - offset) * rate;
        sample -= offset;
    }
}

void Sound::FadeOut() {
    const size_t count = std::min(samples.size(), SampleCount(0.005));
    for (size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

void Sound::Normalise(float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, since scaling it would divide by zero.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

void Sound::Save(const std::filesystem::path& path) const {
    constexpr int sampleSize = 2;
    const size_t dataSize = samples.size() * sampleSize;

    std::string bytes = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, then the samples.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of the format
    AppendLittleEndian(bytes, 1, 2);   // PCM
    AppendLittleEndian(bytes, 1, 2);   // channels
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * sampleSize, 4);
    AppendLittleEndian(bytes, sampleSize, 2);
    AppendLittleEndian(bytes, sampleSize * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (float sample : samples) {
        const auto level = static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767);
        AppendLittleEndian(bytes, static_cast<uint16_t>(level), sampleSize);
    }

    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the check below catches a late write error as well as a path
    // that did not open.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
