// What the battle screen shows and plays beyond the monsters and backgrounds: the digits of its numbers (system image
// 1), the number popup that floats them over a struck actor (system effect 0), and the battle's tunes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "content/EffectWriter.h"
#include "content/SoundWriter.h"
#include "qelFramework/animation/EfcData.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

// Digit d of a row lies in the 15 x 15 cell at (16 d, row); the rows are HP lost, HP gained, MP lost, MP gained.
constexpr int kDigitPitch = 16, kDigitScale = 2;
constexpr struct {
    int y;
    char ink;
} kDigitRows[] = {{0, 'w'}, {24, 'l'}, {48, 'c'}, {72, 'v'}};

// The popup's five digit layers, most significant first, hop up over the struck actor's head (the battle pushes
// the popup 24 units down); each shows the digits image itself, so its animation entry (set 6, entry 0) brings no
// pictures.
constexpr int kPopupDigits = 5, kPopupImageSet = 6;
constexpr float kPopupDigitGap = 11.0f;
constexpr int kPopupFrames = 40;

constexpr int kBattleMusic = 1, kDefeatMusic = 9, kVictoryMusic = 37;
constexpr int kEscapeSound = 16, kMonsterFallsSound = 14, kFormPeelsSound = 15;

// A note of a tune: MIDI key (0 rest) and length in beats.
struct Step {
    int key;
    double beats;
};

// One voice laid over the mix from its first beat: a soft square wave with a short attack and a fading tail.
void Play(std::vector<double>& mix, int rate, double bpm, double fromBeat, const std::vector<Step>& steps,
          double level) {
    double beat = fromBeat;
    for (const Step& s : steps) {
        const double seconds = s.beats * 60.0 / bpm;
        if (s.key > 0) {
            const double hz = 440.0 * std::pow(2.0, (s.key - 69) / 12.0);
            const auto first = static_cast<size_t>(beat * 60.0 / bpm * rate);
            const auto frames = static_cast<size_t>(seconds * rate);
            if (mix.size() < first + frames) mix.resize(first + frames, 0.0);
            for (size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / rate;
                const double wave = std::sin(2 * std::numbers::pi * hz * t) > 0.0 ? 1.0 : -1.0;
                const double envelope =
                    std::min(1.0, t / 0.01) * std::exp(-t * 3.0) * std::min(1.0, (seconds - t) / 0.02);
                mix[first + i] += wave * envelope * level;
            }
        }
        beat += s.beats;
    }
}

content::Bytes Tune(double bpm, const std::vector<std::vector<Step>>& voices, bool looping) {
    content::Pcm pcm;
    std::vector<double> mix;
    for (size_t v = 0; v < voices.size(); ++v) Play(mix, pcm.rate, bpm, 0.0, voices[v], v == 0 ? 0.18 : 0.12);
    for (const double s : mix) pcm.samples.push_back(static_cast<int16_t>(std::clamp(s, -1.0, 1.0) * 30000.0));
    const content::Bytes ogg = content::OggFile(pcm, 0.3f);
    return looping ? content::WithSoundHeader(ogg, 0, 0) : ogg;
}

std::string SoundName(int kind, int id) {
    return "snd" + std::to_string(kind) + "_" + std::to_string(id) + ".dat";
}

}  // namespace

content::Bytes BattleDigitsImage() {
    Canvas sheet(10 * kDigitPitch, 96);
    for (const auto& row : kDigitRows) {
        for (int d = 0; d < 10; ++d) {
            DrawLettering(sheet, std::string(1, static_cast<char>('0' + d)), kDigitPitch * d + 2, row.y + 1,
                          kDigitScale, Ink(row.ink));
        }
    }
    return content::WriteIcp(ToPaletted(sheet.Outlined(Ink('k'))));
}

std::vector<content::Bytes> BattleSystemEffects() {
    content::EffectWriter popup(kPopupFrames);
    const float left = -kPopupDigitGap * (kPopupDigits - 1) / 2.0f;
    for (int i = 0; i < kPopupDigits; ++i) {
        const float x = left + kPopupDigitGap * static_cast<float>(i);
        popup.Layer(kEfcAnimation, false, kPopupImageSet, 0)
            .Track(kTrackContent)
            .Key(0, content::AnimeContent{})
            .Track(kTrackAnchor)
            .Key(0, content::Anchor{.xMode = kAnchorBaseObject, .yMode = kAnchorBaseObject, .yAlign = 0})
            .Track(kTrackPosition)
            .Key(0, content::Position{x, -40}, kEfcLinear)
            .Key(8, content::Position{x, -56}, kEfcLinear)
            .Key(14, content::Position{x, -48})
            .Track(kTrackColor)
            .Key(0, content::Colour{1, 1, 1, 1}, kEfcHold)
            .Key(30, content::Colour{1, 1, 1, 1}, kEfcLinear)
            .Key(kPopupFrames, content::Colour{1, 1, 1, 0});
    }
    return {popup.Build()};
}

void AddBattleSounds(content::PackWriter& pack) {
    // The fight: a driving bass under a short minor figure, four bars round and round.
    const std::vector<Step> lead = {{69, 0.5}, {72, 0.5}, {76, 1},   {74, 0.5}, {72, 0.5}, {71, 1},
                                    {69, 0.5}, {71, 0.5}, {72, 0.5}, {74, 0.5}, {76, 2},   {0, 0.5},
                                    {76, 0.5}, {79, 0.5}, {77, 0.5}, {76, 1},   {74, 1},   {72, 2}};
    std::vector<Step> bass;
    for (const int root : {45, 45, 43, 41, 45, 45, 40, 45}) {
        for (int i = 0; i < 4; ++i) bass.push_back({root, 0.5});
    }
    pack.Add(SoundName(0, kBattleMusic), Tune(152, {lead, bass}, true));
    // The win: a rising call; the loss: a slow fall.
    pack.Add(SoundName(0, kVictoryMusic),
             Tune(132, {{{67, 0.5}, {72, 0.5}, {76, 0.5}, {79, 1.5}, {76, 0.5}, {79, 3}}, {{48, 2}, {55, 4}}}, false));
    pack.Add(SoundName(0, kDefeatMusic), Tune(70, {{{64, 1}, {62, 1}, {60, 1}, {59, 3}}, {{45, 3}, {40, 3}}}, false));
    // Running off: quick steps going down.
    pack.Add(SoundName(2, kEscapeSound), Tune(480, {{{79, 0.5}, {74, 0.5}, {71, 0.5}, {67, 1}}}, false));
    // A monster falls: a quick tumble down; a boss sheds its form with a lower, slower one.
    pack.Add(SoundName(2, kMonsterFallsSound), Tune(720, {{{76, 0.5}, {71, 0.5}, {67, 0.5}, {60, 1}}}, false));
    pack.Add(SoundName(2, kFormPeelsSound), Tune(360, {{{55, 0.5}, {50, 0.5}, {43, 1.5}}}, false));
}

}  // namespace sample
