// The menus' cells of the system atlas and the slide pad.

#include "sample/MenuArt.h"

#include <cmath>
#include <string>

namespace sample {
namespace {

using Rect = SheetPacker::Rect;

// Fills every pixel whose centre lies within `r` of (cx, cy).
void Disc(Canvas& canvas, double cx, double cy, double r, uint8_t ink) {
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) canvas.Set(x, y, ink);
        }
    }
}

// A round badge: dark rim, a lighter ring and a two-tone face, lit from the top.
Canvas Badge(int size, char rim, char ring, char top, char bottom) {
    Canvas c(size, size);
    const double mid = size * 0.5;
    Disc(c, mid, mid, mid, Ink(rim));
    Disc(c, mid, mid, mid - 1.2, Ink(ring));
    Canvas face(size, size);
    Disc(face, mid, mid, mid - 2.5, Ink(bottom));
    for (int y = 0; y < size / 2; ++y) {
        for (int x = 0; x < size; ++x) {
            if (face.At(x, y) != 0) face.Set(x, y, Ink(top));
        }
    }
    c.Blit(face, 0, 0);
    return c;
}

Canvas Centred(const Canvas& back, const Canvas& front, int dx = 0, int dy = 0) {
    Canvas out = back;
    out.Blit(front, (back.width - front.width) / 2 + dx, (back.height - front.height) / 2 + dy);
    return out;
}

Canvas ArrowBadge(int direction, bool pressed) {
    Canvas badge = pressed ? Badge(48, 'k', 'w', 'Y', 'y') : Badge(48, 'k', 'g', 'i', 'n');
    Canvas arrow = Triangle(11, pressed ? 'o' : 'w').Outlined(Ink('k'));
    for (int k = 0; k < direction; ++k) arrow = Turned(arrow);
    return Centred(badge, arrow);
}

// Fills eight cells with the pieces of a frame sheet of 24 x 24 (corners 8 x 8) placed at `at`.
void FramePieces(std::vector<Rect>& cells, int first, Rect at) {
    const int x = at.x, y = at.y;
    const Rect pieces[8] = {{x, y, 8, 8},     {x + 16, y, 8, 8},     {x, y + 16, 8, 8}, {x + 16, y + 16, 8, 8},
                            {x + 8, y, 8, 8}, {x + 8, y + 16, 8, 8}, {x, y + 8, 8, 8},  {x + 16, y + 8, 8, 8}};
    for (int i = 0; i < 8; ++i) cells[first + i] = pieces[i];
}

Canvas CommandButton(char top, char bottom, char light, char edge) {
    Canvas c = Panel(128, 48, edge, light, top, bottom, 'k');
    // A thin inner line and a gloss band along the top.
    for (int x = 6; x < 122; ++x) c.Set(x, 4, Ink(light));
    for (int x = 6; x < 122; x += 2) c.Set(x, 43, Ink(light));
    return c;
}

Canvas TitleBar(int w) {
    Canvas c = Panel(w, 32, 'k', 'Y', 'i', 'n', 'k');
    c.Fill(3, 28, w - 6, 1, Ink('y'));
    // Diamond studs at both ends.
    for (int end = 0; end < 2; ++end) {
        const int cx = end == 0 ? 12 : w - 13;
        for (int d = 0; d < 4; ++d) {
            c.Fill(cx - d, 12 + d, 2 * d + 1, 1, Ink('y'));
            c.Fill(cx - d, 19 - d, 2 * d + 1, 1, Ink('y'));
        }
        c.Set(cx, 15, Ink('Y'));
    }
    return c;
}

Canvas ConditionIcon(char colour, std::string_view letter) {
    Canvas badge = Badge(16, 'k', colour, colour, colour);
    Canvas glyph(5, 7);
    DrawLettering(glyph, letter, 0, 0, 1, Ink('w'));
    return Centred(badge, glyph, 0, 0);
}

constexpr const char* kStar = R"(
.......kk.......
.......ky.......
......kyyk......
......kyyk......
kkkkkkyYyykkkkk.
kyyyyyYYYyyyyyk.
.kyyyYYYYYyyyk..
..kyyyYYYyyyk...
...kyyyyyyyk....
...kyyykyyyk....
..kyyyk.kyyyk...
..kyyk...kyyk...
.kyyk.....kyyk..
.kkk.......kkk..
)";

// The job mark stands 6 units before the job's name in the status rows and the save list, so it is 6 wide.
constexpr const char* kCrest = R"(
kkkkkk
kyyyyk
kycCyk
kyCwyk
kyCwyk
kycCyk
kycCyk
.kyyk.
.kyyk.
..kk..
)";

constexpr const char* kLock = R"(
.....kkkkk.....
....kgggggk....
...kgk...kgk...
...kgk...kgk...
...kgk...kgk...
.kkkkkkkkkkkkk.
kyyyyyyyyyyyyyk
kyYYYYYYYYYYYyk
kyYyyyykyyyyYyk
kyYyyykkkyyyYyk
kyYyyyykyyyyYyk
kyYyyyykyyyyYyk
kyyyyyyyyyyyyyk
.kkkkkkkkkkkkk.
)";

constexpr const char* kBackArrow = R"(
.......kk.............
......kwk.............
.....kwwkkkkkkkkkk....
....kwwwwwwwwwwwwwkk..
...kwwwwwwwwwwwwwwwwk.
....kwwkkkkkkkkkwwwwwk
.....kwk........kkwwwk
......kk..........kwwk
...................kwk
..................kwwk
.........kkkkkkkkkwwk.
........kwwwwwwwwwwk..
.........kkkkkkkkkk...
)";

}  // namespace

Canvas Panel(int w, int h, char edge, char light, char top, char bottom, char shade) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
            if (dx + dy < 2) continue;
            char key;
            if (dx == 0 || dy == 0 || dx + dy == 2) {
                key = edge;
            } else if (y == 1 || x == 1 || (dx + dy == 3 && (x < w / 2) == (y < h / 2))) {
                key = (x >= w - 2 || y >= h - 2) ? shade : light;
            } else if (y == h - 2 || x == w - 2) {
                key = shade;
            } else {
                // Halfway down the fill turns, with one dithered row between the two.
                const int half = h / 2;
                key = y < half - 1 ? top : y > half ? bottom : ((x + y) % 2 == 0 ? top : bottom);
            }
            c.Set(x, y, Ink(key));
        }
    }
    return c;
}

Canvas Triangle(int size, char ink) {
    Canvas c(2 * size - 1, size);
    for (int row = 0; row < size; ++row) c.Fill(size - 1 - row, row, 2 * row + 1, 1, Ink(ink));
    return c;
}

Canvas Turned(const Canvas& canvas) {
    Canvas out(canvas.height, canvas.width);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) out.Set(canvas.height - 1 - y, x, canvas.At(x, y));
    }
    return out;
}

Canvas Flipped(const Canvas& canvas) {
    Canvas out(canvas.width, canvas.height);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) out.Set(x, canvas.height - 1 - y, canvas.At(x, y));
    }
    return out;
}

void AddMenuCells(SheetPacker& packer, std::vector<Rect>& cells) {
    // The list's scroll arrows: 5 and 6 point down, 7 and 8 up, each dim and lit for the blink.
    const Canvas up = Triangle(6, 'w').Outlined(Ink('k'));
    cells[7] = packer.Place(up.Recoloured('w', 'c'));
    cells[8] = packer.Place(up);
    cells[5] = packer.Place(Flipped(up).Recoloured('w', 'c'));
    cells[6] = packer.Place(Flipped(up));

    // Arrow buttons: 9 left, 11 up, 13 right, 15 down; one higher while pressed.
    const struct { int cell, turns; } arrows[] = {{9, 3}, {11, 0}, {13, 1}, {15, 2}};
    for (const auto& a : arrows) {
        cells[a.cell] = packer.Place(ArrowBadge(a.turns, false));
        cells[a.cell + 1] = packer.Place(ArrowBadge(a.turns, true));
    }

    // Lasting conditions, by the order that the status rows draw them.
    const struct {
        int cell;
        char colour;
        const char* letter;
    } conditions[] = {{57, 'G', "X"}, {58, 'e', "F"}, {59, 'b', "M"}, {60, 'v', "P"},
                      {61, 'r', "K"}, {62, 'p', "C"}, {63, 'o', "S"}};
    for (const auto& c : conditions) cells[c.cell] = packer.Place(ConditionIcon(c.colour, c.letter));

    cells[156] = packer.Place(Canvas::FromGrid(kStar));
    cells[201] = packer.Place(Canvas::FromGrid(kCrest));
    cells[219] = packer.Place(Canvas::FromGrid(kLock));

    // The main menu's commands: ready, pressed and greyed.
    cells[190] = packer.Place(CommandButton('i', 'n', 'c', 'k'));
    cells[191] = packer.Place(CommandButton('o', 'y', 'Y', 'k'));
    cells[192] = packer.Place(CommandButton('G', 'G', 'g', 'k'));

    // The title bars of the screens, short and long.
    cells[210] = packer.Place(TitleBar(200));
    cells[302] = packer.Place(TitleBar(368));

    // Party tabs: 211 the chosen one, 212 the others.
    Canvas tabOn = Panel(96, 32, 'k', 'Y', 'y', 'o', 'h');
    Canvas tabOff = Panel(96, 32, 'k', 'c', 'i', 'n', 'k');
    cells[211] = packer.Place(tabOn);
    cells[212] = packer.Place(tabOff);

    // The volume knob, stretched over the bar's height.
    Canvas knob = Panel(30, 26, 'k', 'w', 'C', 'c', 'i');
    for (int k = 0; k < 3; ++k) knob.Fill(11 + 3 * k, 7, 1, 12, Ink('i'));
    cells[220] = packer.Place(knob);

    // Play and stop.
    Canvas play = Badge(40, 'k', 'g', 'e', 'd');
    cells[249] = packer.Place(Centred(play, Turned(Triangle(10, 'w')).Outlined(Ink('k')), 2, 0));
    Canvas stop = Badge(40, 'k', 'g', 'm', 'p');
    Canvas square(14, 14);
    square.Fill(0, 0, 14, 14, Ink('w'));
    cells[250] = packer.Place(Centred(stop, square.Outlined(Ink('k'))));

    // Back: a turning arrow on a small panel.
    const Canvas back = Canvas::FromGrid(kBackArrow);
    cells[279] = packer.Place(Centred(Panel(80, 40, 'k', 'c', 'i', 'n', 'k'), back));
    cells[280] = packer.Place(Centred(Panel(80, 40, 'k', 'Y', 'o', 'y', 'h'), back.Recoloured('w', 'Y'), 0, 1));

    // The frame at 202 (the dialog title's border) gets its lower half and sides; its top pieces 202, 203 and 206
    // are drawn with the title border.
    Canvas lower(24, 24);
    for (int y = 0; y < 24; ++y) {
        lower.Set(0, y, Ink('k'));
        lower.Set(1, y, Ink('y'));
        lower.Set(22, y, Ink('y'));
        lower.Set(23, y, Ink('k'));
    }
    lower.Fill(0, 22, 24, 1, Ink('y'));
    lower.Fill(0, 23, 24, 1, Ink('k'));
    lower.Set(0, 23, 0);
    lower.Set(23, 23, 0);
    std::vector<Rect> pieces(8, Rect{0, 0, 0, 0});
    FramePieces(pieces, 0, packer.Place(lower));
    cells[204] = pieces[2];
    cells[205] = pieces[3];
    cells[207] = pieces[5];
    cells[208] = pieces[6];
    cells[209] = pieces[7];
}

void AddPadAnimations(SheetPacker& packer, content::AnimationWriter& anim) {
    // The base: a ring with four arrow wells.
    Canvas base(128, 128);
    Disc(base, 64, 64, 64, Ink('k'));
    Disc(base, 64, 64, 62.5, Ink('G'));
    Disc(base, 64, 64, 60, Ink('x'));
    Disc(base, 64, 64, 30, Ink('k'));
    Disc(base, 64, 64, 28.5, Ink('n'));
    const Canvas dim = Triangle(12, 'g').Outlined(Ink('k'));
    const Canvas lit = Triangle(12, 'Y').Outlined(Ink('k'));
    // Up, down, left, right: the arrow's turns and where its well lies.
    const struct { int turns, x, y; } wells[] = {{0, 64, 16}, {2, 64, 112}, {3, 16, 64}, {1, 112, 64}};
    std::vector<Canvas> lits;
    for (const auto& w : wells) {
        Canvas d = dim, l = lit;
        for (int k = 0; k < w.turns; ++k) {
            d = Turned(d);
            l = Turned(l);
        }
        base.Blit(d, w.x - d.width / 2, w.y - d.height / 2);
        lits.push_back(l);
    }
    const Rect baseAt = packer.Place(base);
    const int baseCell = anim.Cell(0, baseAt.x, baseAt.y, baseAt.w, baseAt.h);
    std::vector<int> litCells;
    for (const Canvas& l : lits) {
        const Rect r = packer.Place(l);
        litCells.push_back(anim.Cell(0, r.x, r.y, r.w, r.h));
    }
    Canvas knob(48, 48);
    Disc(knob, 24, 24, 24, Ink('k'));
    Disc(knob, 24, 24, 22.5, Ink('c'));
    Disc(knob, 22, 21, 17, Ink('C'));
    Disc(knob, 19, 17, 7, Ink('w'));
    const Rect knobAt = packer.Place(knob);
    const int knobCell = anim.Cell(0, knobAt.x, knobAt.y, knobAt.w, knobAt.h);

    anim.Animation().Frame(1).Part(baseCell, -64, -64);
    for (int k = 0; k < 4; ++k) {
        const Canvas& l = lits[k];
        anim.Frame(1)
            .Part(baseCell, -64, -64)
            .Part(litCells[k], wells[k].x - l.width / 2 - 64, wells[k].y - l.height / 2 - 64);
    }
    anim.Animation().Frame(1).Part(knobCell, -24, -24);
}

}  // namespace sample
