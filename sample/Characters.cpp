// The field's people: walking sprites in four facings for the party and the townsfolk, their animations
// ("field_anm.dat") and anime types, the shadow under a walker, the talkers' faces and the sea beyond the town's
// cliff (far background and background layer).

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "content/AnimationWriter.h"
#include "content/ByteWriter.h"
#include "game/data/BootPack.h"
#include "sample/Figures.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

using content::Bytes;

constexpr int kFrameW = 16, kFrameH = 24;
constexpr int kLegsRow = 19;  // the first row of the legs in a frame

// Half of the figure facing the viewer (columns 0-7; the other half mirrors it): 'h' hair, 's' skin, 'S' its shade,
// 'b' outfit, 'i' its shade, 'y' trim, 'H' shoes.
constexpr const char* kFrontHalf[kFrameH] = {
    "........", ".....kkk", "....khhh", "...khhhh", "...khhhh", "...khsss", "...kssks", "...kssss",
    "....kSss", ".....kSS", "....kkbb", "...kbbby", "..kbbbby", "..kbikby", "..kbikbb", "..kskkyy",
    "...kkbbb", "....kbii", "....kbbk", "....kiik", "....kiik", "....kHHk", "....kkkk", "........",
};
// Half of the figure seen from behind.
constexpr const char* kBackHalf[kFrameH] = {
    "........", ".....kkk", "....khhh", "...khhhh", "...khhhh", "...khhhh", "...khhhh", "...khhhh",
    "....khhh", ".....kSS", "....kkbb", "...kbbbb", "..kbbbbb", "..kbikbb", "..kbikbb", "..kskkbb",
    "...kkbbb", "....kbii", "....kbbk", "....kiik", "....kiik", "....kHHk", "....kkkk", "........",
};
// The figure facing left; facing right is its mirror.
constexpr const char* kSide = R"(
................
.....kkkkk......
....khhhhhk.....
...khhhhhhhk....
...kshhhhhhk....
..ksssshhhhk....
..kskssshhhk....
..kssssshhk.....
...kSsssshk.....
....kSSSk.......
.....kbbk.......
....kbbbbk......
....kbbbbbk.....
....kbyibbk.....
....kbyibbk.....
....kkskbbk.....
....kbbbbk......
....kiiiik......
....kbbbbk......
.....kiik.......
.....kiik.......
....kHHHk.......
....kkkkk.......
)";
// The side view's legs mid-stride.
constexpr const char* kSideStride[] = {
    "....kiikik......",
    "...kiik.kik.....",
    "..kHHk...kHk....",
    "..kkk....kkk....",
};

Canvas Mirrored(const Canvas& c) {
    Canvas out(c.width, c.height);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) out.Set(c.width - 1 - x, y, c.At(x, y));
    }
    return out;
}

Canvas FromHalves(const char* const* half) {
    Canvas c(kFrameW, kFrameH);
    for (int y = 0; y < kFrameH; ++y) {
        for (int x = 0; x < kFrameW / 2; ++x) {
            const uint8_t ink = Ink(half[y][x]);
            c.Set(x, y, ink);
            c.Set(kFrameW - 1 - x, y, ink);
        }
    }
    return c;
}

// A front or back step: the legs of one side (columns from `x0`, 8 wide) are lifted by one row.
Canvas LiftLeg(const Canvas& stand, int x0) {
    Canvas c = stand;
    for (int x = x0; x < x0 + kFrameW / 2; ++x) {
        for (int y = kLegsRow; y < kFrameH; ++y) c.Set(x, y - 1, stand.At(x, y));
        c.Set(x, kFrameH - 1, 0);
    }
    return c;
}

Canvas SideStride(const Canvas& stand) {
    Canvas c = stand;
    c.Fill(0, kLegsRow, kFrameW, kFrameH - kLegsRow, 0);
    for (int row = 0; row < 4; ++row) {
        for (int x = 0; x < kFrameW; ++x) c.Set(x, kLegsRow + row, Ink(kSideStride[row][x]));
    }
    return c;
}

// How a walker looks: hair, outfit (main, shade, trim) and skin (light, shade).
struct Colours {
    char hair, outfit, shade, trim, skin, skinShade;
};

Canvas Dressed(const Canvas& c, const Colours& k) {
    const std::pair<char, char> swaps[] = {{'h', k.hair}, {'b', k.outfit}, {'i', k.shade},
                                           {'y', k.trim}, {'s', k.skin},   {'S', k.skinShade}};
    Canvas out = c;
    for (size_t p = 0; p < c.pixels.size(); ++p) {
        for (const auto& [from, to] : swaps) {
            if (c.pixels[p] == Ink(from)) out.pixels[p] = Ink(to);
        }
    }
    return out;
}

}  // namespace

// Rows by facing (up, down, left, right), columns stand, step, other step. The first row is the figure facing the
// viewer, as the battle's walking sprites cut it.
Canvas WalkerSheet(char hair, char outfit, char shade, char trim, char skin, char skinShade) {
    const Colours colours{hair, outfit, shade, trim, skin, skinShade};
    const Canvas front = FromHalves(kFrontHalf), back = FromHalves(kBackHalf);
    const Canvas left = Canvas::FromGrid(kSide);
    const Canvas right = Mirrored(left);
    const Canvas frames[4][3] = {
        {front, LiftLeg(front, 0), LiftLeg(front, kFrameW / 2)},
        {back, LiftLeg(back, 0), LiftLeg(back, kFrameW / 2)},
        {left, SideStride(left), left},
        {right, Mirrored(SideStride(left)), right},
    };
    Canvas sheet(3 * kFrameW, 4 * kFrameH);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) sheet.Blit(Dressed(frames[row][col], colours), col * kFrameW, row * kFrameH);
    }
    return sheet;
}

namespace {

// The sheet's row of each facing (0 up, 1 down, 2 left, 3 right).
constexpr int kRowOfFacing[4] = {1, 0, 2, 3};

// Animation numbers of every walker's entry: stand 1-4 and walk 5-8 by facing, stepping in place 9-12, poses
// 13-17, vanishing 18 and riding a conveyor 63; 0 is standing facing down.
constexpr int kStandTop = 1, kWalkTop = 5, kStepTop = 9, kPoseTop = 13, kVanish = 18, kConveyor = 63;

Bytes WalkerAnimation(int stepFrames, int frameW = kFrameW, int frameH = kFrameH) {
    content::AnimationWriter anim;
    anim.Image(0, 0);
    int cells[4][3];
    for (int facing = 0; facing < 4; ++facing) {
        for (int col = 0; col < 3; ++col) {
            cells[facing][col] = anim.Cell(0, col * frameW, kRowOfFacing[facing] * frameH, frameW, frameH);
        }
    }
    const int x = -frameW / 2, y = -frameH + 4;  // the feet a little below the point the walker stands on
    const auto still = [&](int facing) { anim.Animation().Frame(60).Part(cells[facing][0], x, y).Loop(0, 60); };
    const auto walk = [&](int facing, int frames) {
        anim.Animation();
        for (int col : {1, 0, 2, 0}) anim.Frame(frames).Part(cells[facing][col], x, y);
        anim.Loop(0, 4 * frames);
    };
    still(1);                                                                 // 0
    for (int facing = 0; facing < 4; ++facing) still(facing);                 // 1-4
    for (int facing = 0; facing < 4; ++facing) walk(facing, stepFrames);      // 5-8
    for (int facing = 0; facing < 4; ++facing) walk(facing, stepFrames / 2);  // 9-12
    // Poses: a hop, a look to each side, a bow (the figure sinks a little), a spin.
    anim.Animation().Frame(8).Part(cells[1][0], x, y).Frame(8).Part(cells[1][0], x, y - 4).Loop(0, 16);
    anim.Animation().Frame(20).Part(cells[2][0], x, y).Frame(20).Part(cells[3][0], x, y).Loop(0, 40);
    anim.Animation().Frame(30).Part(cells[1][0], x, y + 2).Loop(0, 30);
    anim.Animation();
    for (int facing : {1, 2, 0, 3}) anim.Frame(6).Part(cells[facing][0], x, y);
    anim.Loop(0, 24);
    anim.Animation().Frame(10).Part(cells[1][1], x, y).Frame(10).Part(cells[1][2], x, y).Loop(0, 20);
    // Vanishing: the figure fades out and stays gone.
    anim.Animation();
    for (int step = 0; step < 8; ++step) {
        anim.Frame(4).Part(cells[1][0], x, y, {.colour = 0xFFFFFF00u | static_cast<uint32_t>(224 - step * 32)});
    }
    anim.Frame(1);
    for (int n = kVanish + 1; n < kConveyor; ++n) still(1);
    // On a conveyor: standing, bobbing gently.
    anim.Animation().Frame(8).Part(cells[1][0], x, y).Frame(8).Part(cells[1][0], x, y + 1).Loop(0, 16);
    return anim.Build();
}

// An offset table: the entry count, then each entry's little-endian offset (and with `withEnd` one more, where the
// last entry ends).
Bytes EntryTable(const std::vector<Bytes>& entries, bool withEnd) {
    content::ByteWriter out(content::ByteOrder::Little);
    out.Int32(static_cast<int>(entries.size()));
    int64_t at = 4 + 4 * static_cast<int64_t>(entries.size() + (withEnd ? 1 : 0));
    for (const Bytes& entry : entries) {
        out.Int32(at);
        at += static_cast<int64_t>(entry.size());
    }
    if (withEnd) out.Int32(at);
    for (const Bytes& entry : entries) out.Append(entry);
    return out.bytes();
}

std::string Name(const char* pattern, int a, int b) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

// ---- shadows and the sea ------------------------------------------------------------------------------------------

// A soft oval under the feet, 16 x 6.
Canvas ShadowPicture() {
    Canvas c(16, 8);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float dx = (static_cast<float>(x) - 7.5f) / 8.0f, dy = (static_cast<float>(y) - 2.5f) / 3.0f;
            const float d = dx * dx + dy * dy;
            if (d < 0.55f) {
                c.Set(x, y, Ink('a'));
            } else if (d < 1.0f) {
                c.Set(x, y, Ink('q'));
            }
        }
    }
    return c;
}

Bytes ShadowAnimation() {
    content::AnimationWriter anim;
    anim.Image(0, 0).Image(0, 1);
    const int cell = anim.Cell(0, 0, 0, 16, 6);
    anim.Animation().Frame(60).Part(cell, -8, 1).Loop(0, 60);  // 0: unused, the same oval
    anim.Animation().Frame(60).Part(cell, -8, 1).Loop(0, 60);  // 1: the shadow
    return anim.Build();
}

// The far sea: bands of sky and water from the horizon down (64 x 384, one column of cells), and a sheet of drifting
// clouds.
constexpr int kSeaBand = 64;
Canvas SeaPicture() {
    Canvas c(kSeaBand + 256, 384);
    const char bands[6] = {'C', 'C', 'c', 'b', 'b', 'i'};
    for (int band = 0; band < 6; ++band) c.Fill(0, band * kSeaBand, kSeaBand, kSeaBand, Ink(bands[band]));
    for (int y = 2 * kSeaBand; y < 6 * kSeaBand; y += 6) {
        for (int x = (y / 6) % 7; x < kSeaBand; x += 9) c.Fill(x, y, 3, 1, Ink(y < 3 * kSeaBand ? 'C' : 'c'));
    }
    // Clouds, at 64 .. 320 across the top 96 rows.
    const int puffs[][3] = {{40, 30, 14}, {58, 26, 18}, {80, 32, 12}, {170, 60, 12}, {188, 56, 16}, {206, 62, 10}};
    for (const auto& p : puffs) {
        for (int y = -p[2]; y <= p[2]; ++y) {
            for (int x = -2 * p[2]; x <= 2 * p[2]; ++x) {
                if (x * x + 4 * y * y <= 4 * p[2] * p[2]) c.Set(kSeaBand + p[0] + x / 2 + x, p[1] + y / 2, Ink('w'));
            }
        }
    }
    return c;
}

Bytes SeaAnimation() {
    content::AnimationWriter anim;
    anim.Image(0, 0);
    int bands[6];
    for (int band = 0; band < 6; ++band) bands[band] = anim.Cell(0, 0, band * kSeaBand, kSeaBand, kSeaBand);
    const int clouds = anim.Cell(0, kSeaBand, 0, 256, 96);
    // 0: the backdrop over the whole view, 640 x 384.
    anim.Animation().Frame(60);
    for (int band = 0; band < 6; ++band) {
        for (int x = 0; x < 640; x += kSeaBand) anim.Part(bands[band], x, band * kSeaBand);
    }
    anim.Loop(0, 60);
    // 1: clouds that drift slower than the map scrolls.
    anim.Animation().Frame(60).Part(clouds, 0, 0).Loop(0, 60);
    return anim.Build();
}

// Foam on the waves below the cliff, a 64 x 64 tile that the background layer repeats and moves.
Canvas FoamPicture() {
    Canvas c(64, 64);
    for (int y = 4; y < 64; y += 16) {
        for (int x = 0; x < 64; ++x) {
            const int wave = (x + y) % 32;
            if (wave < 6) c.Set(x, y + (wave < 3 ? 0 : 1), Ink(wave % 2 == 0 ? 'w' : 'C'));
        }
    }
    return c;
}

Bytes FoamAnimation() {
    content::AnimationWriter anim;
    anim.Image(0, 0);
    const int cell = anim.Cell(0, 0, 0, 64, 64);
    anim.Animation().Frame(60).Part(cell, 0, 0).Loop(0, 60);
    return anim.Build();
}

// ---- faces --------------------------------------------------------------------------------------------------------

// A 48 x 48 portrait: the face's oval in skin, hair over the top, eyes and a mouth, shoulders in the outfit.
Canvas FacePicture(const Colours& k, bool beard) {
    Canvas c(48, 48);
    c.Fill(0, 0, 48, 48, Ink('n'));
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const int dx = x - 24, dy = y - 22;
            if (dx * dx * 4 + dy * dy * 3 <= 4 * 14 * 14) c.Set(x, y, Ink(k.skin));
            if (y < 18 && dx * dx + (y - 16) * (y - 16) <= 17 * 17) c.Set(x, y, Ink(k.hair));
        }
    }
    c.Fill(4, 40, 40, 8, Ink(k.outfit));
    c.Fill(20, 38, 8, 4, Ink(k.skinShade));
    c.Fill(22, 40, 4, 8, Ink(k.trim));
    c.Fill(16, 22, 4, 4, Ink('k'));
    c.Fill(28, 22, 4, 4, Ink('k'));
    c.Set(17, 22, Ink('w'));
    c.Set(29, 22, Ink('w'));
    c.Fill(21, 31, 6, 2, Ink(k.skinShade));
    if (beard) {
        for (int y = 30; y < 40; ++y) c.Fill(24 - (40 - y), y, 2 * (40 - y), 1, Ink(k.hair));
    }
    return c.Outlined(Ink('k'));
}

// The townsfolk: image number, colours; and the speakers whose faces the messages show, by the speaker's row of the
// name list.
struct Townsperson {
    int image;
    Colours colours;
};
constexpr Townsperson kTownsfolk[] = {
    {kElderImage, {'w', 'v', 'p', 'y', 's', 'S'}},
    {kChildImage, {'o', 'e', 'd', 'w', 's', 'S'}},
    {kBakerImage, {'H', 'm', 'p', 'w', 'S', 'h'}},
    {kGuardImage, {'G', 'g', 'G', 'r', 's', 'S'}},
};

struct Speaker {
    Colours colours;
    bool beard;
};
// Rows of the name list: Teo, Maelis, Grandma Hesk, Pell, Marra, Dunstan.
constexpr Speaker kSpeakers[] = {
    {{'h', 'b', 'i', 'c', 's', 'S'}, false}, {{'r', 'b', 'i', 'c', 's', 'S'}, false},
    {{'w', 'v', 'p', 'y', 's', 'S'}, false}, {{'o', 'e', 'd', 'w', 's', 'S'}, false},
    {{'H', 'm', 'p', 'w', 'S', 'h'}, false}, {{'G', 'g', 'G', 'r', 's', 'S'}, true},
};

}  // namespace

Bytes AnimeTypeTable() {
    // Type 0 turns to each facing; type 1 always shows the down-facing pictures.
    content::ByteWriter out(content::ByteOrder::Big);
    out.Int16(2);
    for (int type = 0; type < 2; ++type) {
        out.Int8(0).Int8(kStandTop).Int8(kWalkTop).Int8(kStepTop).Int8(kPoseTop);
        for (int facing = 0; facing < 4; ++facing) out.Int8(type == 0 ? facing : 1);
    }
    return out.bytes();
}

void AddCharacters(content::PackWriter& pack) {
    // The party (the members' field animation), the townsfolk, who walk a little slower, and the vehicles.
    static_assert(kPartyAnimation == 0 && kTownsfolkAnimation == 1 && kVehicleAnimation == 2);
    pack.Add(kFieldAnimationFile,
             EntryTable({WalkerAnimation(8), WalkerAnimation(12), WalkerAnimation(8, 32, 24)}, false));

    for (const Townsperson& t : kTownsfolk) {
        const Colours& k = t.colours;
        pack.Add(Name(kCharaImagePattern, t.image, 0),
                 content::WriteIcp(ToPaletted(WalkerSheet(k.hair, k.outfit, k.shade, k.trim, k.skin, k.skinShade))));
    }
    for (int n = 0; n < static_cast<int>(sizeof kSpeakers / sizeof kSpeakers[0]); ++n) {
        pack.Add(Name("face%d_%d.dat", n, 0),
                 content::WriteIcp(ToPaletted(FacePicture(kSpeakers[n].colours, kSpeakers[n].beard))));
    }

    // Field resources: the far sea, the foam of the background layer and the shadow, each with its image.
    static_assert(kSeaResource == 0 && kFoamResource == 1 && kShadowResource == 2);
    pack.Add(kFieldEffectAnimationFile, EntryTable({SeaAnimation(), FoamAnimation(), ShadowAnimation()}, true));
    pack.Add(Name("feimg%d_%d.dat", kShadowResource, 0), content::WriteIcp(ToPaletted(ShadowPicture())));
    pack.Add(Name("feimg%d_%d.dat", kSeaResource, 0), content::WriteIcp(ToPaletted(SeaPicture())));
    pack.Add(Name("feimg%d_%d.dat", kFoamResource, 0), content::WriteIcp(ToPaletted(FoamPicture())));
}

}  // namespace sample
