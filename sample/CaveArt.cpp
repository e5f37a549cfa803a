// The Ashen Mine's pictures: its chip set (rock, floor, rails, the glowing ember floor, the mouth), the figures that
// stand in it (chests shut and open, Wynn, the waystone, the warden), its monsters' battle pictures, the mine's
// mark on the world, and the warden's tune.

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "content/ImageWriter.h"
#include "content/SoundWriter.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

constexpr int kChip = 32;
constexpr int kColumns = 16;
constexpr int kFrameW = 16, kFrameH = 24;  // a walker's frame, as the townsfolk's animation cuts it
constexpr int kMonsterScale = 5;

bool Speck(int x, int y, int seed, int oneIn) {
    const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                       static_cast<unsigned>(seed) * 83492791u;
    return (h >> 7) % static_cast<unsigned>(oneIn) == 0;
}

std::pair<int, int> At(int chip) {
    return {chip % kColumns * kChip, chip / kColumns * kChip};
}

void Gravel(Canvas& c, int x, int y, char base, char a, char b, int seed) {
    c.Fill(x, y, kChip, kChip, Ink(base));
    for (int py = 0; py < kChip; ++py) {
        for (int px = 0; px < kChip; ++px) {
            if (Speck(px, py, seed, 9)) c.Set(x + px, y + py, Ink(a));
            if (Speck(px, py, seed + 1, 17)) c.Set(x + px, y + py, Ink(b));
        }
    }
}

// Rock: dark blocks with lit upper edges, as a wall of the tunnel.
void Rock(Canvas& c, int x, int y) {
    c.Fill(x, y, kChip, kChip, Ink('n'));
    const int stones[][4] = {{1, 1, 14, 9},   {17, 1, 14, 12}, {1, 12, 10, 9},
                             {13, 15, 18, 8}, {1, 23, 16, 8},  {19, 25, 12, 6}};
    for (const auto& s : stones) {
        c.Fill(x + s[0], y + s[1], s[2], s[3], Ink('G'));
        c.Fill(x + s[0], y + s[1], s[2], 1, Ink('g'));
        c.Fill(x + s[0], y + s[1] + s[3] - 1, s[2], 1, Ink('k'));
    }
}

// Rails on gravel: two iron rails over wooden sleepers, running north to south.
void Rails(Canvas& c, int x, int y) {
    Gravel(c, x, y, 'G', 'g', 'n', 3);
    for (int py = 2; py < kChip; py += 8) c.Fill(x + 4, y + py, 24, 4, Ink('h'));
    for (int rail : {8, 22}) {
        c.Fill(x + rail, y, 2, kChip, Ink('g'));
        c.Fill(x + rail + 2, y, 1, kChip, Ink('k'));
    }
}

// Ember floor: cracks that glow, brighter in the second frame.
void Ember(Canvas& c, int x, int y, int frame) {
    Gravel(c, x, y, 'H', 'h', 'k', 5);
    const char glow = frame == 0 ? 'r' : 'o', core = frame == 0 ? 'o' : 'y';
    for (int i = 0; i < kChip; ++i) {
        const int a = (i * 7 / 5 + 3) % kChip, b = (kChip - 1 - i * 3 / 4 + 5) % kChip;
        c.Set(x + i, y + a, Ink(glow));
        c.Set(x + b, y + i, Ink(glow));
        if (i % 5 == 0) c.Set(x + i, y + a, Ink(core));
    }
    for (int py = 0; py < kChip; ++py) {
        for (int px = 0; px < kChip; ++px) {
            if (Speck(px, py, 11 + frame, 23)) c.Set(x + px, y + py, Ink(core));
        }
    }
}

// The mouth: the floor where daylight falls in from the world.
void Mouth(Canvas& c, int x, int y) {
    Gravel(c, x, y, 'g', 'w', 'G', 7);
    c.Fill(x, y + kChip - 4, kChip, 4, Ink('Y'));
}

Canvas CaveSheet() {
    Canvas c(kColumns * kChip, kColumns * kChip);
    auto [x, y] = At(kCaveRock);
    Rock(c, x, y);
    std::tie(x, y) = At(kCaveFloor);
    Gravel(c, x, y, 'G', 'g', 'n', 1);
    std::tie(x, y) = At(kCaveRails);
    Rails(c, x, y);
    for (int f = 0; f < 2; ++f) {
        std::tie(x, y) = At(kCaveEmber + f);
        Ember(c, x, y, f);
    }
    std::tie(x, y) = At(kCaveMouth);
    Mouth(c, x, y);
    return c;
}

// A still figure in every frame of a walker's sheet (3 columns, 4 rows), feet on the frame's bottom.
Canvas StillSheet(const Canvas& figure) {
    const Canvas outlined = figure.Outlined(Ink('k'));
    Canvas sheet(3 * kFrameW, 4 * kFrameH);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            sheet.Blit(outlined, col * kFrameW + (kFrameW - outlined.width) / 2,
                       row * kFrameH + kFrameH - outlined.height);
        }
    }
    return sheet;
}

Canvas Chest(bool open) {
    Canvas c(14, 12);
    if (open) {
        c.Fill(1, 0, 12, 4, Ink('H'));
        c.Fill(2, 1, 10, 2, Ink('k'));
        c.Fill(2, 3, 10, 2, Ink('y'));  // the glint of what lay inside, now taken
    } else {
        c.Fill(1, 1, 12, 4, Ink('h'));
        c.Fill(1, 1, 12, 1, Ink('o'));
    }
    c.Fill(1, 5, 12, 7, Ink('h'));
    c.Fill(1, 5, 12, 1, Ink('y'));
    c.Fill(6, open ? 5 : 4, 2, 3, Ink('y'));
    c.Fill(3, 7, 1, 4, Ink('H'));
    c.Fill(10, 7, 1, 4, Ink('H'));
    return c;
}

// The waystone: a grey standing stone with a blue rune that glows.
Canvas Waystone() {
    Canvas c(12, 22);
    for (int row = 0; row < 22; ++row) {
        const int inset = row < 4 ? 4 - row : 0;
        c.Fill(1 + inset, row, 10 - 2 * inset, 1, Ink(row % 7 == 0 ? 'g' : 'G'));
    }
    c.Fill(5, 6, 2, 9, Ink('c'));
    c.Fill(3, 9, 6, 2, Ink('c'));
    c.Fill(5, 9, 2, 2, Ink('C'));
    c.Fill(0, 20, 12, 2, Ink('n'));
    return c;
}

// The warden as it stands in the mine: a hooded shape of ash with two ember eyes.
Canvas WardenFigure() {
    Canvas c(16, 24);
    for (int row = 0; row < 24; ++row) {
        const int half = row < 6 ? 2 + row : 8;
        c.Fill(8 - half, row, 2 * half, 1, Ink(row < 3 ? 'g' : 'G'));
    }
    c.Fill(4, 6, 8, 5, Ink('k'));
    c.Fill(5, 8, 2, 2, Ink('o'));
    c.Fill(9, 8, 2, 2, Ink('o'));
    for (int x = 1; x < 16; x += 3) c.Fill(x, 21, 2, 3, Ink('r'));
    return c;
}

// Monster pictures, drawn at one pixel per five.
Canvas Enlarged(const Canvas& figure) {
    const Canvas outlined = figure.Outlined(Ink('k'));
    Canvas picture(outlined.width * kMonsterScale, outlined.height * kMonsterScale);
    picture.Blit(outlined, 0, 0, kMonsterScale);
    return picture;
}

// The warden's first form: a tall hooded shape of ash and soot, its eyes two coals.
Canvas WardenHooded() {
    Canvas c(24, 26);
    for (int row = 1; row < 26; ++row) {
        const int half = row < 9 ? 3 + row : 11;
        c.Fill(12 - half, row, 2 * half, 1, Ink(row % 6 == 1 ? 'g' : 'G'));
    }
    c.Fill(7, 7, 10, 7, Ink('k'));
    c.Fill(8, 9, 3, 2, Ink('o'));
    c.Fill(13, 9, 3, 2, Ink('o'));
    c.Fill(9, 10, 1, 1, Ink('y'));
    c.Fill(14, 10, 1, 1, Ink('y'));
    for (int x = 2; x < 22; x += 4) c.Fill(x, 23, 3, 3, Ink('n'));
    c.Fill(2, 15, 3, 6, Ink('n'));
    c.Fill(19, 15, 3, 6, Ink('n'));
    return c;
}

// Its second form: the hood burnt away, a body of glowing cinders with horns of flame.
Canvas WardenAblaze() {
    Canvas c(24, 26);
    for (int row = 6; row < 26; ++row) {
        const int half = row < 12 ? row - 2 : 10 - (row - 12) / 4;
        c.Fill(12 - half, row, 2 * half, 1, Ink(row % 5 == 0 ? 'o' : 'r'));
    }
    for (int i = 0; i < 6; ++i) {
        c.Fill(4 + i / 2, i, 2, 1, Ink('y'));
        c.Fill(18 - i / 2, i, 2, 1, Ink('y'));
    }
    c.Fill(8, 11, 8, 9, Ink('y'));
    c.Fill(10, 13, 4, 5, Ink('w'));
    c.Fill(7, 8, 3, 2, Ink('w'));
    c.Fill(14, 8, 3, 2, Ink('w'));
    c.Fill(0, 14, 4, 3, Ink('o'));
    c.Fill(20, 14, 4, 3, Ink('o'));
    return c;
}

// A bat of soot with singed wings.
Canvas SootBat() {
    Canvas c(18, 12);
    for (int i = 0; i < 7; ++i) {
        c.Fill(1 + i, 2 + i / 2, 1, 6 - i / 2, Ink('n'));
        c.Fill(16 - i, 2 + i / 2, 1, 6 - i / 2, Ink('n'));
    }
    c.Fill(7, 3, 4, 6, Ink('G'));
    c.Fill(7, 5, 1, 1, Ink('o'));
    c.Fill(10, 5, 1, 1, Ink('o'));
    c.Fill(1, 8, 2, 1, Ink('r'));
    c.Fill(15, 8, 2, 1, Ink('r'));
    return c;
}

// A crawler of slag: a low heap of stone on six legs, hot along its back.
Canvas SlagCrawler() {
    Canvas c(20, 12);
    for (int row = 0; row < 7; ++row) {
        const int half = 4 + row;
        c.Fill(10 - half, row + 1, 2 * half, 1, Ink(row < 2 ? 'o' : 'H'));
    }
    for (int leg = 0; leg < 3; ++leg) {
        c.Fill(3 + leg * 2, 8, 1, 3, Ink('k'));
        c.Fill(16 - leg * 2, 8, 1, 3, Ink('k'));
    }
    c.Fill(3, 4, 2, 2, Ink('y'));
    return c;
}

// The warden's tune: a low, driving line in E minor over a drone, short enough to loop.
content::Pcm WardenTune() {
    constexpr int kRate = 32000;
    constexpr double kBeat = 60.0 / 144.0;
    const int melody[16] = {64, 0, 67, 64, 71, 0, 69, 67, 64, 0, 62, 64, 66, 0, 67, 66};
    const int bass[4] = {40, 40, 36, 38};
    content::Pcm pcm;
    pcm.rate = kRate;
    pcm.channels = 1;
    const size_t frames = static_cast<size_t>(32 * kBeat * kRate);
    pcm.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const int beat = static_cast<int>(t / kBeat);
        const double within = t / kBeat - beat;
        double v = 0.0;
        const int key = melody[beat % 16];
        if (key != 0) {
            const double f = 440.0 * std::pow(2.0, (key - 69) / 12.0);
            v += (std::fmod(f * t, 1.0) < 0.5 ? 0.18 : -0.18) * (1.0 - within * 0.7);
        }
        const double fb = 440.0 * std::pow(2.0, (bass[beat / 8 % 4] - 69) / 12.0);
        v += 0.22 * (2.0 * std::fmod(fb * t, 1.0) - 1.0) * (beat % 2 == 0 ? 1.0 - within * 0.5 : 0.6);
        pcm.samples[i] = static_cast<int16_t>(std::lround(v * 30000.0));
    }
    return pcm;
}

std::string Name(const char* pattern, int n) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

void DrawMineMark(Canvas& c, int x, int y) {
    c.Fill(x, y, kChip, kChip, Ink('e'));
    for (int row = 0; row < 20; ++row) {
        const int half = 4 + row * 3 / 4;
        c.Fill(x + 16 - half, y + 6 + row, 2 * half, 1, Ink(row < 3 ? 'g' : 'G'));
    }
    c.Fill(x + 11, y + 16, 10, 10, Ink('k'));
    c.Fill(x + 10, y + 15, 12, 2, Ink('h'));
    c.Fill(x + 10, y + 15, 2, 11, Ink('h'));
    c.Fill(x + 20, y + 15, 2, 11, Ink('h'));
    c.Fill(x + 15, y + 22, 2, 2, Ink('o'));
}

void AddCaveArt(content::PackWriter& pack) {
    pack.Add(Name("mc%d_0.dat", kCaveChipImage), content::WriteIcp(ToPaletted(CaveSheet())));
    const std::pair<int, Canvas> figures[] = {
        {kClosedChestImage, StillSheet(Chest(false))},
        {kOpenChestImage, StillSheet(Chest(true))},
        {kMineWaystoneImage, StillSheet(Waystone())},
        {kWardenImage, StillSheet(WardenFigure())},
        {kWynnImage, WalkerSheet('y', 'd', 'H', 'o', 's', 'S')},
    };
    for (const auto& [image, sheet] : figures) {
        pack.Add(Name("fldchr%d_0.dat", image), content::WriteIcp(ToPaletted(sheet)));
    }
    const std::pair<int, Canvas> monsters[] = {
        {kWardenHoodedPicture, Enlarged(WardenHooded())},
        {kWardenAblazePicture, Enlarged(WardenAblaze())},
        {kSootBatPicture, Enlarged(SootBat())},
        {kSlagCrawlerPicture, Enlarged(SlagCrawler())},
    };
    for (const auto& [image, picture] : monsters) {
        pack.Add(Name("mon%d_0.dat", image), content::WriteIcp(ToPaletted(picture)));
    }
    pack.Add("snd0_" + std::to_string(kWardenMusic) + ".dat",
             content::WithSoundHeader(content::OggFile(WardenTune(), 0.3f), 0, 0));
}

}  // namespace sample
