/*
 * Renders a song as a 24-bar loop from its chords, patterns and melodies. Band places every note
 * on a grid of sixteenths and mixes it into one of three tracks: drums, backing for bass and pad,
 * and melody for lead and arpeggio. Record fills the tracks section by section, then gives each
 * its own effect before joining them. All three have the same loop length, so they stay aligned.
 */
#include "song.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace synth {
namespace {

constexpr int stepsPerBar = 16;
constexpr int barCount = 24;

constexpr Voice bassVoice{.wave = Wave::Saw, .cutoff = 1300, .sweep = 0.2f, .resonance = 1.3f, .decay = 0.2f};
constexpr Voice arpeggioVoice{.wave = Wave::Square, .cutoff = 4200, .sweep = 0.15f, .resonance = 1.4f, .decay = 0.08f};
constexpr Voice padVoice{
    .wave = Wave::Saw, .detune = 0.006f, .cutoff = 900, .sweep = 2, .attack = 0.3f, .release = 0.35f};

Voice LeadVoice(Wave wave) {
    return {.wave = wave,
            .detune = 0.004f,
            .vibrato = 0.007f,
            .cutoff = 3400,
            .sweep = 0.55f,
            .attack = 0.012f,
            .decay = 1.6f,
            .release = 0.07f};
}

// A voice that remembers the notes that it has played, since music repeats most of them.
class Instrument {
public:
    explicit Instrument(const Voice& voice) : voice(voice) {}

    // Only exactly equal frequencies and lengths share a recording. The reference stays valid as
    // more notes are added, because a map does not move its entries.
    const Sound& Play(float frequency, double seconds) {
        const auto [note, isNew] = notes.try_emplace({frequency, seconds});
        if (isNew) note->second = voice.Play(frequency, seconds);
        return note->second;
    }

private:
    Voice voice;
    std::map<std::pair<float, double>, Sound> notes;
};

Sound Kick() {
    return Voice{.slide = 0.75f, .attack = 0.004f, .decay = 0.1f, .release = 0.08f}.Play(62, 0.26).Add(
        Voice{.slide = 0.25f, .attack = 0.001f, .decay = 0.018f}.Play(260, 0.05), 0, 0.8f);
}

Sound Snare() {
    const Voice rattle{.wave = Wave::Noise, .pass = Pass::Band, .cutoff = 2600, .decay = 0.11f, .release = 0.05f};
    return rattle.Play(1, 0.24).Add(Voice{.slide = 0.7f, .decay = 0.04f}.Play(220, 0.14), 0, 0.45f);
}

Sound Cymbal(float seconds) {
    return Voice{.wave = Wave::Noise, .pass = Pass::High, .cutoff = 7000, .decay = seconds / 4}.Play(2, seconds);
}

// The `tone`th note of a chord, counted upwards from its root.
float ChordTone(const Chord& chord, int tone) {
    // Tones beyond the third continue an octave higher. Tone 7 of a major chord is its third, two
    // octaves up: 4 + 24 = 28 semitones above the root.
    const std::array intervals{0, chord.minor ? 3 : 4, 7};
    return Transpose(Pitch(chord.root), intervals.at(tone % 3) + 12 * (tone / 3));
}

enum class Mood { Calm, Steady, Driving };

// Records one song, a track for each group of instruments that shares effects.
class Band {
public:
    explicit Band(const Song& song) : song(song) {}

    Sound Record() {
        Accompany(song.verse, 0, 12, Mood::Steady);
        // A melody lasts eight bars, so this one fills bars 4 to 11 after four bars of
        // introduction, and the chorus melody fills bars 16 to 23.
        PlayMelody(song.verse, 4, 0.2f);
        Accompany(song.chorus, 12, 4, Mood::Calm);
        Accompany(song.chorus, 16, 8, Mood::Driving);
        PlayMelody(song.chorus, 16, 0.23f);
        // Bar 24 is where the loop begins again, so the last fill leads back into the opening.
        for (int bar : {4, 16, barCount}) LeadInto(bar);

        const double beat = 4 * step;
        const double dottedEighth = 3 * step;
        // Only the backing pumps with the beat and only the melody echoes; the drums stay dry. At
        // 120 beats per minute the pump repeats every 0.5 seconds and the echo every 0.375, so the
        // repeats fall between beats.
        return drums.Add(backing.Pump(beat, 0.6f)).Add(melody.Echo(dottedEighth, 0.33f, 3)).Saturate(1.1f).Master(0.9f);
    }

private:
    double TimeOf(int bar, int sixteenth = 0) const { return (bar * stepsPerBar + sixteenth) * step; }

    void Accompany(const Theme& theme, int firstBar, int bars, Mood mood) {
        for (int bar = firstBar; bar < firstBar + bars; ++bar) {
            // The chord follows the bar's place in the whole song. Sections must start on a
            // multiple of four to begin with the theme's first chord.
            const Chord& chord = theme.chords.at(bar % 4);
            PlayPad(chord, bar, mood == Mood::Steady ? 0.085f : 0.12f);
            PlayPattern(melody, arpeggio, song.arpeggio, chord, bar, mood == Mood::Calm ? 3 : 2, 0.11f);
            PlayPattern(backing, bass, mood == Mood::Calm ? "0.....0.....0..." : song.bass, chord, bar, 0, 0.55f);
            PlayDrums(bar, mood);
        }
    }

    void PlayPad(const Chord& chord, int bar, float gain) {
        // Every chord is folded into one octave, so that the pad moves by small steps.
        const float lowest = Pitch("G3") - 1;
        // Tones are only ever raised, by whole octaves. The limit lies 1 Hz under G3, so that
        // rounding cannot push G3 itself up an octave.
        for (int tone = 0; tone < 3; ++tone) {
            float pitch = ChordTone(chord, tone);
            while (pitch < lowest) pitch *= 2;
            // The release is added to the bar's length, so each chord fades out under the attack
            // of the next.
            backing.Add(pad.Play(pitch, TimeOf(1) + padVoice.release), TimeOf(bar), gain);
        }
    }

    void PlayPattern(Sound& track, Instrument& instrument, std::string_view pattern, const Chord& chord, int bar,
                     int octave, float gain) {
        // A pattern needs at least 16 characters, or at() throws. A digit counts chord tones: '4'
        // at octave 2 is tone 10, the third of the chord three octaves up.
        for (int i = 0; i < stepsPerBar; ++i) {
            if (pattern.at(i) == '.') continue;
            // A note followed by an empty step lasts two steps, otherwise one. The last step looks
            // round to the first of the same pattern.
            const bool hasRoom = pattern.at((i + 1) % stepsPerBar) == '.';
            const float pitch = ChordTone(chord, pattern[i] - '0' + 3 * octave);
            track.Add(instrument.Play(pitch, hasRoom ? 2 * step : step), TimeOf(bar, i), gain);
        }
    }

    void PlayDrums(int bar, Mood mood) {
        for (int i = 0; i < stepsPerBar; ++i) {
            const double time = TimeOf(bar, i);
            // Steps 2, 6, 10 and 14 are the off-beats and get the louder hat. The softer one fills
            // the other even steps and, when driving, the odd ones too.
            if (i % 4 == 2) {
                drums.Add(mood == Mood::Driving ? openHat : closedHat, time, 0.13f);
            } else if (mood == Mood::Driving || i % 2 == 0) {
                drums.Add(closedHat, time, 0.06f);
            }
            if (mood == Mood::Calm) continue;
            if (song.kick.at(i) == 'x') drums.Add(kick, time, 0.6f);
            // Steps 4 and 12 are the second and fourth beats.
            if (i % 8 == 4) drums.Add(snare, time, 0.6f);
        }
    }

    // A fill of falling toms, and a crash on the first beat of `bar`.
    void LeadInto(int bar) {
        constexpr Voice tom{.wave = Wave::Triangle, .slide = 0.55f, .decay = 0.08f};
        for (int hit = 0; hit < 4; ++hit) {
            // The toms take the last four sixteenths of the bar before, each three semitones lower
            // than the one before it.
            drums.Add(tom.Play(Transpose(240, -3 * hit), 0.25), TimeOf(bar - 1, 12 + hit), 0.35f);
        }
        drums.Add(Cymbal(1.8f), TimeOf(bar), 0.14f);
    }

    void PlayMelody(const Theme& theme, int firstBar, float gain) {
        std::vector<std::string> eighths;
        std::istringstream score{std::string(theme.melody)};
        for (std::string word; score >> word;) {
            std::erase(word, '|');
            if (!word.empty()) eighths.push_back(word);
        }
        // Each word is an eighth, so eight bars need exactly 64; bar lines are only for the
        // reader.
        if (eighths.size() != 64) throw std::invalid_argument("not eight bars: " + std::string(theme.melody));

        for (int i = 0; i < std::ssize(eighths); ++i) {
            if (eighths[i] == "-" || eighths[i] == ".") continue;
            // Each "-" lengthens the note before it: "A4 - - ." is held for three eighths, or six
            // steps, then rests. The dashes are skipped when the outer loop reaches them.
            int length = 1;
            while (i + length < std::ssize(eighths) && eighths[i + length] == "-") ++length;
            melody.Add(lead.Play(Pitch(eighths[i]), 2 * length * step), TimeOf(firstBar, 2 * i), gain);
        }
    }

    const Song& song;
    // Must stay above the tracks: members are initialised in order of declaration, and TimeOf
    // needs the step to size the loop.
    const double step = 60 / song.beatsPerMinute / 4;

    Instrument bass{bassVoice};
    Instrument arpeggio{arpeggioVoice};
    Instrument pad{padVoice};
    Instrument lead{LeadVoice(song.leadWave)};
    const Sound kick = Kick();
    const Sound snare = Snare();
    const Sound closedHat = Cymbal(0.06f);
    const Sound openHat = Cymbal(0.22f);

    Sound drums = Sound::Loop(TimeOf(barCount));
    Sound backing = drums;
    Sound melody = drums;
};

}  // namespace

Sound Perform(const Song& song) {
    return Band(song).Record();
}

}  // namespace synth
