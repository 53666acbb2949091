#pragma once

#include <array>
#include <span>
#include <string_view>

#include "voice.h"

namespace synth {

struct Chord {
    std::string_view root;  // the bass note
    bool minor = false;
};

// Four bars of chords, played twice under a melody of eight bars.
struct Theme {
    std::array<Chord, 4> chords;
    // Eighth notes: a note's name, "-" to hold it, "." to rest. "|" marks the bars for the reader.
    std::string_view melody;
};

// A piece of music. Its patterns are one bar of sixteenths, in which "." rests.
struct Song {
    double beatsPerMinute;
    Wave leadWave;
    std::string_view bass;      // chord tones: 0 root, 1 third, 2 fifth, 3 octave, and so on upwards
    std::string_view arpeggio;  // chord tones
    std::string_view kick;      // "x" strikes
    Theme verse;
    Theme chorus;
};

std::span<const Song> Songs();

// Plays a song as a seamless loop of 24 bars: opening, verse, breakdown, chorus.
Sound Perform(const Song& song);

}  // namespace synth
