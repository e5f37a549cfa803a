// The sample game's sounds, synthesised: the title tune (music 56), the town's tune (music 2), the victory jingle (1)
// and five effects, with
// the loop tables of music and effects. Fixed notes and no randomness: the same bytes on every build.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/ByteWriter.h"
#include "content/SoundWriter.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

// Samples per second for every tune and effect. Render turns seconds into sample positions with it
// and ToPcm stamps it on the result, so the two must keep using the same value.
constexpr int kRate = 32000;
constexpr int kTitleMusic = 56;
constexpr int kVictoryJingle = 1;
constexpr int kTownMusic = 2;
// Shares the number 1 with the victory jingle without a clash: this one indexes the music loop
// table, while the jingle is stored under kind 1 as snd1_1.dat.
constexpr int kBattleMusic = 1;  // BattleScreen.cpp

// A note: MIDI key (0 rest), start and length in beats.
struct Note {
    int key;
    double start, length;
};

enum class Voice { Flute, Pluck, Bass, Pad };

// Equal temperament around key 69 at 440 Hz; twelve keys double the pitch, so 81 gives 880 Hz and
// 57 gives 220 Hz.
double Frequency(int key) {
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

// One sample of a note. The phase counts whole cycles since the note began, while t and length are
// in seconds and shape the loudness. Render keeps t below length, so the releases stay above zero.
double VoiceSample(Voice voice, double phase, double t, double length) {
    const double s = std::sin(2 * std::numbers::pi * phase);
    switch (voice) {
        case Voice::Flute: {
            const double attack = std::min(1.0, t / 0.04), release = std::min(1.0, (length - t) / 0.08);
            const double vibrato = 1.0;
            return vibrato * (s + 0.25 * std::sin(4 * std::numbers::pi * phase)) * attack * std::max(0.0, release) *
                   0.30;
        }
        // The decay takes no account of the note's length: after 0.2 s the level is down to about
        // 37 percent, however long the note is held.
        case Voice::Pluck: return (s + 0.4 * std::sin(6 * std::numbers::pi * phase)) * std::exp(-t * 5.0) * 0.22;
        case Voice::Bass: {
            // The arcsine of a sine is a triangle wave; the factor 2/pi brings it back to the
            // range -1 to 1.
            const double tri = 2.0 / std::numbers::pi * std::asin(s);
            return tri * std::exp(-t * 1.5) * std::min(1.0, (length - t) / 0.05) * 0.35;
        }
        case Voice::Pad: {
            const double attack = std::min(1.0, t / 0.3), release = std::min(1.0, (length - t) / 0.3);
            // The second sine runs 0.3 percent sharp, so the two drift in and out of step: at 220
            // Hz they beat about every 1.5 seconds.
            return (s + 0.5 * std::sin(2 * std::numbers::pi * phase * 1.003)) * attack * std::max(0.0, release) * 0.08;
        }
    }
    return 0.0;
}

// Adds the notes onto whatever the mix already holds, so voices are layered by calling this
// repeatedly on one mix. The mix grows to the end of the latest sounding note.
void Render(std::vector<double>& mix, const std::vector<Note>& notes, Voice voice, double bpm, int transpose = 0) {
    const double beat = 60.0 / bpm;
    for (const Note& note : notes) {
        // Tested before transposing, since a transposed 0 would sound as a real key. A rest adds
        // no samples, so a closing rest does not lengthen the mix.
        if (note.key == 0) continue;
        const double frequency = Frequency(note.key + transpose);
        const double length = note.length * beat;
        const size_t first = static_cast<size_t>(note.start * beat * kRate);
        const size_t count = static_cast<size_t>(length * kRate);
        if (mix.size() < first + count) mix.resize(first + count, 0.0);
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            mix[first + i] += VoiceSample(voice, frequency * t, t, length);
        }
    }
}

// Yields exactly the given number of frames: a shorter mix is padded with silence, a longer one is
// cut.
content::Pcm ToPcm(const std::vector<double>& mix, size_t frames) {
    content::Pcm pcm;
    pcm.rate = kRate;
    pcm.channels = 1;
    pcm.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double v = i < mix.size() ? mix[i] : 0.0;
        // Summed voices can exceed 1, so they are clamped first; full scale becomes 30000, which
        // fits 16 bits.
        pcm.samples[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 30000.0));
    }
    return pcm;
}

// Notes written as (key, beats) in sequence from a start beat.
std::vector<Note> Line(std::initializer_list<std::pair<int, double>> steps, double start = 0) {
    std::vector<Note> notes;
    for (const auto& [key, beats] : steps) {
        // A rest is kept as a note too, because its beats must still move the start of the next
        // one.
        notes.push_back({key, start, beats});
        start += beats;
    }
    return notes;
}

// A calm tune in D minor over eight bars of four beats, made to loop.
content::Pcm TitleTune() {
    constexpr double kBpm = 84;
    const std::vector<Note> melody =
        Line({{74, 1.5}, {76, 0.5}, {77, 1}, {81, 1}, {79, 2},   {77, 1},   {76, 1},   {74, 1.5}, {72, 0.5},
              {74, 1},   {77, 1},   {76, 3}, {0, 1},  {77, 1.5}, {79, 0.5}, {81, 1},   {84, 1},   {82, 2},
              {81, 1},   {79, 1},   {77, 1}, {76, 1}, {74, 1},   {73, 1},   {74, 3.5}, {0, 0.5}});
    std::vector<Note> bass, pad, harp;
    const int roots[8] = {50, 46, 48, 45, 50, 46, 43, 45};
    const int chords[8][3] = {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64},
                              {62, 65, 69}, {58, 62, 65}, {55, 58, 62}, {57, 61, 64}};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4.0;
        bass.push_back({roots[bar] - 12, at, 2});
        bass.push_back({roots[bar], at + 2, 2});
        for (int k = 0; k < 3; ++k) pad.push_back({chords[bar][k], at, 4});
        // Eight half-beat steps cycle through the chord, the second half an octave up: 62, 65, 69
        // gives 62, 65, 69, 62, 77, 81, 74, 77.
        for (int step = 0; step < 8; ++step)
            harp.push_back({chords[bar][step % 3] + (step >= 4 ? 12 : 0), at + step * 0.5, 0.5});
    }
    std::vector<double> mix;
    Render(mix, melody, Voice::Flute, kBpm);
    Render(mix, bass, Voice::Bass, kBpm);
    Render(mix, pad, Voice::Pad, kBpm);
    Render(mix, harp, Voice::Pluck, kBpm);
    // Eight bars of four beats make 32; at 84 beats a minute and 32000 samples a second that is
    // 731428 frames. The melody's lengths must also add up to 32 beats.
    const size_t frames = static_cast<size_t>(32 * 60.0 / kBpm * kRate);
    // The tail of the last notes wraps onto the start so the loop joins without a click.
    for (size_t i = frames; i < mix.size(); ++i) mix[i - frames] += mix[i];
    return ToPcm(mix, frames);
}

// A light walking tune in F major over eight bars, made to loop: a plucked melody over a skipping bass.
content::Pcm TownTune() {
    constexpr double kBpm = 112;
    const std::vector<Note> melody =
        Line({{72, 1},   {74, 0.5}, {76, 0.5}, {77, 1}, {72, 1},   {81, 1.5}, {79, 0.5}, {77, 2},   {74, 1}, {77, 0.5},
              {76, 0.5}, {74, 1},   {70, 1},   {72, 3}, {0, 1},    {72, 1},   {77, 0.5}, {79, 0.5}, {81, 1}, {84, 1},
              {82, 1},   {81, 1},   {79, 2},   {77, 1}, {76, 0.5}, {74, 0.5}, {76, 1},   {79, 1},   {77, 3}, {0, 1}});
    std::vector<Note> bass, pad;
    const int roots[8] = {53, 46, 48, 53, 50, 46, 48, 53};
    const int chords[8][3] = {{65, 69, 72}, {58, 62, 65}, {60, 64, 67}, {65, 69, 72},
                              {62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {65, 69, 72}};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4.0;
        // Odd beats rise a fifth above the low root: root 53 gives 41, 48, 41, 48.
        for (int beat = 0; beat < 4; ++beat) bass.push_back({roots[bar] - 12 + (beat % 2 == 1 ? 7 : 0), at + beat, 1});
        for (int k = 0; k < 3; ++k) pad.push_back({chords[bar][k], at, 4});
    }
    std::vector<double> mix;
    Render(mix, melody, Voice::Pluck, kBpm);
    // The same melody again an octave higher, layered over the plucked one.
    Render(mix, melody, Voice::Flute, kBpm, 12);
    Render(mix, bass, Voice::Bass, kBpm);
    Render(mix, pad, Voice::Pad, kBpm);
    const size_t frames = static_cast<size_t>(32 * 60.0 / kBpm * kRate);
    for (size_t i = frames; i < mix.size(); ++i) mix[i - frames] += mix[i];
    return ToPcm(mix, frames);
}

content::Pcm VictoryJingle() {
    constexpr double kBpm = 150;
    std::vector<double> mix;
    Render(mix, Line({{72, 0.5}, {72, 0.5}, {72, 0.5}, {72, 1.5}, {68, 1.5}, {70, 1.5}, {72, 1}, {70, 0.5}, {72, 3}}),
           Voice::Flute, kBpm);
    // Enters half a beat late, on the second melody note.
    Render(mix, Line({{48, 1.5}, {0, 0.5}, {44, 1.5}, {46, 1.5}, {48, 4}}, 0.5), Voice::Bass, kBpm);
    // The closing chord starts at beat 7.5, together with the melody's last note.
    Render(mix, {{60, 7.5, 3}, {64, 7.5, 3}, {67, 7.5, 3}}, Voice::Pad, kBpm);
    return ToPcm(mix, mix.size());
}

content::Pcm Effect(std::initializer_list<std::pair<int, double>> steps, Voice voice, double bpm) {
    std::vector<double> mix;
    Render(mix, Line(steps), voice, bpm);
    // Adds 640 frames, 20 ms of silence, after the last note.
    return ToPcm(mix, mix.size() + kRate / 50);
}

// A big-endian 16-bit count, then one byte per id from 0, set to 1 for a looping sound. An id in
// the list that is not below count is silently ignored.
content::Bytes LoopTable(int count, std::initializer_list<int> looping) {
    content::ByteWriter out(content::ByteOrder::Big);
    out.Int16(count);
    for (int id = 0; id < count; ++id) {
        bool loops = false;
        for (int n : looping) loops = loops || n == id;
        out.Int8(loops ? 1 : 0);
    }
    return out.bytes();
}

std::string SoundName(int kind, int id) {
    return "snd" + std::to_string(kind) + "_" + std::to_string(id) + ".dat";
}

}  // namespace

void AddSounds(content::PackWriter& pack) {
    // The count is the highest music number plus one, so a tune numbered above 56 needs a larger
    // table.
    pack.Add("bgm_loop.dat", LoopTable(kTitleMusic + 1, {kTitleMusic, kTownMusic, kBattleMusic, kWardenMusic}));
    pack.Add("se_setting.dat", LoopTable(48, {}));
    // Music is wrapped in a sound header; the jingle and the effects are added as bare Ogg data.
    pack.Add(SoundName(0, kTitleMusic), content::WithSoundHeader(content::OggFile(TitleTune(), 0.3f), 0, 0));
    pack.Add(SoundName(0, kTownMusic), content::WithSoundHeader(content::OggFile(TownTune(), 0.3f), 0, 0));
    pack.Add(SoundName(1, kVictoryJingle), content::OggFile(VictoryJingle(), 0.3f));
    // 1 confirm, 2 cancel or done, 3 refused, 6 a purchase or sale, 43 cursor, 45 buzzer, 47 save.
    pack.Add(SoundName(2, 1), content::OggFile(Effect({{84, 0.25}, {91, 0.5}}, Voice::Pluck, 240)));
    pack.Add(SoundName(2, 2), content::OggFile(Effect({{79, 0.25}, {72, 0.5}}, Voice::Pluck, 240)));
    pack.Add(SoundName(2, 3), content::OggFile(Effect({{50, 0.15}, {50, 0.3}}, Voice::Bass, 240)));
    pack.Add(SoundName(2, 6), content::OggFile(Effect({{86, 0.2}, {93, 0.2}, {98, 0.4}}, Voice::Pluck, 240)));
    pack.Add(SoundName(2, 43), content::OggFile(Effect({{88, 0.3}}, Voice::Pluck, 240)));
    pack.Add(SoundName(2, 45), content::OggFile(Effect({{45, 0.3}, {44, 0.6}}, Voice::Bass, 200)));
    // Story.cpp also plays this sound for the night at the inn and the granting of jobs, so a
    // change here is heard there too.
    pack.Add(SoundName(2, 47), content::OggFile(Effect({{76, 0.25}, {81, 0.25}, {88, 0.75}}, Voice::Flute, 240)));
}

}  // namespace sample
