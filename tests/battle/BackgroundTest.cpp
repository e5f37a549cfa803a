/*
 * Exercises how a battle loads, keeps, fades and releases its background, and how it finds entries
 * in a table of offsets. The fixture's constructor writes pictures into a pack file and builds
 * animation and effect sets; SetUp then opens the pack, and TearDown hands everything back before
 * the folder is removed. The tests drive the battle object and read the outcome from its
 * background fields, from the texture in the background slot and from the free counts of the
 * pools, which show whether an effect went back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/AnimationWriter.h"
#include "content/EffectWriter.h"
#include "content/ImageWriter.h"
#include "content/PackWriter.h"
#include "host/HostEnv.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/host/HostBridge.h"
#include "tests/battle/EffectFixture.h"
#include "tests/support/GlContext.h"

using namespace btl;

namespace {

namespace fs = std::filesystem;

constexpr int kBackgroundEntry = 3;  // effect 3 of set 8 shows the background image
constexpr int kLength = 4;

// Every pixel takes palette entry 1, so a picture is one flat colour and the tests tell the files
// apart by width: 8 for btlbg3_1.dat, 4 for the other two.
content::Bytes Picture(int width, int height) {
    content::PalettedImage image;
    image.width = width;
    image.height = height;
    image.palette[1] = 0x2040A0FF;
    image.indices.assign(static_cast<size_t>(width) * height, 1);
    return content::WriteIcp(image);
}

// Backgrounds read from files of a working folder into slot 7 of a real context; effect set 8 holds entries 0-3, of
// which 3 shows the background image through animation set 8.
class BackgroundTest : public EffectLayerTest {
protected:
    BackgroundTest() {
        // mkdtemp overwrites the six X in place, so the pattern has to be a writable string. On
        // failure folder_ stays empty, and TearDown then skips the removal.
        std::string pattern = (fs::temp_directory_path() / "vyn-background-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        std::snprintf(g_WorkingDirectory, kPathSize, "%s", folder_.c_str());
        // SetUp opens the pack with the same 0x5A and the pattern data%d.pak, which fits
        // data0.pak; the two places have to change together.
        content::PackWriter pack(0x5A);
        // The name is made of the effect number and the image number, so LoadBtlBg(3, 1) reads
        // btlbg3_1.dat. The tests rely on btlbg3_2.dat and btlbg2_0.dat being absent.
        pack.Add("btlbg17_0.dat", Picture(4, 4)).Add("btlbg3_1.dat", Picture(8, 4)).Add("btlbg9_0.dat", Picture(4, 4));
        Write("data0.pak", pack.Build());
        g_JNIEnv = host_.Env();
        g_JNIActivity = host_.ActivityClass();

        content::AnimationWriter shown;
        shown.Image(0, 0);
        shown.Animation().Frame(1).Part(shown.Cell(0, 0, 0, 8, 4), 0, 0);
        std::vector<std::vector<content::Bytes>> animations(9);
        animations[8] = {shown.Build()};
        SetAnimations(animations);
        content::EffectWriter plain(kLength), image(kLength);
        plain.Layer(kEfcRect);
        image.Layer(kEfcAnimation, false, 8, 0);
        std::vector<std::vector<content::Bytes>> effects(9);
        effects[8] = {plain.Build(), plain.Build(), plain.Build(), image.Build()};
        SetEffects(effects);
    }

    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        game.fileManager.Initialize();
        ASSERT_NE(game.fileManager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);
    }

    void TearDown() override {
        AsHost([&] {
            battle.ReleaseBtlBg();
            // Letting a background's effect go does not free slot 7, so the picture is disposed of
            // separately.
            game.palette.DisposeImage(kBackgroundImageSlot);
            battle.ReleaseEffectWork();
            battle.InitImgWork(kImageWorkFirst);
        });
        game.fileManager.Release();
        EXPECT_TRUE(host_.Violations().empty()) << host_.Violations().front();
        g_JNIEnv = nullptr;
        g_JNIActivity = nullptr;
        g_WorkingDirectory[0] = '\0';
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    void Write(const char* name, const content::Bytes& bytes) {
        std::ofstream(fs::path(folder_) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs call inside a host render call. An ASSERT in the lambda returns from the lambda alone,
    // so the test goes on after AsHost returns.
    template <typename Call>
    void AsHost(Call&& call) {
        host_.CallNative("render", [&](JNIEnv*) { call(); });
    }

    const QelTexture& Image() const { return game.textureManager.textures[kBackgroundImageSlot]; }

private:
    vyn::test::GlContext gl_{8, 8};
    host::HostEnv host_;
    std::string folder_;
};

TEST_F(BackgroundTest, ABackgroundIsKeptForItsEffectNumberAndReleasedForAnother) {
    AsHost([&] {
        ASSERT_EQ(battle.LoadBtlBg(kBackgroundEntry, 1), 1);
        QelEfcCtrl* effect = battle.background.bgEffect;
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(battle.background.backgroundNo, kBackgroundEntry);
        EXPECT_TRUE(Image().HasName());
        EXPECT_EQ(Image().width, 8);
        // The battle runs and draws it itself, and the pool keeps it after its end.
        EXPECT_FALSE(effect->isActive);
        EXPECT_TRUE(effect->keep);
        ASSERT_NE(effect->refs[0].anime, nullptr);
        EXPECT_EQ(effect->refs[0].anime->imageList[0], &Image());

        // Another image number of the same effect changes nothing, not even when its file is missing.
        EXPECT_EQ(battle.LoadBtlBg(kBackgroundEntry, 2), 1);
        EXPECT_EQ(battle.background.bgEffect, effect);
        EXPECT_EQ(Image().width, 8);

        // Another effect number lets the old one go; its missing file leaves no background.
        EXPECT_EQ(battle.LoadBtlBg(2, 0), 0);
        EXPECT_EQ(battle.background.bgEffect, nullptr);
        EXPECT_EQ(battle.background.backgroundNo, 0);
        EXPECT_EQ(FreeCount(game.efcPool), kEfcPool);
        EXPECT_EQ(FreeCount(game.anmPool), kAnmPool);
        EXPECT_TRUE(Image().HasName()) << "slot 7 belongs to the battle, not to the effect";

        // A file whose effect does not exist still counts as loaded, without an effect.
        EXPECT_EQ(battle.LoadBtlBg(9, 0), 1);
        EXPECT_EQ(battle.background.bgEffect, nullptr);
        EXPECT_EQ(Image().width, 4);
        battle.ReleaseBtlBg();
        battle.ReleaseBtlBg();
        EXPECT_EQ(FreeCount(game.efcPool), kEfcPool);
    });
}

TEST_F(BackgroundTest, ABackAttackOnSetSeventeenStartsEffectThirtyFourOnlyInBattle) {
    std::vector<std::vector<content::Bytes>> effects(9);
    content::EffectWriter plain(kLength);
    plain.Layer(kEfcRect);
    // Thirty-five copies fill entries 0 to 34, so effect 34 is the last one that exists.
    effects[8].assign(35, plain.Build());
    SetEffects(effects);
    battle.flow.battleFlags = BattleFlag::BackAttack;
    AsHost([&] {
        game.modes.current = static_cast<int>(MainMode::Field);
        ASSERT_EQ(battle.LoadBtlBg(17, 0), 1);
        EXPECT_EQ(battle.background.backgroundNo, 17);
        // The same request now leaves 17 for 34, so a kept background is not matched by the
        // requested number alone. The pack holds no btlbg34_0.dat, so a result of 1 means that the
        // picture is still looked up under 17.
        game.modes.current = static_cast<int>(MainMode::Battle);
        ASSERT_EQ(battle.LoadBtlBg(17, 0), 1);
        EXPECT_EQ(battle.background.backgroundNo, 34);
        ASSERT_NE(battle.background.bgEffect, nullptr);
    });
}

TEST_F(BackgroundTest, SubEffectsReplaceEachOtherAndGoBackToThePool) {
    const QelEfcCtrl* first = nullptr;
    // The first three arguments are the slot, the effect set and the entry. Slots 0 and 1 exist
    // and give their effects priority 0 and 7; slot 2 is refused below although its effect exists.
    EXPECT_EQ(battle.SetBtlBgEffect(0, 8, 0, 0), 1);
    ASSERT_NE(battle.background.subEffect[0], nullptr);
    EXPECT_EQ(battle.background.subEffect[0]->priority, 0);
    EXPECT_EQ(battle.SetBtlBgEffect(1, 8, 1, 0), 1);
    first = battle.background.subEffect[1];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->priority, 7);
    EXPECT_FALSE(first->isActive);
    EXPECT_TRUE(first->keep);
    EXPECT_EQ(FreeCount(game.efcPool), kEfcPool - 2);

    EXPECT_EQ(battle.SetBtlBgEffect(1, 8, 2, 0), 1);
    EXPECT_EQ(FreeCount(game.efcPool), kEfcPool - 2) << "the old one goes back";
    // Entry 30 is not in set 8. The old effect has gone by the time the call fails, so the slot
    // ends up empty.
    EXPECT_EQ(battle.SetBtlBgEffect(1, 8, 30, 0), 0);
    EXPECT_EQ(battle.background.subEffect[1], nullptr);
    EXPECT_EQ(battle.SetBtlBgEffect(2, 8, 0, 0), 0);
    battle.FreeBtlBgEffect(0);
    battle.FreeBtlBgEffect(0);
    battle.FreeBtlBgEffect(-1);
    EXPECT_EQ(battle.background.subEffect[0], nullptr);
    EXPECT_EQ(FreeCount(game.efcPool), kEfcPool);
}

// The fade holds the battle (wait flag 0x400) until the palette event of slot 7 has ended, and at once without an
// image to fade.
TEST_F(BackgroundTest, TheBackgroundFadeHoldsTheBattleWhileItsPaletteEventRuns) {
    AsHost([&] {
        battle.SetBtlBgFadeEvent(static_cast<int>(0xFF0000FFu), 255, 10, false);
        EXPECT_EQ(battle.flow.busy, 1);
        // Without an image no palette event starts, yet busy is raised and the next BtlBgExec
        // clears it.
        EXPECT_FALSE(game.palette.IsPaletteEventExec(kBackgroundImageSlot));
        battle.BtlBgExec();
        EXPECT_EQ(battle.flow.busy, 0);

        ASSERT_EQ(battle.LoadBtlBg(kBackgroundEntry, 1), 1);
        battle.SetBtlBgFadeEvent(static_cast<int>(0xFF0000FFu), 255, 10, false);
        ASSERT_TRUE(game.palette.IsPaletteEventExec(kBackgroundImageSlot));
        int updates = 0;
        // BtlBgExec runs ahead of PaletteExec, so it sees the end of the event one update later at
        // the earliest. The limit of 100 turns a hold that never ends into a failed check.
        while (battle.flow.busy != 0 && updates < 100) {
            battle.BtlBgExec();
            game.palette.PaletteExec();
            ++updates;
        }
        EXPECT_EQ(battle.flow.busy, 0);
        EXPECT_GT(updates, 5);
        EXPECT_LT(updates, 100);
    });
}

TEST(BackgroundPack, OffsetsOfTwoLevelTablesAndThreeByteValues) {
    // Outer table: 2 items at 12 and 24 (first entry 12 = its own size). Item 0's table: 1 item at 8 (+ end); item
    // 1's table: 3 items at 16, 20, 23.
    const std::vector<uint8_t> bytes = {
        0, 0, 0, 12, 0, 0, 0, 24, 0,    0,    0,    40,                // outer
        0, 0, 0, 8,  0, 0, 0, 12, 0xAB, 0xCD, 0xEF, 0x01,              // item 0
        0, 0, 0, 16, 0, 0, 0, 20, 0,    0,    0,    23,   0, 0, 0, 99  // item 1 (its fourth entry is the end)
    };
    const ByteView data(bytes);
    // A position adds both offsets: item 1, entry 2 is 24 + 23 = 47. A table's first offset is
    // also its size, so item 1 has 16 / 4 = 4 entries; the last is the end, and index 3 yields -1.
    // The array is 40 bytes long, so 40 and 47 lie past its last byte and are returned all the
    // same.
    const struct {
        int i, j, pos;
    } cases[] = {{0, 0, 20}, {0, 1, -1}, {1, 0, 40}, {1, 2, 47}, {1, 3, -1}, {2, 0, -1}, {-1, 0, -1}, {0, -1, -1}};
    for (const auto& c : cases) EXPECT_EQ(BattleClass::GetPackDataPos(data, c.i, c.j), c.pos) << c.i << " " << c.j;
    EXPECT_EQ(BattleClass::GetPackDataPos(ByteView(bytes.data(), 6), 0, 0), -1) << "cut short";
    EXPECT_EQ(BattleClass::GetBuffToInt3(data, 20), 0xABCDEF);
    EXPECT_EQ(BattleClass::GetBuffToInt3(data, 1), 12);
    EXPECT_EQ(BattleClass::GetBuffToInt3(data, 39), 99 << 16) << "past the end reads zeros";
    EXPECT_EQ(BattleClass::GetBuffToInt3(data, -2), 0);
}

}  // namespace
