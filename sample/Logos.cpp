// The two logos of the boot: the studio's raven badge and the engine's crystal, each beside its name.

#include <algorithm>
#include <cmath>

#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

// Draws two emblems pixel by pixel, sets each beside a name and a tagline, and adds the results to
// the pack as PNG files. The emblem functions return finished canvases of palette indices; Logo
// measures the lettering, sizes a new canvas to fit and composes the parts. Colours stay palette
// indices until ToRgba, just before the PNG is written.
constexpr char kRaven[] = R"(
.......kkk....
.....kknnnk...
....knnnnwnkk.
...knnnnnnnyyk
..knnnnnnnnkk.
.knnnnnnnnk...
knniinnnnnk...
kniiinnnnk....
.kniinnnnk....
..knnnnnk.....
...kknnk......
....kyyk......
...kyk.yk.....
)";

// A ring of amber with the raven inside, 52 pixels across.
Canvas RavenBadge() {
    constexpr int size = 52;
    Canvas badge(size, size);
    const double centre = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - centre, y - centre);
            // The tests run from the widest disc to the narrowest and each paints over the last,
            // so their order makes the rings. A pixel at distance 22 becomes 'k', then amber, and
            // fails the last two tests.
            if (d <= 25.5) badge.Set(x, y, Ink('k'));
            if (d <= 24.0) badge.Set(x, y, Ink(y < centre - 6 ? 'y' : 'o'));
            if (d <= 20.5) badge.Set(x, y, Ink('k'));
            if (d <= 19.5) badge.Set(x, y, Ink(y < centre ? 'C' : 'c'));
        }
    }
    badge.Blit(Canvas::FromGrid(kRaven), 5, 4, 3);
    return badge;
}

// A cut crystal of blues with a light face, 40 x 52.
Canvas Crystal() {
    Canvas gem(40, 52);
    for (int y = 0; y < 52; ++y) {
        // Half the row's width: 6 at the top, 19 at row 15, the full 20 at row 16, then down to 1
        // at row 51, so the tip is still two pixels wide.
        const int half = y < 16 ? 6 + y * 14 / 16 : 20 - (y - 16) * 20 / 36;
        for (int x = 20 - half; x < 20 + half; ++x) {
            const bool left = x < 20;
            const char key = y < 16 ? (left ? 'C' : 'c') : (left ? 'b' : 'i');
            gem.Set(x, y, Ink(key));
        }
    }
    for (int y = 0; y < 16; ++y) gem.Set(20 - 6 - y * 14 / 16 + (y * 14 / 16) / 2 + 3, y, Ink('w'));
    for (int y = 16; y < 52; ++y) gem.Set(20, y, Ink('n'));
    for (int x = 0; x < 40; ++x) {
        if (gem.At(x, 16) != 0) gem.Set(x, 16, Ink('w'));
    }
    // The outline adds a pixel on each side, so Logo measures this emblem as 42 x 54.
    return gem.Outlined(Ink('k'));
}

Canvas Logo(const Canvas& emblem, std::string_view name, char nameInk, std::string_view tagline, char lineInk) {
    constexpr int kNameScale = 5, kTagScale = 2, kGap = 16;
    const int textWidth = LetteringWidth(name, kNameScale);
    const int width = emblem.width + kGap + textWidth + 2;
    const int textHeight = 7 * kNameScale + 12 + 7 * kTagScale + 2;
    const int height = std::max(emblem.height, textHeight) + 2;
    Canvas logo(width, height);
    logo.Blit(emblem, 0, (height - emblem.height) / 2);
    const int textX = emblem.width + kGap;
    const int nameY = (height - textHeight) / 2;
    Canvas lettering(textWidth + 2, 7 * kNameScale + 2);
    DrawLettering(lettering, name, 1, 1, kNameScale, Ink(nameInk));
    logo.Blit(lettering, textX, nameY);
    logo.Fill(textX, nameY + 7 * kNameScale + 6, textWidth, 2, Ink(lineInk));
    const int tagWidth = LetteringWidth(tagline, kTagScale);
    // Ends flush with the rule above it: "GAME WORKS", 118 wide, starts 87 pixels into the 205 of
    // "KORVATH".
    DrawLettering(logo, tagline, textX + textWidth - tagWidth, nameY + 7 * kNameScale + 12, kTagScale, Ink('G'));
    return logo;
}

}  // namespace

void AddLogos(content::PackWriter& pack) {
    pack.Add("KORVATH.png", content::WritePng(ToRgba(Logo(RavenBadge(), "KORVATH", 'n', "GAME WORKS", 'o'))));
    pack.Add("QELBRIN.png", content::WritePng(ToRgba(Logo(Crystal(), "QELBRIN", 'i', "ENGINE", 'c'))));
}

}  // namespace sample
