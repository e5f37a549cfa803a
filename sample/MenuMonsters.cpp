// The monsters' battle pictures, "mon<image>_0.dat", which the bestiary shows: three small figures drawn large,
// and recoloured copies for their kin; and the battle backgrounds behind them.

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "content/EffectWriter.h"
#include "content/ImageWriter.h"
#include "qelFramework/animation/EfcData.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kScale = 5;

// A round-eared rodent with a long tail.
constexpr const char* kRodent = R"(
................
..hh.......hh...
.hSSh.....hSSh..
.hSShhhhhhhSSh..
..hhSSSSSSSSh...
..hSSwkSSwkSSh..
..hSSkkSSkkSSh..
..hSSSSmmSSSSh..
...hSSSSSSSSh...
..hhhSSSSSShhh..
.hSSShhhhhhSSSh.
.hSSSSSSSSSSSSh.
..hSSh.hh.hSSh.h
..hhh......hhh.h
..............h.
.............h..
)";

// A bat with its wings spread.
constexpr const char* kWinged = R"(
................
.i............i.
.ii...i..i...ii.
.iii..iiii..iii.
.iiii.iiii.iiii.
.iiiiiwkkwiiiii.
.iiiiikiikiiiii.
..iiiiimmiiiii..
..ii.iiiiii.ii..
..i...iiii...i..
.......ii.......
......i..i......
................
................
................
................
)";

// A heavy figure of stacked stone.
constexpr const char* kGolem = R"(
.....GGGGGG.....
....GggggggG....
....GgwkgwkG....
....GggggggG....
..GGGGggggGGGG..
.GggggGGGGggggG.
GgggggggggggggG.
GggGggggggggGggG
GggGGggggggGGggG
GgG.GggggggG.GgG
.G..GggggggG..G.
....GggGGggG....
...GgggGGgggG...
...GggG..GggG...
...GGGG..GGGG...
................
)";

Canvas Large(const char* grid, char from, char to) {
    Canvas figure = Canvas::FromGrid(grid);
    if (from != to) figure = figure.Recoloured(from, to);
    figure = figure.Outlined(Ink('k'));
    Canvas picture(figure.width * kScale, figure.height * kScale);
    picture.Blit(figure, 0, 0, kScale);
    return picture;
}

// Battle backgrounds 0 (a meadow) and 1 (a cave), and the four of the closing farewells: 26 dusk, 17 night, 12 dawn
// and 2 a clear noon, the last battle's. The battle loads the picture into its background slot and plays
// effect set 8's entry of the same number, which shows the picture again, as effect image (8, number), four times
// enlarged over the whole screen.
constexpr int kMeadowBackground = 0, kCaveBackground = 1;
constexpr int kNoonBackground = 2, kDawnBackground = 12, kNightBackground = 17, kDuskBackground = 26;
constexpr int kBackgroundNumbers[] = {kMeadowBackground, kCaveBackground,  kNoonBackground,
                                      kDawnBackground,   kNightBackground, kDuskBackground};
constexpr int kBackgroundEffectSet = 8;
constexpr int kBackgroundW = 160, kBackgroundH = 96, kBackgroundScale = 4;
// The ground starts a quarter down the picture, so that the battle's four party rows (centred 92 to 248 on the
// screen) and the enemies all stand on it.
constexpr int kHorizon = 26;
constexpr int kBackgroundFrames = 60;

// A sky of bands from the top, rolling hills in two shades and a grassy ground with tufts.
struct Scene {
    const char* sky;  // one key per band, top first
    char farHill, nearHill, ground, tuft;
    bool stars;
};

Canvas OpenScene(const Scene& scene) {
    Canvas picture(kBackgroundW, kBackgroundH);
    const int bands = static_cast<int>(std::string_view(scene.sky).size());
    const int bandH = (kHorizon + bands - 1) / bands;
    for (int b = 0; b < bands; ++b) picture.Fill(0, b * bandH, kBackgroundW, bandH, Ink(scene.sky[b]));
    // Dithered seams between the bands.
    for (int b = 1; b < bands; ++b) {
        for (int x = b % 2; x < kBackgroundW; x += 2) picture.Set(x, b * bandH, Ink(scene.sky[b - 1]));
    }
    if (scene.stars) {
        for (int k = 0; k < 40; ++k) picture.Set((k * 37 + 11) % kBackgroundW, (k * 13 + 3) % (kHorizon - 6), Ink('w'));
    }
    for (int x = 0; x < kBackgroundW; ++x) {
        const int far = kHorizon - 6 - static_cast<int>(5 * std::sin(x * 0.07) + 3 * std::sin(x * 0.19 + 1));
        const int near = kHorizon - 1 - static_cast<int>(3 * std::sin(x * 0.05 + 2));
        picture.Fill(x, far, 1, kHorizon - far, Ink(scene.farHill));
        picture.Fill(x, near, 1, kHorizon - near + 1, Ink(scene.nearHill));
    }
    picture.Fill(0, kHorizon, kBackgroundW, kBackgroundH - kHorizon, Ink(scene.ground));
    for (int x = 4; x < kBackgroundW; x += 13) {
        const int y = kHorizon + 6 + (x * 7) % (kBackgroundH - kHorizon - 10);
        picture.Set(x, y, Ink(scene.tuft));
        picture.Set(x + 2, y, Ink(scene.tuft));
        picture.Set(x + 1, y - 1, Ink(scene.tuft));
    }
    return picture;
}

Canvas BackgroundPicture(int number) {
    switch (number) {
        case kNoonBackground: return OpenScene({"bcCC", 'i', 'd', 'e', 'l', false});
        case kDawnBackground: return OpenScene({"ivmoY", 'p', 'd', 'e', 'l', false});
        case kNightBackground: return OpenScene({"kknni", 'n', 'k', 'd', 'e', true});
        case kDuskBackground: return OpenScene({"npmro", 'p', 'H', 'd', 'e', false});
        default: break;
    }
    Canvas picture(kBackgroundW, kBackgroundH);
    if (number == kCaveBackground) {
        picture.Fill(0, 0, kBackgroundW, kBackgroundH, Ink('k'));
        for (int x = 0; x < kBackgroundW; x += 20) picture.Fill(x, 0, 8, 10 + x % 30, Ink('n'));
        picture.Fill(0, kHorizon, kBackgroundW, kBackgroundH - kHorizon, Ink('G'));
        for (int x = 6; x < kBackgroundW; x += 26) picture.Fill(x, kHorizon + 6 + x % 14, 6, 3, Ink('H'));
        return picture;
    }
    return OpenScene({"bbbc", 'd', 'e', 'e', 'l', false});
}

}  // namespace

std::vector<content::Bytes> BattleBackgroundEffects() {
    std::vector<content::Bytes> effects(kDuskBackground + 1);
    for (const int number : kBackgroundNumbers) {
        content::EffectWriter effect(kBackgroundFrames);
        effect.Layer(kEfcImage, false, kBackgroundEffectSet, number)
            .Track(kTrackContent)
            .Key(0, content::ImageContent{.w = kBackgroundW, .h = kBackgroundH})
            .Track(kTrackScale)
            .Key(0, content::Scale{kBackgroundScale, kBackgroundScale, 1});
        effects[number] = effect.Build();
    }
    return effects;
}

void AddMonsterPictures(content::PackWriter& pack) {
    for (const int number : kBackgroundNumbers) {
        const content::Bytes picture = content::WriteIcp(ToPaletted(BackgroundPicture(number)));
        char name[32];
        std::snprintf(name, sizeof name, "btlbg%d_0.dat", number);
        pack.Add(name, picture);
        std::snprintf(name, sizeof name, "efcimg%d_%d_0.dat", kBackgroundEffectSet, number);
        pack.Add(name, picture);
    }
    const struct {
        int image;
        const char* grid;
        char from, to;
    } pictures[] = {
        {1, kRodent, 'S', 'S'}, {2, kWinged, 'i', 'i'}, {3, kRodent, 'S', 'e'},
        {4, kRodent, 'S', 'g'}, {5, kGolem, 'g', 'o'},  {6, kGolem, 'g', 'r'},
    };
    for (const auto& p : pictures) {
        char name[32];
        std::snprintf(name, sizeof name, "mon%d_0.dat", p.image);
        pack.Add(name, content::WriteIcp(ToPaletted(Large(p.grid, p.from, p.to))));
    }
}

}  // namespace sample
