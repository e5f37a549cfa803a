// The party's battle figures: the walker's side view at twice its size, standing and striding, in a band below the
// walking frames of each character image, and the battle's animations over that band. A battle figure is 32 x 48,
// the size the battle gives a member's object, and stands centred on the member's place.

#include "content/AnimationWriter.h"
#include "sample/Figures.h"
#include "sample/PixelArt.h"

namespace sample {
namespace {

constexpr int kWalkW = 16, kWalkH = 24, kWalkRows = 4;
constexpr int kLeftRow = 2;  // the walker faces left, towards the enemies, in this row
constexpr int kScale = 2, kFigureW = kWalkW * kScale, kFigureH = kWalkH * kScale;
constexpr int kBandY = kWalkRows * kWalkH;
// The battle's animation numbers: 13 runs, 19 runs in a changed form, 3 (weak) stands sunk a little and slower, 9
// (fallen) lies on its side; every other one stands and breathes.
constexpr int kBattleAnimations = 20, kRun = 13, kRunChanged = 19, kWeak = 3, kFallen = 9;

}  // namespace

Canvas WithBattleFigures(const Canvas& walker) {
    Canvas sheet(walker.width, kBandY + 2 * kFigureH);
    sheet.Blit(walker, 0, 0);
    for (int col = 0; col < 2; ++col) {
        sheet.Blit(walker.Cut(col * kWalkW, kLeftRow * kWalkH, kWalkW, kWalkH), 0, kBandY + col * kFigureH, kScale);
    }
    return sheet;
}

content::Bytes BattleFigureAnimation() {
    content::AnimationWriter anim;
    anim.Image(0, 0);
    const int stand = anim.Cell(0, 0, kBandY, kFigureW, kFigureH);
    const int stride = anim.Cell(0, 0, kBandY + kFigureH, kFigureW, kFigureH);
    const int x = -kFigureW / 2, y = -kFigureH / 2;
    for (int n = 0; n < kBattleAnimations; ++n) {
        anim.Animation();
        if (n == kRun || n == kRunChanged) {
            anim.Frame(6).Part(stride, x, y).Frame(6).Part(stand, x, y).Loop(0, 12);
        } else if (n == kWeak) {
            anim.Frame(40).Part(stand, x, y + 4).Frame(40).Part(stand, x, y + 5).Loop(0, 80);
        } else if (n == kFallen) {
            anim.Frame(60).Part(stand, x, y + kFigureW / 2, {.rotationDegrees = 90.0f}).Loop(0, 60);
        } else {
            anim.Frame(30).Part(stand, x, y).Frame(30).Part(stand, x, y + 1).Loop(0, 60);
        }
    }
    return anim.Build();
}

}  // namespace sample
