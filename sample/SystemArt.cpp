// The system images ("sysimg%d_0.dat") and the system animations ("sysanm.dat") that address their cells: the atlas
// of windows, cursor, scroll bar and icons; battle marks; the clock, battery and bars of the letterbox; the title's
// badges and picture.

#include <array>
#include <string>
#include <vector>

#include "content/AnimationWriter.h"
#include "content/ImageWriter.h"
#include "game/services/DrawingCells.h"
#include "sample/EquipShopArt.h"
#include "sample/Icons.h"
#include "sample/MenuArt.h"
#include "sample/MenuMapArt.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

using content::AnimationWriter;
using content::Bytes;
using Rect = SheetPacker::Rect;

// Atlas cells beyond the highest named one stay empty, as do those nothing names.
constexpr int kAtlasCells = 305;

// A window frame from its top-left corner: the other corners are mirrors, each edge repeats the corner's last row
// or column, and the centre is `centre` (0 keeps it open).
Canvas FrameSheet(const char* corner, char centre) {
    const Canvas tl = Canvas::FromGrid(corner);
    Canvas sheet(24, 24);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const uint8_t ink = tl.At(x, y);
            sheet.Set(x, y, ink);
            sheet.Set(23 - x, y, ink);
            sheet.Set(x, 23 - y, ink);
            sheet.Set(23 - x, 23 - y, ink);
            for (int k = 8; k < 16; ++k) {
                const uint8_t top = tl.At(7, y), left = tl.At(x, 7);
                sheet.Set(k, y, top);
                sheet.Set(k, 23 - y, top);
                sheet.Set(x, k, left);
                sheet.Set(23 - x, k, left);
            }
        }
    }
    if (centre != 0) sheet.Fill(8, 8, 8, 8, Ink(centre));
    return sheet;
}

constexpr const char* kWindowCorner = R"(
..kkkkkk
.kwwwwww
kwwggggg
kwg.....
kwg.....
kwg.....
kwg.....
kwg.....
)";
constexpr const char* kBorderCorner = R"(
...kkkkk
..kggggg
.kgG....
kgG.....
kgG.....
kg......
kg......
kg......
)";
constexpr const char* kButtonCorner = R"(
..kkkkkk
.kwwwwww
kwwCCCCC
kwC.....
kwC.....
kwC.....
kwC.....
kwC.....
)";

// Fills eight (or nine) consecutive cells with the pieces of a frame placed at `at`.
void FrameCells(std::vector<Rect>& cells, int first, Rect at, bool centre) {
    const int x = at.x, y = at.y;
    const Rect pieces[9] = {{x, y, 8, 8},           {x + 16, y, 8, 8},     {x, y + 16, 8, 8},
                            {x + 16, y + 16, 8, 8}, {x + 8, y, 8, 8},      {x + 8, y + 16, 8, 8},
                            {x, y + 8, 8, 8},       {x + 16, y + 8, 8, 8}, {x + 8, y + 8, 8, 8}};
    for (int i = 0; i < (centre ? 9 : 8); ++i) cells[first + i] = pieces[i];
}

struct AtlasArt {
    Canvas sheet;
    std::vector<Rect> cells;
};

AtlasArt BuildAtlas() {
    SheetPacker packer(512, 512);
    std::vector<Rect> cells(kAtlasCells, Rect{255, 255, 1, 1});
    packer.Place(Canvas(1, 1));  // keeps 0, 0 free of art

    cells[atlas::kCursor] = packer.Place(icons::Cursor());

    const struct {
        int first;
        const char* corner;
        char recolourFrom, recolourTo, centre;
    } frames[] = {
        {atlas::kGradientFrame, kWindowCorner, 'w', 'w', 0},
        {atlas::kBorderFrame, kBorderCorner, 'g', 'g', 0},
        {atlas::kBorderFrameBright, kBorderCorner, 'g', 'y', 'x'},
        {atlas::kBorderFrameStrong, kBorderCorner, 'g', 'C', 'x'},
        {atlas::kButtonFrame, kButtonCorner, 'w', 'w', 0},
        {atlas::kButtonFramePressed, kButtonCorner, 'C', 'y', 0},
        {atlas::kFieldMessageFrame, kWindowCorner, 'g', 'y', 'x'},
        {atlas::kConfigButtonPressed, kButtonCorner, 'C', 'o', 0},
        {atlas::kConfigButton, kButtonCorner, 'C', 'g', 0},
        {atlas::kBattleWindowLit, kWindowCorner, 'g', 'C', 'x'},
        {atlas::kBattleWindow, kWindowCorner, 'w', 'w', 'x'},
    };
    for (const auto& f : frames) {
        Canvas sheet = FrameSheet(f.corner, f.centre).Recoloured(f.recolourFrom, f.recolourTo);
        // Styles eight apart share no centre; the others carry one for image windows.
        const bool centre = f.centre != 0;
        FrameCells(cells, f.first, packer.Place(sheet), centre);
    }

    // Scroll bar: arrows dim and lit, the track, the knob's ends and middle.
    const Canvas up = Canvas::FromGrid(R"(
...kk...
..kwwk..
.kwwwwk.
kwwwwwwk
kkkwwkkk
..kwwk..
..kkkk..
)");
    Canvas down(up.width, up.height);
    for (int y = 0; y < up.height; ++y) {
        for (int x = 0; x < up.width; ++x) down.Set(x, up.height - 1 - y, up.At(x, y));
    }
    cells[atlas::kScrollUpDim] = packer.Place(up.Recoloured('w', 'G'));
    cells[atlas::kScrollUpLit] = packer.Place(up);
    cells[atlas::kScrollDownDim] = packer.Place(down.Recoloured('w', 'G'));
    cells[atlas::kScrollDownLit] = packer.Place(down);
    Canvas track(8, 8);
    track.Fill(1, 0, 6, 8, Ink('x'));
    track.Fill(0, 0, 1, 8, Ink('k'));
    track.Fill(7, 0, 1, 8, Ink('k'));
    cells[atlas::kScrollTrack] = packer.Place(track);
    const Canvas knobTop = Canvas::FromGrid(".kk.\nkwwk\nkwCk\nkwCk");
    Canvas knobMiddle(4, 4);
    for (int y = 0; y < 4; ++y) {
        knobMiddle.Set(0, y, Ink('k'));
        knobMiddle.Set(1, y, Ink('w'));
        knobMiddle.Set(2, y, Ink('C'));
        knobMiddle.Set(3, y, Ink('k'));
    }
    const Canvas knobBottom = Canvas::FromGrid("kwCk\nkwCk\nkCCk\n.kk.");
    cells[atlas::kKnobTop] = packer.Place(knobTop);
    cells[atlas::kKnobMiddle] = packer.Place(knobMiddle);
    cells[atlas::kKnobBottom] = packer.Place(knobBottom);

    // The dialog title's top border and the window shadow.
    cells[atlas::kTitleBorderLeft] = packer.Place(Canvas::FromGrid("..kkkkkk\n.kyyyyyy\nkyYYYYYY\nkyy....."));
    cells[atlas::kTitleBorderEdge] = packer.Place(Canvas::FromGrid("kkkkkkkk\nyyyyyyyy\nYYYYYYYY\nyyyyyyyy"));
    cells[atlas::kTitleBorderRight] = packer.Place(Canvas::FromGrid("kkkkkk..\nyyyyyyk.\nYYYYYYyk\n.....yyk"));
    Canvas shadow(16, 16);
    shadow.Fill(0, 0, 16, 16, Ink('q'));
    shadow.Fill(2, 2, 12, 12, Ink('a'));
    cells[atlas::kWindowShadow] = packer.Place(shadow);

    // Item icons by the cells the icon tables name; each picture fills its cell and the next.
    using icons::Item;
    const struct {
        int cell;
        Item item;
    } items[] = {{64, Item::Potion},  {66, Item::Knife},   {68, Item::Sword}, {70, Item::Sword}, {72, Item::Axe},
                 {74, Item::Spear},   {76, Item::Spear},   {78, Item::Staff}, {80, Item::Staff}, {82, Item::Bow},
                 {84, Item::Axe},     {86, Item::Bow},     {88, Item::Knife}, {90, Item::Sword}, {92, Item::Staff},
                 {94, Item::Fist},    {96, Item::Shield},  {98, Item::Helm},  {100, Item::Helm}, {102, Item::Helm},
                 {104, Item::Armour}, {106, Item::Armour}, {108, Item::Robe}, {110, Item::Robe}, {112, Item::Ring},
                 {114, Item::Ring}};
    std::array<Rect, static_cast<int>(Item::Count)> placedItems{};
    for (int i = 0; i < static_cast<int>(Item::Count); ++i) {
        placedItems[i] = packer.Place(icons::ItemIcon(static_cast<Item>(i)));
    }
    for (const auto& [cell, item] : items) {
        cells[cell] = cells[cell + 1] = placedItems[static_cast<int>(item)];
    }
    cells[1] = placedItems[static_cast<int>(Item::Fist)];
    cells[atlas::kContinueIcon] = placedItems[static_cast<int>(Item::Chest)];

    // Magic icons: the picture and its greyed copy.
    using icons::Magic;
    const struct {
        int cell;
        Magic magic;
    } magic[] = {{116, Magic::Flame}, {118, Magic::Heal}, {120, Magic::Spark}, {122, Magic::Song},
                 {125, Magic::Spark}, {127, Magic::Moon}, {129, Magic::Moon},  {131, Magic::Heal}};
    for (const auto& [cell, kind] : magic) {
        const Canvas picture = icons::MagicIcon(kind);
        cells[cell] = packer.Place(picture);
        cells[cell + 1] = packer.Place(picture.Greyed());
    }
    cells[123] = cells[127];
    cells[124] = cells[128];
    cells[293] = packer.Place(icons::MagicIcon(Magic::Song).Greyed());

    AddMenuCells(packer, cells);
    AddFieldButtonCells(packer, cells);
    AddMapCells(packer, cells);
    AddEquipShopCells(packer, cells);
    AddBattleCells(packer, cells);
    return {packer.Sheet(), cells};
}

Bytes AtlasAnimation(const std::vector<Rect>& cells) {
    AnimationWriter anim;
    anim.Image(0, 0);
    for (const Rect& r : cells) anim.Cell(0, r.x, r.y, r.w, r.h);
    anim.Animation().Frame(1).Part(atlas::kCursor, 0, 0);
    return anim.Build();
}

// Battle marks: the command cursor (data 1), a status bubble (data 3) and ability icons (data 4), one image each.
struct SmallArt {
    Bytes image;
    Bytes animation;
};

// The battle's command cursor (data 1) and the slide pad (data 2) share image 2.
struct CursorAndPad {
    Bytes image;
    Bytes cursor;
    Bytes pad;
};

CursorAndPad BattleCursorArt() {
    SheetPacker packer(256, 256);
    const Rect arrow = packer.Place(Canvas::FromGrid(R"(
kkkk.....
kyyykk...
kyYYyyk..
kyYYYYyk.
kyyyykk..
kkkk.....
)"));
    AnimationWriter anim;
    anim.Image(2, 2);
    const int cell = anim.Cell(0, arrow.x, arrow.y, arrow.w, arrow.h);
    anim.Animation().Frame(6).Part(cell, -9, -3).Frame(6).Part(cell, -7, -3).Loop(0, 12);
    content::AnimationWriter pad;
    pad.Image(2, 2);
    AddPadAnimations(packer, pad);
    return {content::WriteIcp(ToPaletted(packer.Sheet())), anim.Build(), pad.Build()};
}

SmallArt StatusArt() {
    SheetPacker packer(32, 16);
    Canvas z(12, 8);
    DrawLettering(z, "Z", 0, 0, 1, Ink('C'));
    const Rect sleep = packer.Place(z.Outlined(Ink('k')));
    AnimationWriter anim;
    anim.Image(3, 3);
    const int cell = anim.Cell(0, sleep.x, sleep.y, sleep.w, sleep.h);
    anim.Animation().Frame(8).Part(cell, 0, 0).Frame(8).Part(cell, 2, -3).Frame(8).Part(cell, 4, -6).Loop(0, 24);
    return {content::WriteIcp(ToPaletted(packer.Sheet())), anim.Build()};
}

SmallArt AbilityArt() {
    SheetPacker packer(64, 64);
    AnimationWriter anim;
    anim.Image(4, 4);
    const icons::Item pictures[] = {icons::Item::Fist, icons::Item::Sword, icons::Item::Potion, icons::Item::Shield};
    for (icons::Item item : pictures) {
        const Rect r = packer.Place(icons::ItemIcon(item));
        anim.Cell(0, r.x, r.y, r.w, r.h);
    }
    anim.Animation().Frame(1).Part(0, 0, 0);
    return {content::WriteIcp(ToPaletted(packer.Sheet())), anim.Build()};
}

constexpr const char* kSpark = R"(
.......ww.......
.......ww.......
.......YY.......
......wYYw......
......YwwY......
.....YwwwwY.....
..YYYwwwwwwYYY..
wwYwwwwwwwwwwYww
wwYwwwwwwwwwwYww
..YYYwwwwwwYYY..
.....YwwwwY.....
......YwwY......
......wYYw......
.......YY.......
.......ww.......
.......ww.......
)";

// The letterbox: digits, separator, bar backgrounds, battery states, the hourly bell and the save mark.
SmallArt ClockArt() {
    SheetPacker packer(128, 64);
    AnimationWriter anim;
    anim.Image(5, 5);
    std::vector<Rect> cells(40, Rect{127, 63, 1, 1});
    for (int digit = 0; digit < 10; ++digit) {
        Canvas glyph(5, 7);
        DrawLettering(glyph, std::string(1, static_cast<char>('0' + digit)), 0, 0, 1, Ink('w'));
        cells[digit] = packer.Place(glyph.Outlined(Ink('k')));
    }
    Canvas colon(5, 7);
    DrawLettering(colon, ":", 0, 0, 1, Ink('w'));
    cells[10] = packer.Place(colon.Cut(1, 0, 2, 7).Outlined(Ink('k')));
    // Battery: empty-ish, half, full, charging, on the mains.
    const char* battery = R"(
kkkkkkkkkkkk.
kwwwwwwwwwwkk
kw........wkw
kw........wkw
kwwwwwwwwwwkk
kkkkkkkkkkkk.
)";
    const Canvas body = Canvas::FromGrid(battery);
    for (int level = 0; level < 5; ++level) {
        Canvas b = body;
        const int bars = level < 3 ? level + 1 : 3;
        const char ink = level == 0 ? 'r' : level == 3 ? 'y' : 'l';
        for (int bar = 0; bar < bars; ++bar) b.Fill(2 + bar * 3, 2, 2, 2, Ink(ink));
        if (level == 4) b.Fill(2, 2, 8, 2, Ink('c'));
        cells[11 + level] = packer.Place(b);
    }
    const Canvas bell = Canvas::FromGrid(R"(
....kk....
...kyyk...
..kyYyyk..
..kyYyyk..
.kyYyyyyk.
kyyyyyyyyk
kkkkkkkkkk
....ko....
)");
    cells[16] = packer.Place(bell);
    const Canvas quill = Canvas::FromGrid(R"(
......kk
.....kwk
....kwk.
...kwk..
..kwk...
.kyk....
kyk.....
kk......
)");
    cells[17] = packer.Place(quill);
    Canvas panel(30, 24);
    panel.Fill(1, 0, 28, 24, Ink('k'));
    panel.Fill(0, 1, 30, 22, Ink('k'));
    panel.Fill(1, 1, 28, 22, Ink('n'));
    cells[18] = packer.Place(panel);
    // Bar backgrounds: strips stretched over the bars, darkest at the outer edge.
    const char* shades = "kknnnnii";
    Canvas topBar(2, 8), bottomBar(2, 8), leftBar(8, 2), rightBar(8, 2);
    for (int k = 0; k < 8; ++k) {
        const uint8_t ink = Ink(shades[k]);
        topBar.Fill(0, k, 2, 1, ink);
        bottomBar.Fill(0, 7 - k, 2, 1, ink);
        leftBar.Fill(k, 0, 1, 2, ink);
        rightBar.Fill(7 - k, 0, 1, 2, ink);
    }
    cells[33] = packer.Place(topBar);
    cells[34] = packer.Place(bottomBar);
    cells[35] = packer.Place(leftBar);
    cells[36] = packer.Place(rightBar);
    for (const Rect& r : cells) anim.Cell(0, r.x, r.y, r.w, r.h);

    // 0, 1 and 6 are not shown; each still holds one frame.
    anim.Animation().Frame(1).Part(0, 0, 0);
    anim.Animation().Frame(1).Part(0, 0, 0);
    anim.Animation();  // 2: battery beside a horizontal clock, one frame per state
    for (int state = 0; state < 5; ++state) anim.Frame(1).Part(11 + state, 0, -6);
    anim.Animation();  // 3: the hourly bell swings
    const int swing[] = {0, 2, 0, -2, 0, 2, 0, -2};
    for (int x : swing) anim.Frame(4).Part(16, x - 5, -8);
    anim.Animation();  // 4: clock across the top bar; frames place hour, hour, separator, minute, minute
    const int across[] = {-28, -21, -14, -11, -4};
    for (int i = 0; i < 5; ++i) anim.Frame(1).Part(i == 2 ? 10 : 0, across[i], -9);
    anim.Animation();  // 5: clock down a side bar, on its panel
    const int columnX[] = {-7, 0, 0, -7, 0};
    const int rowY[] = {-20, -20, 0, -9, -9};
    for (int i = 0; i < 5; ++i) anim.Frame(1).Part(i == 2 ? 10 : 0, columnX[i], rowY[i]);
    anim.Frame(1).Part(18, -11, -22);
    anim.Animation().Frame(1).Part(0, 0, 0);
    anim.Animation();  // 7: battery in a side bar
    for (int state = 0; state < 5; ++state) anim.Frame(1).Part(11 + state, -6, -3);
    anim.Animation().Frame(15).Part(17, -4, -4).Frame(15).Loop(0, 30);  // 8: the save mark blinks

    // The battle's closing scene throws sparks cut from this image at (200, 24), 16 x 16, beside the letterbox's
    // cells; the battle tints them white and fades them in.
    Canvas sheet(256, 64);
    sheet.Blit(packer.Sheet(), 0, 0);
    sheet.Blit(Canvas::FromGrid(kSpark), 200, 24);
    return {content::WriteIcp(ToPaletted(sheet)), anim.Build()};
}

// The title: the icon badges (animations 0 .. 10, frame 0 each) and the footer lantern (5). The logo effect brings
// its picture as an effect image of its own.
SmallArt TitleArt() {
    SheetPacker packer(512, 128);
    AnimationWriter anim;
    anim.Image(6, 6);
    std::vector<int> cellOf(11, -1);
    for (int n = 0; n < 11; ++n) {
        if (n == 3) continue;
        Canvas badge;
        if (n == 5) {
            badge = icons::Lantern();
        } else {
            badge = Canvas(44, 44);
            const double c = 21.5;
            for (int y = 0; y < 44; ++y) {
                for (int x = 0; x < 44; ++x) {
                    const double d = (x - c) * (x - c) + (y - c) * (y - c);
                    if (d <= 21.5 * 21.5) badge.Set(x, y, Ink('k'));
                    if (d <= 20.0 * 20.0) badge.Set(x, y, Ink('g'));
                    if (d <= 18.5 * 18.5) badge.Set(x, y, Ink(y < 20 ? 'i' : 'n'));
                }
            }
            const Canvas symbol = icons::TitleSymbol(n);
            badge.Blit(symbol.Outlined(Ink('k')), 22 - (symbol.width + 2), 22 - (symbol.height + 2), 2);
        }
        const Rect r = packer.Place(badge);
        cellOf[n] = anim.Cell(0, r.x, r.y, r.w, r.h);
    }
    for (int n = 0; n < 11; ++n) {
        anim.Animation();
        if (cellOf[n] < 0) {
            anim.Frame(1);
            continue;
        }
        const int size = n == 5 ? 10 : 44;
        anim.Frame(1).Part(cellOf[n], -size / 2, -size / 2);
    }
    return {content::WriteIcp(ToPaletted(packer.Sheet())), anim.Build()};
}

Bytes SystemAnimationFile(const std::vector<Bytes>& blobs) {
    content::ByteWriter out(content::ByteOrder::Little);
    out.Int32(static_cast<int64_t>(blobs.size()));
    size_t offset = 4 + 4 * blobs.size();
    for (const Bytes& blob : blobs) {
        out.Int32(static_cast<int64_t>(offset));
        offset += (blob.size() + 3) / 4 * 4;
    }
    for (const Bytes& blob : blobs) out.Append(blob).Align(4);
    return out.bytes();
}

}  // namespace

void AddSystemArt(content::PackWriter& pack) {
    const AtlasArt atlasArt = BuildAtlas();
    const CursorAndPad cursor = BattleCursorArt();
    const SmallArt status = StatusArt(), ability = AbilityArt(), clock = ClockArt(), title = TitleArt();
    pack.Add("sysimg0_0.dat", content::WriteIcp(ToPaletted(atlasArt.sheet)));
    pack.Add("sysimg1_0.dat", BattleDigitsImage());
    pack.Add("sysimg2_0.dat", cursor.image);
    pack.Add("sysimg3_0.dat", status.image);
    pack.Add("sysimg4_0.dat", ability.image);
    pack.Add("sysimg5_0.dat", clock.image);
    pack.Add("sysimg6_0.dat", title.image);
    pack.Add("sysanm.dat",
             SystemAnimationFile({AtlasAnimation(atlasArt.cells), cursor.cursor, cursor.pad, status.animation,
                                  ability.animation, clock.animation, title.animation}));
}

}  // namespace sample
