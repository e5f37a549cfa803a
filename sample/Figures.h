#pragma once

#include "content/ByteWriter.h"
#include "sample/PixelArt.h"

// The party's figures. Each member has one look (a variant number equal to the member's id), each character image
// one outfit: images 3 to 8 are the jobs' outfits, 9 the members' own clothes, and 1 and 2 the forms that two
// lasting conditions give (a frog, and the member turned to stone).
namespace sample {

inline constexpr int kFigureMembers = 6;
inline constexpr int kFigureImages = 9;
inline constexpr int kFrogImage = 1, kStoneImage = 2, kOwnImage = 9;
inline constexpr int kFirstJobImage = 3, kJobImages = 6;

// Animations of the menus' figure data: 0 the idle pose (as every other number, 16 the name entry's among them),
// 3 weakened, 9 fallen, 14 a glad hop (the shop's "this would suit me").
inline constexpr int kFigureAnimations = 17, kWeakAnimation = 3, kDeadAnimation = 9, kGladAnimation = 14;

// The menus' sheet of one image in one member's look.
Canvas FigureSheet(int image, int member);
// The figure animations over that sheet (image 0 of the data).
content::Bytes FigureAnimation();
// The field's walking sheet of one image in one member's look (see WalkerSheet), with the battle figures below.
Canvas FigureWalkerSheet(int image, int member);
// The battle figures added below a walking sheet, and the battle's animations over them (BattleFigures.cpp).
Canvas WithBattleFigures(const Canvas& walker);
content::Bytes BattleFigureAnimation();

}  // namespace sample
