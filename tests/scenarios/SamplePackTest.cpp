// The sample game's pack as the build writes it: it opens as the game opens it, and every file that the boot and
// the title load is inside and is read by the game's own readers.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "game/GameClass.h"
#include "qelFramework/animation/AnmData.h"
#include "qelFramework/io/FileManager.h"
#include "tests/game/data/DataFixture.h"

namespace {

constexpr uint8_t kSampleScramble = 0x5A;
constexpr int kEnglish = 1;

class SamplePackTest : public DataFixture {
protected:
    SamplePackTest() {
        std::ifstream in(VYN_SAMPLE_PACK, std::ios::binary);
        Store("data0.pak", Bytes(std::istreambuf_iterator<char>(in), {}));
        game.language = kEnglish;
        game.fileManager.Initialize();
        opened = game.fileManager.SetFileInfo_ModeOnePack("data0.pak", true, kSampleScramble) != 0;
    }
    ~SamplePackTest() override { game.fileManager.Release(); }

    Bytes Load(const char* name) {
        bytearray file = game.fileManager.LoadFile(name);
        Bytes bytes(file.data, file.data + (file.data != nullptr ? file.length : 0));
        file.free();
        return bytes;
    }

    bool opened = false;
};

TEST_F(SamplePackTest, HoldsEveryFileTheBootAndTheTitleLoad) {
    ASSERT_TRUE(opened);
    const char* names[] = {
        "boot_data_ad.dat", "system_message.dat", "msg0.dat",      "msg_tv0.dat",     "KORVATH.png",
        "QELBRIN.png",      "sysimg0_0.dat",      "sysimg1_0.dat", "sysimg2_0.dat",   "sysimg3_0.dat",
        "sysimg4_0.dat",    "sysimg5_0.dat",      "sysimg6_0.dat", "sysanm.dat",      "btlanm_sp.dat",
        "btlefc_sp.dat",    "field_constant.dat", "field_anm.dat", "feanm.dat",       "feefc.dat",
        "chara_set.dat",    "mpkh0.dat",          "mpk0_0.dat",    "bgm_loop.dat",    "se_setting.dat",
        "snd0_56.dat",      "snd1_1.dat",         "snd2_1.dat",    "snd2_2.dat",      "snd2_43.dat",
        "snd2_45.dat",      "snd2_47.dat",        "fldchr1_0.dat", "fldchr1_0_1.dat", "svchr1_0_1.dat",
    };
    for (const char* name : names) EXPECT_TRUE(game.fileManager.IsFileExist(name)) << name;
    EXPECT_FALSE(game.fileManager.IsFileExist("snd0_55.dat"));

    const Bytes logo = Load("KORVATH.png");
    ASSERT_GT(logo.size(), 8u);
    EXPECT_EQ(std::memcmp(logo.data() + 1, "PNG", 3), 0);
    const Bytes atlas = Load("sysimg0_0.dat");
    ASSERT_GT(atlas.size(), 3u);
    EXPECT_EQ(std::memcmp(atlas.data(), "ICP", 3), 0);
    const Bytes music = Load("snd0_56.dat");
    ASSERT_GT(music.size(), 20u);
    EXPECT_EQ(std::memcmp(music.data(), "qels", 4), 0);
    EXPECT_EQ(std::memcmp(music.data() + 16, "OggS", 4), 0);
    const Bytes loops = Load("bgm_loop.dat");
    ASSERT_EQ(loops.size(), 2u + 57u);
    EXPECT_EQ(loops[2 + 56], 1);  // the title tune loops
}

TEST_F(SamplePackTest, SystemAnimationsGiveTheAtlasClockAndTitleCells) {
    ASSERT_TRUE(opened);
    bytearray file = game.fileManager.LoadFile("sysanm.dat");
    const ByteView view = file.View();
    ASSERT_EQ(view.S32Le(0), 7);
    const struct {
        int index, minimumCells, minimumAnimations;
    } expected[] = {{0, 294, 1}, {1, 1, 1}, {3, 1, 1}, {4, 4, 1}, {5, 37, 9}, {6, 10, 11}};
    for (const auto& e : expected) {
        QelAnmData data;
        data.Initialize();
        ASSERT_TRUE(data.SetData(view, static_cast<int>(view.U32Le(4 + 4 * e.index)))) << e.index;
        EXPECT_GE(data.cellCount, e.minimumCells) << e.index;
        EXPECT_GE(data.animationCount, e.minimumAnimations) << e.index;
        if (e.index == 0) {
            int u = 0, v = 0, w = 0, h = 0;
            data.GetUVDataSize(0, u, v, w, h);  // the hand cursor
            EXPECT_EQ(w, 16);
            data.GetUVDataSize(41, u, v, w, h);  // a button frame's corner
            EXPECT_EQ(w, 8);
        }
        if (e.index == 5) {
            EXPECT_GT(data.GetAllFrameCount(3), 0);  // the hourly bell
        }
    }
    file.free();
}

TEST_F(SamplePackTest, TextsTablesAndStartDataLoadThroughTheGamesReaders) {
    ASSERT_TRUE(opened);
    game.LoadMessageData();
    EXPECT_STREQ(game.GetSystemMessage(375), "New Game");
    EXPECT_STREQ(game.GetSystemMessage(376), "Load Game");
    EXPECT_STREQ(game.GetSystemMessage(38), "Tap the screen to begin");
    EXPECT_STREQ(game.GetSystemMessage(702), "Press the A button to begin");

    bytearray pack = game.fileManager.LoadFile("boot_data_ad.dat");
    using Loader = int (GameClass::*)(const bytearray&);
    for (Loader load :
         {&GameClass::ReadLevelData, &GameClass::LoadItemData, &GameClass::LoadMagicData, &GameClass::LoadJobData,
          &GameClass::LoadCommandAbility, &GameClass::LoadPassiveAbility, &GameClass::LoadMixingData,
          &GameClass::LoadScenarioData, &GameClass::LoadMonsterData, &GameClass::LoadDamageProgramData,
          &GameClass::LoadEncountGroupData, &GameClass::LoadAchievementData, &GameClass::LoadTreasureBoxCheckData}) {
        EXPECT_EQ((game.*load)(pack), 1);
    }
    pack.free();
    game.SettingMessageData();
    EXPECT_STREQ(game.GetItemData(11)->name, "Iron Sword");
    EXPECT_STREQ(game.GetJobData(1)->name, "Squire");
    EXPECT_EQ(game.GetPassiveAbilityData(74)->command, 49);
    EXPECT_EQ(game.story.scenarioCount, 3);
    EXPECT_EQ(game.GetTreasureBoxCheckDataCount(), 2);

    EXPECT_EQ(game.LoadStoryGameData(), 1);
    EXPECT_EQ(game.ReadStartData(), 1);
    EXPECT_STREQ(game.state.members[1].name, "Maelis");
}

}  // namespace
