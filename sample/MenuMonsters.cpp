// The monsters' battle pictures, "mon<image>_0.dat", which the bestiary shows: three small figures drawn large,
// and recoloured copies for their kin.

#include <cstdio>
#include <string>

#include "content/ImageWriter.h"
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

}  // namespace

void AddMonsterPictures(content::PackWriter& pack) {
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
