/*
 * Holds three pieces of music as constant text and hands them out through one read-only span.
 * Nothing is parsed or checked here, so a mistyped note still compiles. An edit must keep sixteen
 * characters in a pattern and eight marks in a melody's bar.
 */
#include "song.h"

namespace synth {
namespace {

// Lets a chord read {"A1", minor}; one without it, such as {"F1"}, keeps the default of false.
constexpr bool minor = true;

// The four opening braces of a theme are the Theme, the std::array, the plain array inside it and
// the first Chord. Adjacent literals join with nothing between them, so a melody's fourth bar mark
// touches the next note, as in ". . |E5".
constexpr Song songs[] = {
    // Cruising, in A minor.
    {.beatsPerMinute = 104,
     .leadWave = Wave::Saw,
     .bass = "0.000.000.000.30",
     .arpeggio = "0123432101234542",
     .kick = "x...x...x...x...",
     .verse = {{{{"A1", minor}, {"F1"}, {"C2"}, {"G1"}}},
               "E5 - - A4 - B4 C5 - | A4 - - - - . G4 A4 | G4 - - C5 - D5 E5 - | D5 - - - - - . . |"
               "E5 - - A4 - B4 C5 - | F5 - - E5 - C5 A4 - | G4 - C5 - E5 - D5 C5 | B4 - - - - - . ."},
     .chorus = {{{{"F1"}, {"G1"}, {"A1", minor}, {"E2", minor}}},
                "A5 - - G5 - F5 E5 F5 | G5 - - D5 - - B4 D5 | E5 - - C5 - E5 A5 - | G5 - - - E5 - . . |"
                "A5 - - G5 - A5 C6 - | B5 - - G5 - - D5 G5 | A5 - - E5 - D5 C5 - | B4 - - - - - . ."}},
    // Brooding, in D minor.
    {.beatsPerMinute = 112,
     .leadWave = Wave::Square,
     .bass = "0.30.03.0.30.023",
     .arpeggio = "0.23.24.0.23.532",
     .kick = "x.....x.x.....x.",
     .verse = {{{{"D2", minor}, {"Bb1"}, {"G1", minor}, {"A1", minor}}},
               ". A4 D5 E5 F5 - E5 D5 | F5 - - D5 - - . . | . G4 Bb4 C5 D5 - C5 Bb4 | C5 - - A4 - - . . |"
               ". A4 D5 E5 F5 - G5 A5 | F5 - - D5 - - F5 - | G5 - F5 - D5 - Bb4 D5 | E5 - - - - - . ."},
     .chorus = {{{{"Bb1"}, {"C2"}, {"D2", minor}, {"A1"}}},
                "F5 - - - D5 - F5 - | G5 - - - E5 - G5 - | A5 - - F5 - - D5 F5 | E5 - - - C#5 - . . |"
                "F5 - - - Bb5 - A5 - | G5 - - - C6 - Bb5 - | A5 - - F5 - G5 A5 F5 | E5 - - C#5 - - A4 ."}},
    // A chase, in E minor.
    {.beatsPerMinute = 124,
     .leadWave = Wave::Saw,
     .bass = "0030003000300323",
     .arpeggio = "3202420232025242",
     .kick = "x...x...x...x..x",
     .verse = {{{{"E2", minor}, {"C2"}, {"A1", minor}, {"B1", minor}}},
               "B4 . B4 E5 - D5 B4 - | G4 - - - . G4 A4 B4 | C5 . C5 E5 - C5 A4 - | B4 - - - F#4 - . . |"
               "B4 . B4 E5 - F#5 G5 - | E5 - - - . E5 D5 C5 | A4 - C5 - E5 - G5 - | F#5 - - - D5 - . ."},
     .chorus = {{{{"C2"}, {"D2"}, {"G1"}, {"B1"}}},
                "G5 - E5 G5 - E5 G5 - | A5 - F#5 A5 - F#5 D5 - | B5 - - A5 - G5 D5 - | F#5 - - - D#5 - . . |"
                "G5 - E5 G5 - A5 G5 E5 | A5 - F#5 A5 - B5 A5 F#5 | G5 - - D5 - G5 B5 - | F#5 - D#5 - B4 - - ."}},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run, and its size follows
// the array when a song is added.
std::span<const Song> Songs() {
    return songs;
}

}  // namespace synth
