/*
 * Looks up icon numbers and draws icons, animation frames and the hand cursor. Each drawing method
 * picks one system animation, builds a colour word with Tint or White, and passes both to DrawCell
 * or DrawFrame, which skip a missing renderer or an empty view; DrawIconEx makes that test itself.
 * Numbers belong to the data they index, so a battle icon number means nothing in the atlas. The
 * cursor overloads lead to one method, which draws an atlas icon with the member renderer.
 */
#include "game/GameClass.h"
#include "game/services/DrawingCells.h"
#include "qelFramework/animation/AnmData.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Color.h"

// Icons, the hand cursor and small animations: cells and animations of the data of "sysanm.dat", drawn with the
// textures of the animation control of the same index. An icon number is a cell number.

using namespace atlas;

// Icons by item kind; the weapon kinds 2 to 15 fall back to the icon of their equipment type (GetItemIconIndex).
const int16_t GameClass::itemKindIconTable[32] = {
    kEquipType0Icon,  kEquipType2Icon,  kNoIcon,          kNoIcon,          kNoIcon,          kNoIcon,
    kNoIcon,          kNoIcon,          kNoIcon,          kNoIcon,          kNoIcon,          kNoIcon,
    kNoIcon,          kNoIcon,          kNoIcon,          kNoIcon,          kEquipType17Icon, kEquipType18Icon,
    kEquipType18Icon, kEquipType18Icon, kEquipType18Icon, kEquipType21Icon, kEquipType21Icon, kEquipType21Icon,
    kEquipType21Icon, kEquipType26Icon, kEquipType26Icon, kEquipType26Icon, kEquipType26Icon, kNoIcon,
    kEquipType0Icon,  kNoIcon,
};

// Indexed by equipment type 0 .. 30. Types 1 and 27 to 30 share the plain icon, and type 12 has
// none.
const int16_t GameClass::itemEquipTypeIconTable[31] = {
    kEquipType0Icon,  kPlainIcon,       kEquipType2Icon,  kEquipType3Icon,  kEquipType4Icon,  kEquipType5Icon,
    kEquipType6Icon,  kEquipType7Icon,  kEquipType8Icon,  kEquipType9Icon,  kEquipType10Icon, kEquipType11Icon,
    kNoIcon,          kEquipType13Icon, kEquipType14Icon, kEquipType15Icon, kEquipType16Icon, kEquipType17Icon,
    kEquipType18Icon, kEquipType19Icon, kEquipType20Icon, kEquipType21Icon, kEquipType22Icon, kEquipType23Icon,
    kEquipType24Icon, kEquipType25Icon, kEquipType26Icon, kPlainIcon,       kPlainIcon,       kPlainIcon,
    kPlainIcon,
};

// Type 8 shares the icon of type 6; types 0 and 10 upwards have none.
const int16_t GameClass::mgcIconTable[kMagicTypeCount] = {
    kNoIcon,         kMagicType1Icon, kMagicType2Icon, kMagicType3Icon, kMagicType4Icon, kMagicType5Icon,
    kMagicType6Icon, kMagicType7Icon, kMagicType6Icon, kMagicType9Icon, kNoIcon,         kNoIcon,
    kNoIcon,         kNoIcon,         kNoIcon,         kNoIcon,         kNoIcon,         kNoIcon,
    kNoIcon,         kNoIcon,         kNoIcon,
};

// Runs parallel to mgcIconTable, with the grey icon at the same index. A change to one table needs
// the same change in the other, including the icon shared by types 6 and 8.
const int16_t GameClass::mgcDisableIconTable[kMagicTypeCount] = {
    kNoIcon,
    kMagicType1GreyIcon,
    kMagicType2GreyIcon,
    kMagicType3GreyIcon,
    kMagicType4GreyIcon,
    kMagicType5GreyIcon,
    kMagicType6GreyIcon,
    kMagicType7GreyIcon,
    kMagicType6GreyIcon,
    kMagicType9GreyIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
    kNoIcon,
};

namespace {

constexpr int kCursorFlags = kAnchorTopLeft;
// One bob is four steps of four ticks. The 3 and the 4 in DrawCursor depend on this length and
// must change with it.
constexpr int kCursorBobTicks = 16;

ColorWord Tint(int color, int alpha) {
    return WithAlpha(static_cast<ColorWord>(color), alpha);
}

// Opaque white as the base colour, for methods that offer an alpha but no tint.
ColorWord White(int alpha) {
    return Tint(static_cast<int>(kOpaqueWhite), alpha);
}

fVector3 At(float x, float y) {
    return fVector3{x, y, 0.0f};
}

void DrawFrame(QelGraphics3D* g, const SystemAnimationView& view, int anim, int frame, float x, float y, int flip,
               ColorWord colour) {
    // `anim` and `frame` select a picture here, while DrawCell takes a cell number directly; the
    // two kinds of number cannot be exchanged.
    if (g == nullptr || !view) return;
    view.data->Draw(*g, view.textures, anim, frame, At(x, y), flip, colour);
}

void DrawCell(QelGraphics3D* g, const SystemAnimationView& view, int cell, float x, float y, int flags, int flip,
              ColorWord colour) {
    if (g == nullptr || !view) return;
    view.data->DrawUVData(*g, view.textures, cell, At(x, y), flags, flip, colour);
}

}  // namespace

// The item kind decides first and the equipment type is only the fallback. Kind 5 with equipment
// type 3 finds kNoIcon and then gives kEquipType3Icon, while kind 16 gives its own icon whatever
// the type.
int GameClass::GetItemIconIndex(const ITEM_DATA& item) const {
    const int kind = item.kind;
    // A kind outside the table counts as having no icon and still gets the fallback.
    int icon = kind >= 0 && kind < 32 ? itemKindIconTable[kind] : -1;
    // The test is against the literal -1, so kNoIcon has to keep that value for the holes in the
    // first table to reach this line. The result can still be kNoIcon, as for equipment type 12.
    if (icon == -1 && item.equipType >= 0 && item.equipType < 31) icon = itemEquipTypeIconTable[item.equipType];
    return icon;
}

void GameClass::GetIconRect(int icon, int& x, int& y, int& w, int& h) {
    const SystemAnimationView view = GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas));
    // Without the atlas the four outputs are left untouched, so callers should set them
    // beforehand.
    if (view) view.data->GetUVDataSize(icon, x, y, w, h);
}

void GameClass::GetIconSize(int icon, int& w, int& h) {
    // x and y only receive the position that is not wanted here. As in GetIconRect, w and h keep
    // their old values when the atlas is missing.
    int x = 0, y = 0;
    GetIconRect(icon, x, y, w, h);
}

void GameClass::GetBtlIconRect(int icon, int& x, int& y, int& w, int& h) {
    const SystemAnimationView view =
        GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::BattleIcons));
    // Reads the battle icon data, so `icon` must be a cell number of that data and not of the
    // atlas.
    if (view) view.data->GetUVDataSize(icon, x, y, w, h);
}

void GameClass::DrawIcon(QelGraphics3D* g, int icon, float x, float y, int flags, int flip, int alpha, int color) {
    DrawCell(g, GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas)), icon, x, y, flags, flip,
             Tint(color, alpha));
}

void GameClass::DrawIconEx(QelGraphics3D* g, int icon, float x, float y, int w, int h, int flags, int flip, int alpha,
                           int color) {
    const SystemAnimationView view = GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas));
    if (g == nullptr || !view) return;
    // The position is cut to whole units towards zero, 10.7 to 10 and -0.5 to 0, whereas DrawIcon
    // keeps the fraction. The cell is scaled to w by h instead of its own size.
    view.data->DrawUVDataEx(*g, view.textures, icon, static_cast<float>(static_cast<int>(x)),
                            static_cast<float>(static_cast<int>(y)), static_cast<float>(w), static_cast<float>(h),
                            flags, flip, Tint(color, alpha));
}

void GameClass::DrawIconAnime(QelGraphics3D* g, int anim, int frame, float x, float y, int /*unused*/, int flip,
                              int alpha, int color) {
    DrawFrame(g, GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas)), anim, frame, x, y,
              flip, Tint(color, alpha));
}

void GameClass::DrawBtlIconAnime(QelGraphics3D* g, int anim, int frame, float x, float y, int flip, int alpha) {
    DrawFrame(g, GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::BattleIcons)), anim, frame, x,
              y, flip, White(alpha));
}

void GameClass::DrawBtlStatusAnime(QelGraphics3D* g, int anim, int frame, float x, float y, int flip, int alpha) {
    DrawFrame(g, GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::BattleStatus)), anim, frame, x,
              y, flip, White(alpha));
}

void GameClass::DrawBtlAbilityIcon(QelGraphics3D* g, int icon, int x, int y, int flags, int /*unused*/, int alpha) {
    // Flip is fixed at 0 and the colour is white, so only the anchor flags and alpha vary.
    DrawCell(g, GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::BattleAbilityIcons)), icon,
             static_cast<float>(x), static_cast<float>(y), flags, 0, White(alpha));
}

void GameClass::DrawTitleIcon(QelGraphics3D* g, int anim, int x, int y, int /*unused*/, int flip, int alpha,
                              int /*unused2*/) {
    // Shows frame 0 only, so `anim` works as the picture number.
    DrawFrame(g, GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Title)), anim, 0,
              static_cast<float>(x), static_cast<float>(y), flip, White(alpha));
}

// The bob moves the hand 3, 2, 1, 0 units right of x for four ticks each.
void GameClass::DrawCursor(int x, int y, int flip, int alpha, bool bob) {
    // At tick 21 the remainder is 5, which is step 1, so the hand stands at x + 2. The shared tick
    // counter keeps all bobbing cursors in step.
    const int offset = bob ? 3 - (tickCounter % kCursorBobTicks) / 4 : 0;
    DrawIcon(renderer, atlas::kCursor, static_cast<float>(x + offset), static_cast<float>(y), kCursorFlags, flip, alpha,
             static_cast<int>(kOpaqueWhite));
}

void GameClass::DrawCursor(int x, int y, int flip, int alpha) {
    DrawCursor(x, y, flip, alpha, false);
}

void GameClass::DrawCursor(int x, int y, bool bob) {
    DrawCursor(x, y, 0, 255, bob);
}

void GameClass::DrawCursor(int x, int y) {
    DrawCursor(x, y, 0, 255, false);
}
