/*
 * Renders a note sample by sample, passing an oscillator through a filter and then an envelope.
 * Play drives both: every 16 samples it sets the pitch step and the filter's tuning, which hold in
 * between, while phase and filter state carry on from sample to sample. That state is local to the
 * call, so the same voice, frequency and length give the same sound, noise included.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float vibratoRate = 5.5f;
constexpr float vibratoOnset = 0.4f;
constexpr size_t samplesPerRetune = 16;

class Oscillator {
public:
    Oscillator(Wave wave, float phase, unsigned seed) : wave(wave), phase(phase), noise(seed) {}

    // `step` is the part of a period that one sample takes.
    float Next(float step) {
        phase += step;
        // One subtraction is enough because a step is expected to stay below a whole period.
        if (phase >= 1) phase -= 1;
        switch (wave) {
            case Wave::Sine: return std::sin(2 * pi * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            // Two saws half a period apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, at
            // 0.75 it is 0.5 + 0.5 = 1.
            case Wave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
            case Wave::Saw: return Saw(phase, step);
            case Wave::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
        }
        return 0;
    }

private:
    // The jump is spread over two samples, since a sharp one aliases into harsh overtones.
    static float Saw(float phase, float step) {
        // Each term acts only within one step of the jump and bends its side towards 0, so the
        // wave passes through the middle instead of leaping from 1 to -1.
        const float after = std::max(0.0f, 1 - phase / step);
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    Wave wave;
    float phase;
    std::minstd_rand noise;
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    Filter(Pass pass, float resonance) : pass(pass), damping(1 / resonance) {}

    void Tune(float cutoff) {
        // The tangent shoots up towards half the sample rate, so the cutoff is held to 0.45 of the
        // rate, 19845 Hz. The states are left alone, which lets the cutoff move during a note.
        gain = std::tan(pi * std::min(cutoff / sampleRate, 0.45f));
        scale = 1 / (1 + gain * (gain + damping));
    }

    float Next(float input) {
        // Solves high = input - damping * band - low for the current sample, so the feedback does
        // not lag by one.
        const float high = (input - (damping + gain) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        return pass == Pass::Low ? low : pass == Pass::Band ? band : high;
    }

private:
    Pass pass;
    float damping;
    float gain = 0;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace

Sound Voice::Play(float frequency, double seconds) const {
    const auto seed = static_cast<unsigned>(frequency);
    Oscillator centre(wave, 0, seed), sharp(wave, 0.3f, seed + 1), flat(wave, 0.7f, seed + 2);
    Filter filter(pass, resonance);
    const auto length = static_cast<float>(seconds);
    const float fade = decay > 0 ? std::exp(-1 / (decay * sampleRate)) : 1;

    Sound sound(seconds);
    float level = 1;
    float step = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        // True for the first sample, so the step and the filter are set before their first use.
        // The powers move by equal ratios: a slide of 0.5 takes 440 Hz to about 311 halfway and
        // 220 at the end.
        if (i % samplesPerRetune == 0) {
            const float wobble = vibrato * std::min(time / vibratoOnset, 1.0f) * std::sin(2 * pi * vibratoRate * time);
            step = frequency * std::pow(slide, time / length) * (1 + wobble) / sampleRate;
            filter.Tune(cutoff * std::pow(sweep, time / length));
        }
        float sample = centre.Next(step);
        if (detune > 0)
            sample = 0.7f * sample + 0.45f * (sharp.Next(step * (1 + detune)) + flat.Next(step * (1 - detune)));
        level *= fade;
        // The smallest factor wins, so a note shorter than its attack and release together turns
        // down before it reaches full level.
        sound.samples[i] = filter.Next(sample) * level * std::min({time / attack, (length - time) / release, 1.0f});
    }
    return sound;
}

float Pitch(std::string_view note) {
    constexpr std::string_view scale = "C D EF G A B";
    if (note.size() < 2 || scale.find(note[0]) == scale.npos || note.back() < '0' || note.back() > '9') {
        throw std::invalid_argument("not a note: " + std::string(note));
    }
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // A letter's index in `scale` is its semitones above C. "Bb1" gives 11 - 1 - 36 = -26; as A4
    // lies 9 above middle C, that is 35 semitones below 440 Hz, about 58.3 Hz.
    const int fromMiddleC = static_cast<int>(scale.find(note[0])) + accidental + 12 * (note.back() - '4');
    return Transpose(440, fromMiddleC - 9);
}

float Transpose(float frequency, int semitones) {
    return frequency * std::exp2(static_cast<float>(semitones) / 12);
}

}  // namespace synth
