// The special animations and effects of "btlanm_sp.dat" and "btlefc_sp.dat" (the party's sprite animations and the
// title's logo effect with its picture), the field's shared files, the first map pack and the party's sprites.

#include <cstdio>
#include <string>
#include <vector>

#include "content/ByteWriter.h"
#include "content/EffectWriter.h"
#include "content/MapPackWriter.h"
#include "game/data/BootPack.h"
#include "qelFramework/animation/EfcData.h"
#include "sample/Figures.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"
#include "sample/TitleArt.h"

namespace sample {
namespace {

using content::Bytes;

// Entries of the party's animations: 0 .. 8 the battle's, on the battle figures of the character images; 9 (the
// menus' figures) and 10 (the save list's) play on the larger figures.
constexpr int kSpriteAnimations = 11, kMenuFigureEntry = 9;

// The logo's picture is effect image 6 of set 0, variant 0.
constexpr int kLogoImageSet = 0, kLogoImage = 6;
constexpr const char* kEffectImagePattern = "efcimg%d_%d_0.dat";  // set, image

// The title's logo: the game's name grows into place over a second and stays. Variant 1 (Japanese) and 2 (every
// other language) differ only in the subtitle's glow.
Bytes LogoEffect(float glow) {
    const Canvas picture = TitlePicture();
    content::EffectWriter effect(36);
    effect.Layer(kEfcImage, false, kLogoImageSet, kLogoImage)
        .Track(kTrackContent)
        .Key(0, content::ImageContent{.w = static_cast<float>(picture.width), .h = static_cast<float>(picture.height)})
        .Track(kTrackColor)
        .Key(0, content::Colour{1, 1, 1, 0}, kEfcLinear)
        .Key(24, content::Colour{1, 1, 1, 1})
        .Track(kTrackScale)
        .Key(0, content::Scale{1.3f, 1.3f, 1}, kEfcLinear)
        .Key(24, content::Scale{1, 1, 1});
    effect.Layer(kEfcCircle)
        .Track(kTrackContent)
        .Key(0, content::CircleContent{.radius = 150, .segments = 32, .centreAlpha = glow, .rimAlpha = 0})
        .Track(kTrackColor)
        .Key(0, content::Colour{1, 0.85f, 0.5f, 0}, kEfcLinear)
        .Key(24, content::Colour{1, 0.85f, 0.5f, 0.6f})
        .Key(36, content::Colour{1, 0.85f, 0.5f, 0.25f});
    return effect.Build();
}

// A glow that rides on a field character: a pale yellow disc pulsing for two seconds.
Bytes GlowEffect() {
    content::EffectWriter effect(60);
    effect.Layer(kEfcCircle)
        .Track(kTrackContent)
        .Key(0, content::CircleContent{.radius = 14, .segments = 16, .centreAlpha = 1, .rimAlpha = 0})
        .Track(kTrackAnchor)
        .Key(0, content::Anchor{.xMode = kAnchorBaseObject, .yMode = kAnchorBaseObject})
        .Track(kTrackPosition)
        .Key(0, content::Position{0, -12})
        .Track(kTrackColor)
        .Key(0, content::Colour{1, 1, 0.4f, 0.4f}, kEfcLinear)
        .Key(30, content::Colour{1, 1, 0.4f, 1}, kEfcLinear)
        .Key(60, content::Colour{1, 1, 0.4f, 0.4f});
    return effect.Build();
}

Bytes TwoLevel(const std::vector<std::vector<Bytes>>& sets) {
    return content::BuildSpecialAnimations(sets);
}

// An offset table of no entries, for the field's effects until the field brings its own.
Bytes EmptyEntryTable() {
    content::ByteWriter out(content::ByteOrder::Little);
    out.Int32(0).Int32(8);
    return out.bytes();
}

std::string Name(const char* pattern, int a, int b) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

}  // namespace

void AddEffects(content::PackWriter& pack) {
    std::vector<Bytes> party(kSpriteAnimations, BattleFigureAnimation());
    for (int entry = kMenuFigureEntry; entry < kSpriteAnimations; ++entry) party[entry] = FigureAnimation();
    std::vector<std::vector<Bytes>> animations = {party};
    // Set 0 holds the battle's number popup; set 4 the spells' sparks and glows; set 6 the sound test's lights; set 7
    // the title's logo at 1 and 2 and the field's glow at 3; set 8 the battle backgrounds; the others stay empty.
    std::vector<std::vector<Bytes>> effects(9);
    effects[0] = BattleSystemEffects();
    effects[7] = {LogoEffect(0.0f), LogoEffect(0.6f), LogoEffect(0.6f), GlowEffect()};
    effects[6] = SoundTestLights();
    AddClosingEffects(effects[6]);
    effects[8] = BattleBackgroundEffects();
    AddBattleMenuEffects(effects, animations, pack);
    pack.Add(kBattleSpecialAnimationFile, TwoLevel(animations));
    pack.Add(kBattleSpecialEffectFile, TwoLevel(effects));
    pack.Add(Name(kEffectImagePattern, kLogoImageSet, kLogoImage), content::WriteIcp(ToPaletted(TitlePicture())));
}

void AddWorld(content::PackWriter& pack) {
    // The field's effect table holds no entries yet.
    pack.Add(kFieldEffectFile, EmptyEntryTable());

    // Party sprites for every character image in every member's look: the field's walking sprite, and the larger
    // figure that the menus ("_1") and the save list show.
    for (int image = 1; image <= kFigureImages; ++image) {
        for (int member = 0; member < kFigureMembers; ++member) {
            const Bytes walk = content::WriteIcp(ToPaletted(FigureWalkerSheet(image, member)));
            const Bytes figure = content::WriteIcp(ToPaletted(FigureSheet(image, member)));
            pack.Add(Name(kCharaImagePattern, image, member), walk);
            pack.Add(Name(kCharaSecondImagePattern, image, member), figure);
            pack.Add(Name("svchr%d_%d_1.dat", image, member), figure);
        }
    }
}

}  // namespace sample
