#pragma once

#include <string_view>

#include "sound.h"

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Pass { Low, Band, High };

// An instrument: an oscillator, a swept filter and an envelope. Times are seconds, frequencies Hz.
struct Voice {
    Wave wave = Wave::Sine;
    float detune = 0;   // adds two oscillators, this fraction sharp and flat
    float slide = 1;    // the pitch at the end, as a multiple of the pitch at the start
    float vibrato = 0;  // as a fraction of the pitch; sets in gradually

    Pass pass = Pass::Low;
    float cutoff = 12000;
    float sweep = 1;  // the cutoff at the end, as a multiple of the cutoff at the start
    float resonance = 0.7f;

    float attack = 0.002f;
    float decay = 0;  // the time to fade to about a third; 0 holds the level
    float release = 0.01f;

    // One note, `seconds` long with its release. Noise takes the frequency as its seed.
    Sound Play(float frequency, double seconds) const;
};

// The frequency of a note such as "A4", "F#3" or "Bb5". Throws on anything else.
float Pitch(std::string_view note);

float Transpose(float frequency, int semitones);

}  // namespace synth
