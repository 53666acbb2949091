/*
 * Builds the sound effects from short synthesised layers and writes them as WAV files. Bell,
 * Chime, Blast and Whoosh are the shared materials. The recipes lay them over one another with
 * Add, which takes a start time in seconds and a gain, and some finish with echo or saturation
 * over the whole mix. SaveClips brings each result to its peak level last, so the gains inside a
 * recipe set the balance between layers, not the final loudness.
 */
#include "clips.h"

#include <initializer_list>

#include "voice.h"

namespace synth {
namespace {

// Peak levels: the more often a sound is heard, the softer it is.
constexpr float faint = 0.18f;
constexpr float soft = 0.32f;
constexpr float clear = 0.5f;
constexpr float loud = 0.75f;

// A glassy note: the overtone is out of tune and dies first.
Sound Bell(float frequency, float seconds) {
    // Both decays scale with the length, so short and long bells keep the same shape: 0.45 seconds
    // gives 0.1125 for the note and 0.05 for the overtone.
    return Voice{.decay = seconds / 4}
        .Play(frequency, seconds)
        .Add(Voice{.decay = seconds / 9}.Play(frequency * 2.76f, seconds), 0, 0.25f);
}

// Notes start `gap` apart and each rings for `ring` seconds, so they overlap when the gap is
// shorter. Three notes with a gap of 0.028 and a ring of 0.16 end after 0.216 seconds.
Sound Chime(std::initializer_list<const char*> notes, double gap, float ring) {
    Sound sound;
    double time = 0;
    for (const char* note : notes) {
        sound.Add(Bell(Pitch(note), ring), time);
        time += gap;
    }
    return sound;
}

// A falling thump under noise that darkens.
Sound Blast(float frequency, float brightness, float seconds) {
    const Voice thump{.slide = 0.35f, .decay = seconds / 4};
    // The sweep multiplies the cutoff, so a brightness of 3200 falls towards 256.
    const Voice debris{.wave = Wave::Noise, .cutoff = brightness, .sweep = 0.08f, .decay = seconds / 4};
    return thump.Play(frequency, seconds).Add(debris.Play(frequency, seconds), 0, 1.6f);
}

// Rushing air whose colour moves from one frequency to another.
Sound Whoosh(float from, float to, float seconds) {
    // Attack and release together fill the whole length, so the air swells and fades with no
    // steady part. From 450 to 2400 the sweep is about 5.3 and rises; from 7000 to 4000 it is
    // about 0.57 and falls.
    return Voice{.wave = Wave::Noise,
                 .pass = Pass::Band,
                 .cutoff = from,
                 .sweep = to / from,
                 .resonance = 2,
                 .attack = seconds * 0.2f,
                 .release = seconds * 0.8f}
        .Play(from, seconds);
}

Sound BulletSpawn() {
    return Voice{.wave = Wave::Triangle, .slide = 0.35f, .cutoff = 3000, .decay = 0.022f}.Play(1050, 0.075);
}

Sound BrekableBreak(const char* note) {
    const float pitch = Pitch(note);
    // The thump sits an octave below the note and the bell an octave above. The bell ends at 0.146
    // seconds, just inside the blast.
    return Blast(pitch / 2, 3200, 0.15f).Add(Bell(pitch * 2, 0.14f), 0.006, 0.45f);
}

Sound TakeDamage() {
    const Voice groan{
        .wave = Wave::Saw, .detune = 0.03f, .slide = 0.3f, .cutoff = 2600, .sweep = 0.15f, .decay = 0.17f};
    return Blast(170, 4000, 0.45f).Add(groan.Play(330, 0.5)).Saturate(2);
}

Sound ShieldActivated() {
    // Three times A3 is almost exactly E5, so the hum climbs to the first note of the chime, which
    // enters before the hum has ended.
    const Voice hum{.wave = Wave::Triangle, .detune = 0.01f, .slide = 3, .attack = 0.08f, .release = 0.15f};
    return hum.Play(Pitch("A3"), 0.32).Add(Chime({"E5", "B5"}, 0.05, 0.45f), 0.2, 0.6f);
}

Sound ShieldBreak() {
    return Blast(300, 9000, 0.3f).Add(Chime({"E7", "Bb6", "F6", "B5", "F#5"}, 0.035, 0.3f), 0, 0.5f);
}

Sound MissileSpawn() {
    return Whoosh(450, 2400, 0.32f).Add(Blast(160, 1200, 0.12f), 0, 0.35f);
}

Sound IceSpawn() {
    return Chime({"B6", "E6", "F#6"}, 0.028, 0.16f).Add(Whoosh(7000, 4000, 0.16f), 0, 0.4f);
}

Sound BossWarning() {
    const Voice siren{.wave = Wave::Saw,
                      .detune = 0.008f,
                      .slide = 1.33f,
                      .cutoff = 700,
                      .sweep = 3,
                      .resonance = 1.5f,
                      .attack = 0.04f,
                      .release = 0.1f};
    // The two sirens start six semitones apart, a tritone, which gives the harsh clash.
    const Sound wail = siren.Play(Pitch("A3"), 0.48).Add(siren.Play(Pitch("Eb4"), 0.48), 0, 0.6f);
    Sound sound = Blast(110, 600, 1);
    // Each wail lasts 0.48 seconds and the next starts 0.6 after it, which leaves a gap of 0.12
    // for the echo to fill.
    for (double time : {0.0, 0.6, 1.2}) sound.Add(wail, time);
    return sound.Echo(0.15, 0.25f, 2);
}

Sound BossDefeated() {
    // Three blasts come at 0, 0.16 and 0.36 seconds, the last one long enough to carry the chime.
    // Saturation follows the mixing, so that it presses all the layers together.
    return Blast(190, 5000, 0.4f)
        .Add(Blast(150, 4000, 0.4f), 0.16)
        .Add(Blast(110, 6000, 1.7f), 0.36, 1.5f)
        .Add(Chime({"A4", "E5", "A5", "C#6", "E6"}, 0.09, 1), 0.75, 0.45f)
        .Saturate(1.8f);
}

Sound LightningBullet() {
    const Voice arc{.wave = Wave::Saw, .detune = 0.2f, .slide = 0.3f, .cutoff = 5000, .decay = 0.025f};
    // Each crackle starts before the one before it has ended, so the three are heard as one jagged
    // discharge.
    return arc.Play(1500, 0.06)
        .Add(arc.Play(2100, 0.05), 0.035, 0.7f)
        .Add(arc.Play(1100, 0.09), 0.075, 0.6f)
        .Add(Whoosh(5000, 2500, 0.15f), 0, 0.3f);
}

Sound Click() {
    return Voice{.slide = 1.4f, .attack = 0.001f, .decay = 0.012f}.Play(820, 0.055).Add(Bell(1900, 0.03f), 0, 0.25f);
}

Sound Upgrade() {
    // The lift doubles from C4 to C5, the note on which the chime starts.
    const Voice lift{.wave = Wave::Square, .slide = 2, .cutoff = 900, .sweep = 3, .decay = 0.1f};
    return Chime({"C5", "G5", "C6"}, 0.06, 0.35f).Add(lift.Play(Pitch("C4"), 0.2), 0, 0.4f).Echo(0.1, 0.2f, 1);
}

Sound Reward() {
    return Chime({"G5", "C6", "E6", "G6"}, 0.055, 0.45f).Echo(0.12, 0.25f, 2);
}

Sound TakeUltimate() {
    const Voice brass{
        .wave = Wave::Saw, .detune = 0.007f, .cutoff = 6000, .sweep = 0.15f, .attack = 0.01f, .decay = 0.2f};
    Sound sound = Whoosh(400, 5000, 0.25f);
    // The four notes sound together as a chord, so each is added at a reduced gain. They enter at
    // 0.1 seconds, while the whoosh is still swelling or fading.
    for (const char* note : {"A3", "E4", "A4", "E5"}) sound.Add(brass.Play(Pitch(note), 0.7), 0.1, 0.4f);
    return sound.Add(Chime({"A5", "E6", "A6"}, 0.06, 0.5f), 0.1, 0.4f).Echo(0.13, 0.25f, 2);
}

Sound PowerUpRailGun() {
    const Voice coil{.wave = Wave::Saw,
                     .detune = 0.015f,
                     .slide = 10,
                     .cutoff = 400,
                     .sweep = 12,
                     .resonance = 3,
                     .attack = 0.6f,
                     .release = 0.06f};
    // The coil climbs tenfold from 90 to 900, and the bell answers an octave higher, just as the
    // coil is released.
    return coil.Play(90, 0.9).Add(Bell(1800, 0.25f), 0.85);
}

// Lighter than the player's own hurt, so that the two are never confused in a duel.
Sound AITakeDamage() {
    const Voice yelp{.wave = Wave::Square, .slide = 0.45f, .cutoff = 2400, .decay = 0.07f};
    return yelp.Play(700, 0.24).Add(Blast(260, 3000, 0.2f), 0, 0.7f);
}

Sound PVPCountdown() {
    const Voice beep{.wave = Wave::Square, .cutoff = 2200, .attack = 0.004f, .decay = 0.18f, .release = 0.08f};
    return beep.Play(Pitch("E5"), 0.24).Echo(0.1, 0.2f, 1);
}

}  // namespace

void SaveClips(const std::filesystem::path& folder) {
    const auto save = [&](const char* file, Sound sound, float peak) { sound.Master(peak).Save(folder / file); };
    save("bullet_spawn.wav", BulletSpawn(), faint);
    save("bullet_hit.wav", Blast(520, 3500, 0.05f), faint);
    // The three variants share one recipe and differ only in their note.
    save("brekable_break.wav", BrekableBreak("E5"), soft);
    save("brekable_break_2.wav", BrekableBreak("D5"), soft);
    save("brekable_break_3.wav", BrekableBreak("G5"), soft);
    save("take_damage.wav", TakeDamage(), loud);
    save("shield_activated.wav", ShieldActivated(), clear);
    save("shield_break.wav", ShieldBreak(), clear);
    save("missile_spawn.wav", MissileSpawn(), soft);
    save("ice_spawn.wav", IceSpawn(), faint);
    save("boss_warning.wav", BossWarning(), loud);
    save("boss_defeated.wav", BossDefeated(), loud);
    save("lightning_bullet.wav", LightningBullet(), faint);
    save("click.wav", Click(), soft);
    save("upgrade.wav", Upgrade(), clear);
    save("reward.wav", Reward(), clear);
    save("take_ultimate.wav", TakeUltimate(), loud);
    save("power_up_rail_gun.wav", PowerUpRailGun(), clear);
    save("ai_take_damage.wav", AITakeDamage(), clear);
    save("pvp_countdown.wav", PVPCountdown(), soft);
}

}  // namespace synth
