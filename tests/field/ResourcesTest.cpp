/*
 * Drives the field's resource handling against a real texture manager: reference-counted images,
 * the animation table read from raw bytes, shadows, palette targets, the chip wave and the map
 * name window. The fixture sets the configuration bytes that the field looks up, then creates the
 * resource and shadow state on top of the texture manager. Tests hand files over as raw pointers
 * in game.sharedFiles, so those bytes must live for as long as the field may read them. Teardown
 * releases the field's holdings before the texture manager they rest on.
 */
#include <cstdint>
#include <vector>

#include "battle/BattleClass.h"
#include "content/AnimationWriter.h"
#include "field/FieldClass2.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/io/ByteView.h"
#include "tests/game/services/GameObjectFixture.h"

namespace {

constexpr int kNameVariable = 12;
constexpr int kNameValue = 3;

class ResourcesTest : public GameObjectTest {
protected:
    ResourcesTest() : constants_(320, 0) {
        game.textureManager.Create(kTextureSlots);
        constants_[field_constant::kShadowImage2] = 4;
        constants_[field_constant::kShadowImage1] = 5;
        constants_[field_constant::kShadowAnime] = 1;
        constants_[field_constant::kMapNameVariable] = kNameVariable;
        constants_[field_constant::kMapNameValue] = kNameValue;
        field.constants.Set(ByteView(constants_), ByteView());
        // Each slot starts with no event and no image entry, so a test sees only the characters it
        // sets up itself.
        for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
            field.charas[slot].eventId = -1;
            field.charas[slot].slot = static_cast<int16_t>(slot);
            field.charas[slot].imageEntry = -1;
        }
        field.InitResourceInfo();
        field.InitShadow();
    }

    // Shadows and resources go first, while the texture manager still exists. The shared file
    // entries are then emptied because they still point into vectors local to a test body, which
    // are gone by now.
    ~ResourcesTest() override {
        field.ReleaseShadow();
        field.ReleaseResource();
        game.sharedFiles.fieldEffectAnimation = {};
        game.sharedFiles.fieldEffect = {};
        game.textureManager.Release();
    }

    FieldClass2& field = game.field;
    std::vector<uint8_t> constants_;
};

TEST_F(ResourcesTest, ImagesAreSharedByImageAndPaletteAndSixteenAtMost) {
    EXPECT_EQ(field.LoadResourceImage(7, 1), 0);
    EXPECT_EQ(field.LoadResourceImage(7, 1), 0);
    EXPECT_EQ(field.LoadResourceImage(7, 2), 1);
    EXPECT_EQ(field.effects.images[0].references, 2);
    // Slots 0 and 1 are taken, so images 10 to 23 fill slots 2 to 15, which is image - 8. That
    // makes sixteen, and image 99 is refused with -1.
    for (int image = 10; image < 24; ++image) EXPECT_EQ(field.LoadResourceImage(image, 0), image - 8);
    EXPECT_EQ(field.LoadResourceImage(99, 0), -1);
    EXPECT_TRUE(field.IsResourceImageLoaded(7, 2));
    field.ReleaseResourceImage(1);
    EXPECT_FALSE(field.IsResourceImageLoaded(7, 2));
    field.ReleaseResourceImage(1);  // already free: nothing
    EXPECT_EQ(field.effects.images[1].references, 0);
    // Slot 0 was loaded twice with the same image and palette, so one release leaves it in use.
    // Image 99 therefore goes to slot 1, the first free one.
    field.ReleaseResourceImage(0);
    EXPECT_EQ(field.effects.images[0].references, 1);
    EXPECT_EQ(field.LoadResourceImage(99, 0), 1);
    // Frees every slot whatever its count, unlike the single release, which takes off one
    // reference.
    field.ReleaseResourceImages();
    for (const ResourceImage& image : field.effects.images) EXPECT_EQ(image.references, 0);
}

// "feanm.dat" from literal bytes: three entries, the first with offset 0 and the last of length 0, so only entry 1
// holds an animation; the shadows take it with the two shadow images.
TEST_F(ResourcesTest, ResourceTableSkipsEmptyEntriesAndShadowsUseTheConfiguredOne) {
    content::AnimationWriter anim;
    anim.Image(0, 0).Image(1, 0);
    anim.Animation().Frame(1).Part(anim.Cell(0, 0, 0, 8, 4), -4, -2);
    anim.Animation().Frame(1).Part(anim.Cell(1, 0, 0, 8, 4), -4, -2);
    const content::Bytes blob = anim.Build();
    // The table takes 20 bytes: the count and four offsets, the last marking the end of the data.
    // Offsets are written here as a single byte, so the blob may be at most 235 bytes long.
    const auto end = static_cast<uint8_t>(20 + blob.size());
    std::vector<uint8_t> file = {3, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, end, 0, 0, 0, end, 0, 0, 0};
    file.insert(file.end(), blob.begin(), blob.end());
    game.sharedFiles.fieldEffectAnimation = bytearray{file.data(), static_cast<int32_t>(file.size()), 0};
    field.LoadResource();
    ASSERT_EQ(field.effects.resourceAnimeCount, 3);
    EXPECT_FALSE(field.effects.resourceAnimes[0].data.HasBlob());
    EXPECT_TRUE(field.effects.resourceAnimes[1].data.HasBlob());
    EXPECT_FALSE(field.effects.resourceAnimes[2].data.HasBlob());
    EXPECT_EQ(field.effects.resourceEffectCount, 0);

    field.LoadShadow();
    // The image configured as kShadowImage1 is loaded first and lands in slot 0, and kShadowImage2
    // follows in slot 1. The animation's image list must keep that order, because its parts refer
    // to images by number.
    EXPECT_EQ(field.effects.images[0].imageId, 5);
    EXPECT_EQ(field.effects.images[1].imageId, 4);
    const QelAnmCtrl& shadow = field.shadowAnimes[40];
    ASSERT_TRUE(shadow.data.HasBlob());
    EXPECT_EQ(shadow.animationID, 1);
    ASSERT_EQ(shadow.imageListCount, 2);
    EXPECT_EQ(shadow.imageList[0], GetTexture(field_texture::kResourceFirst + 0));
    EXPECT_EQ(shadow.imageList[1], GetTexture(field_texture::kResourceFirst + 1));
    field.ReleaseResource();
    EXPECT_EQ(field.effects.resourceAnimes, nullptr);
    EXPECT_EQ(field.effects.resourceAnimeCount, 0);
}

// A damaged count asks for more entries than the file could list: only as many controls as its bytes allow are made.
TEST_F(ResourcesTest, ADamagedCountMakesNoMoreControlsThanTheFileCanList) {
    for (const uint32_t count : {100000u, 0x7FFFFFFFu}) {
        std::vector<uint8_t> file(64, 0);
        // Writes the count with its lowest byte first, so 100000 becomes A0 86 01 00. The zeros
        // after it serve as offsets of empty entries.
        for (int k = 0; k < 4; ++k) file[k] = static_cast<uint8_t>(count >> (8 * k));
        game.sharedFiles.fieldEffectAnimation = bytearray{file.data(), static_cast<int32_t>(file.size()), 0};
        game.sharedFiles.fieldEffect = bytearray{file.data(), static_cast<int32_t>(file.size()), 0};
        field.LoadResource();
        // A table of n entries needs the count and n + 1 offsets, so 64 bytes hold at most 14: 4 +
        // 15 * 4 = 64.
        EXPECT_EQ(field.effects.resourceAnimeCount, 14) << count;  // (64 - 8) / 4
        EXPECT_EQ(field.effects.resourceEffectCount, 14) << count;
        field.ReleaseResource();
    }
}

// Value 4 selects the 16 resource images (targets 80-95), then the battle's image work decides slots 182-186, which
// both share.
TEST_F(ResourcesTest, PaletteTargetsOfResourcesYieldTheSharedSlotsToTheBattleImages) {
    // Texture slot = target + 91. Target 92 is therefore slot 183, with two references, and is on;
    // target 91 is slot 182, with none, and is off. Slots 300 and 301 are targets 209 and 210.
    game.textureManager.InitReferenceWork(182, 512);
    game.textureManager.textures[183].referenceCount = 2;
    game.textureManager.textures[300].referenceCount = 2;
    game.textureManager.textures[301].referenceCount = 1;  // one holder only: not set
    field.SetPaletteChangeTarget(0, 4);
    const struct {
        int target;
        bool on;
    } cases[] = {{79, false}, {80, true},  {90, true},  {91, false}, {92, true},
                 {95, false}, {96, false}, {209, true}, {210, false}};
    for (const auto& c : cases) EXPECT_EQ(field.IsPaletteChangeTargetEnabled(c.target), c.on) << c.target;
    // The control ID is the texture slot of the first target that is on, here 80 + 91 = 171.
    EXPECT_EQ(field.GetPaletteChangeControlID(), 91 + 80);

    FieldCharaData& chara = field.charas[3];
    chara.eventId = 60;
    chara.flags = chara_flag::kPresent;
    chara.imageEntry = 9;
    // Kind 1 picks the character by event ID and targets its image entry: 9 + 91 = 100. The new
    // choice replaces the old one, so target 80 goes off, and an event ID with no character leaves
    // no target.
    field.SetPaletteChangeTarget(1, 60);
    EXPECT_TRUE(field.IsPaletteChangeTargetEnabled(9));
    EXPECT_FALSE(field.IsPaletteChangeTargetEnabled(80));
    EXPECT_EQ(field.GetPaletteChangeControlID(), 100);
    field.SetPaletteChangeTarget(1, 61);
    EXPECT_EQ(field.GetPaletteChangeControlID(), -1);
    field.SetPaletteChangeTarget(0, 2);
    EXPECT_TRUE(field.IsPaletteChangeTargetEnabled(9));
    field.SetPaletteChangeTarget(3, 7);
    EXPECT_EQ(field.GetPaletteChangeControlID(), -1);
}

TEST_F(ResourcesTest, ChipWaveRunsLinearlyAndJumpsToItsEndWithoutFrames) {
    // Going from 0 to 10 in 5 frames adds 2 for each move, and a sixth move stays at 10.
    field.SetChipWaveEffect(1, 0, 10, 5);
    const float expected[] = {2, 4, 6, 8, 10, 10};
    for (const float want : expected) {
        field.MoveChipWaveEffect();
        EXPECT_FLOAT_EQ(field.effects.chipWave.current, want);
    }
    field.SetChipWaveEffect(1, 4, -6, 0);
    EXPECT_FLOAT_EQ(field.effects.chipWave.current, -6);
    // A length of 0 is stored as 1 frame and the value is at its end at once, before any move.
    EXPECT_EQ(field.effects.chipWave.frames, 1);
    field.MoveChipWaveEffect();
    EXPECT_FLOAT_EQ(field.effects.chipWave.current, -6);
    field.SetChipWaveEffect(0, 4, 8, 2);  // kind 0 does not run
    field.MoveChipWaveEffect();
    EXPECT_FLOAT_EQ(field.effects.chipWave.current, 4);
}

// The name goes on a key of the set, or when the player's move ends while the configured system variable holds the
// configured value.
TEST_F(ResourcesTest, MapNameHidesOnAKeyOrWhenAMoveEndsAtTheConfiguredValue) {
    // The first row shows that the right variable value is not enough without the end of a move,
    // and the sixth that the end of a move is not enough with another value. Key 0x000002 is
    // outside the set and leaves the name standing.
    const struct {
        uint32_t keys;
        bool moveEnded;
        int variable;
        bool shown;
    } cases[] = {
        {0, false, kNameValue, true},     {0x100000, false, 0, false},  {0x10000, false, 0, false},
        {0x000002, false, 0, true},       {0, true, kNameValue, false}, {0, true, kNameValue + 1, true},
        {0, false, kNameValue + 1, true},
    };
    for (const auto& c : cases) {
        field.mapNameWindow.shown = 1;
        game.keys.trigger = c.keys;
        // Clears the triggers so that a move end added for one row cannot hide the name in the
        // next.
        field.InitTriggerInfo();
        if (c.moveEnded) field.AddTrigger(kTriggerPlayerMoveEnd, 0);
        field.SetVariable(kVariableSystem, kNameVariable, c.variable);
        field.MoveMapName();
        EXPECT_EQ(field.mapNameWindow.shown != 0, c.shown) << std::hex << c.keys << " " << c.moveEnded;
    }
    game.keys.trigger = 0;
}

TEST_F(ResourcesTest, DisposalEmptiesTheCharacterCacheAndTheResourceImages) {
    field.LoadResourceImage(3, 0);
    // Character 4 holds cache entry 4, so disposal has to clear both sides: the entry becomes
    // empty and the character drops its index and its changed flag.
    field.charaImages.entries[4] = {8, 1, 2};
    field.charas[4].imageEntry = 4;
    field.charas[4].flags = chara_flag::kImageChanged;
    field.FieldImageDispose();
    EXPECT_EQ(field.effects.images[0].references, 0);
    EXPECT_EQ(field.GetCharaImageInfo(4)->imageId, kEmptyImage);
    EXPECT_EQ(field.charas[4].imageEntry, -1);
    EXPECT_EQ(field.charas[4].flags, 0);
}

}  // namespace
