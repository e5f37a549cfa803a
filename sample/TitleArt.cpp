/*
 * Builds the title logo in layers: the name is drawn in two inks, spliced, highlighted and
 * outlined, then placed between two enlarged lanterns with a rule and a centred subtitle beneath
 * it.
 */
#include "sample/TitleArt.h"

#include "sample/Icons.h"

namespace sample {

// "VESPERLIGHT" in gold over ember, a lantern on either side and the subtitle below.
Canvas TitlePicture() {
    constexpr int kScale = 4;
    const char* name = "VESPERLIGHT";
    const int nameWidth = LetteringWidth(name, kScale);
    Canvas upper(nameWidth, 7 * kScale), lower(nameWidth, 7 * kScale);
    DrawLettering(upper, name, 0, 0, kScale, Ink('y'));
    DrawLettering(lower, name, 0, 0, kScale, Ink('o'));
    Canvas lettering(nameWidth, 7 * kScale);
    // Letters are 7 cells of 4 pixels high, so the cut after 4 cells takes rows 0 to 15 from
    // `upper` and rows 16 to 27 from `lower`.
    lettering.Blit(upper.Cut(0, 0, nameWidth, 4 * kScale), 0, 0);
    lettering.Blit(lower.Cut(0, 4 * kScale, nameWidth, 3 * kScale), 0, 4 * kScale);
    for (int x = 0; x < nameWidth; ++x) {
        if (lettering.At(x, 0) != 0) lettering.Set(x, 0, Ink('Y'));
    }
    const Canvas framed = lettering.Outlined(Ink('H')).Outlined(Ink('k'));

    const Canvas lantern = icons::Lantern();
    constexpr int kLanternScale = 3;
    const int lanternWidth = lantern.width * kLanternScale;
    const int width = framed.width + 2 * (lanternWidth + 10);
    Canvas picture(width, 64);
    picture.Blit(lantern, 0, 2, kLanternScale);
    picture.Blit(lantern, width - lanternWidth, 2, kLanternScale);
    picture.Blit(framed, lanternWidth + 10, 0);

    const char* subtitle = "THE EMBER ROAD";
    Canvas sub(LetteringWidth(subtitle, 2), 14);
    DrawLettering(sub, subtitle, 0, 0, 2, Ink('i'));
    const Canvas subFramed = sub.Outlined(Ink('w'));
    picture.Blit(subFramed, (width - subFramed.width) / 2, framed.height + 8);
    // The rule fills rows 3 and 4 below the framed name, which leaves three clear rows before the
    // subtitle's canvas at 8.
    picture.Fill(lanternWidth + 10, framed.height + 3, framed.width, 2, Ink('o'));
    return picture;
}

}  // namespace sample
