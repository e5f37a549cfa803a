// The sample game's pack as the build writes it: it opens as the game opens it, and every file that the boot and
// the title load is inside and is read by the game's own readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/GameClass.h"
#include "game/data/BootPack.h"
#include "game/state/MemberStatus.h"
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

    // Animation data `index` of a file that starts with a count of offsets (the system animations, or a sub-pack of
    // the party's animations at `base`).
    static bool ReadIndexed(const ByteView& view, int64_t base, int index, QelAnmData& out) {
        out.Initialize();
        const ByteView table = view.From(base);
        if (index < 0 || index >= table.S32Le(0)) return false;
        return out.SetData(view, static_cast<int>(base + table.U32Le(4 + 4 * index)));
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
        "efcimg0_6_0.dat",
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
    } expected[] = {{0, 303, 1}, {1, 1, 1}, {2, 2, 2}, {3, 1, 1}, {4, 4, 1}, {5, 37, 9}, {6, 10, 11}};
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
    EXPECT_EQ(game.GetTreasureBoxCheckDataCount(), 3);

    EXPECT_EQ(game.LoadStoryGameData(), 1);
    EXPECT_EQ(game.ReadStartData(), 1);
    EXPECT_STREQ(game.state.members[1].name, "Maelis");
}

// What the menus read from the atlas: every cell they name holds a picture on image 0 (the sheet in texture slot 0),
// at the size the screens lay out; and the slide pad's two animations.
TEST_F(SamplePackTest, TheAtlasHoldsEveryCellTheMenusNameAndThePadItsAnimations) {
    ASSERT_TRUE(opened);
    bytearray file = game.fileManager.LoadFile("sysanm.dat");
    const ByteView view = file.View();
    QelAnmData atlas;
    ASSERT_TRUE(ReadIndexed(view, 0, 0, atlas));
    ASSERT_GE(atlas.cellCount, 303);
    const QelAnmImageRef sheet = atlas.GetImageRef(0);
    EXPECT_EQ(sheet.set, 0);
    EXPECT_EQ(sheet.index, 0);

    std::vector<int> named = {0,   156, 170, 201, 210, 219, 220, 221, 249, 250,
                              253, 254, 279, 280, 286, 287, 291, 292, 302};
    for (int c = 255; c <= 260; ++c) named.push_back(c);
    for (int c = 5; c <= 24; ++c) named.push_back(c);
    for (int c = 57; c <= 114; ++c) named.push_back(c);
    for (int c = 190; c <= 192; ++c) named.push_back(c);
    for (int c = 211; c <= 212; ++c) named.push_back(c);
    for (int first : {25, 33, 41, 49, 159, 174, 193, 202, 222, 230}) {
        for (int c = first; c < first + 8; ++c) named.push_back(c);
    }
    for (int first : {261, 270}) {
        for (int c = first; c < first + 9; ++c) named.push_back(c);
    }
    for (int c : named) {
        QelAnmCell cell{};
        ASSERT_TRUE(atlas.GetCell(c, cell)) << c;
        EXPECT_EQ(cell.image, 0) << c;
        // The cells nothing draws are 1 x 1 in the sheet's last corner; every named one is a real picture.
        EXPECT_GT(cell.w * cell.h, 1) << c;
        EXPECT_GE(cell.u, 0) << c;
        EXPECT_LE(cell.u + cell.w, 512) << c;
        EXPECT_LE(cell.v + cell.h, 512) << c;
    }
    const struct {
        int cell, w, h;
    } sizes[] = {{190, 128, 48}, {191, 128, 48}, {192, 128, 48}, {211, 96, 32},  {212, 96, 32},
                 {279, 80, 40},  {280, 80, 40},  {210, 200, 32}, {302, 368, 32}, {201, 6, 10},
                 {253, 76, 38},  {286, 64, 42},  {255, 48, 48},  {291, 48, 48}};
    for (const auto& e : sizes) {
        int u = 0, v = 0, w = 0, h = 0;
        atlas.GetUVDataSize(e.cell, u, v, w, h);
        EXPECT_EQ(w, e.w) << e.cell;
        EXPECT_EQ(h, e.h) << e.cell;
    }

    QelAnmData pad;
    ASSERT_TRUE(ReadIndexed(view, 0, 2, pad));
    EXPECT_EQ(pad.GetImageRef(0).set, 2);  // drawn from texture slot 2
    QelAnmAnimation base{}, knob{};
    ASSERT_TRUE(pad.GetAnimation(0, base));
    ASSERT_TRUE(pad.GetAnimation(1, knob));
    EXPECT_EQ(base.frameCount, 5);  // neutral, then up, down, left and right lit
    EXPECT_GE(knob.frameCount, 1);
    const Rectf baseRect = pad.GetAnimeRect(0), knobRect = pad.GetAnimeRect(1);
    EXPECT_EQ(baseRect.width, 128.0f);
    EXPECT_EQ(baseRect.height, 128.0f);
    EXPECT_GT(knobRect.width, 0.0f);
    EXPECT_LT(knobRect.width, baseRect.width);
    file.free();
}

// Every figure a member can show in the menus and the save list has its image, and the figure animations play.
TEST_F(SamplePackTest, EveryMemberHasFiguresForEveryJobAndCondition) {
    ASSERT_TRUE(opened);
    game.LoadMessageData();
    bytearray boot = game.fileManager.LoadFile("boot_data_ad.dat");
    ASSERT_EQ(game.LoadJobData(boot), 1);
    ASSERT_EQ(game.LoadItemData(boot), 1);
    boot.free();
    ASSERT_EQ(game.ReadStartData(), 1);

    std::vector<int> looks;
    for (int id = 0; id < kMemberCount; ++id) {
        MEMBER_STATUS& member = game.state.members[id];
        looks.push_back(member.ownModel.variant);
        const int savedJob = member.job;
        for (int job = 0; job < kJobCount; ++job) {
            member.job = job;
            for (const auto& [jobModel, flags] :
                 {std::pair{true, 0}, std::pair{false, 0}, std::pair{true, 0x10}, std::pair{true, 0x20}}) {
                int animation = 0, image = 0, variant = 0;
                game.CalcPlayerJobModelPattern(member, animation, image, variant, !jobModel, jobModel, flags, true);
                for (const char* pattern : {"fldchr%d_%d_1.dat", "svchr%d_%d_1.dat"}) {
                    char name[48];
                    std::snprintf(name, sizeof name, pattern, image, variant);
                    EXPECT_TRUE(game.fileManager.IsFileExist(name)) << name << " member " << id << " job " << job;
                }
            }
        }
        member.job = savedJob;
    }
    std::sort(looks.begin(), looks.end());
    EXPECT_EQ(std::unique(looks.begin(), looks.end()), looks.end()) << "each member has a look of their own";

    bytearray file = game.fileManager.LoadFile("btlanm_sp.dat");
    const ByteView view = file.View();
    ASSERT_GE(view.S32Le(0), 1);
    const int64_t party = view.U32Le(4);
    const struct {
        int entry, animation;
    } shown[] = {{9, 0},  {9, 3}, {9, 9}, {9, 14},
                 {9, 16}, {10, 0}};  // standing, weakened, fallen, glad (shop), name entry; the save list's figure
    for (const auto& e : shown) {
        QelAnmData data;
        ASSERT_TRUE(ReadIndexed(view, party, e.entry, data)) << e.entry;
        EXPECT_GT(data.GetAllFrameCount(e.animation), 0) << e.entry << "/" << e.animation;
        EXPECT_GT(data.GetAnimeRect(e.animation).height, 0.0f) << e.entry << "/" << e.animation;
    }
    file.free();

    // The equip screen's two-handed case: Brann starts with the axe and nothing in the other hand.
    const MEMBER_STATUS& brann = game.state.members[2];
    EXPECT_EQ(brann.Equipped(EquipPart::RightHand), 13);
    EXPECT_EQ(brann.Equipped(EquipPart::LeftHand), 0);
    EXPECT_TRUE(game.IsBothHand(static_cast<int>(EquipPart::RightHand), 2));
}

// The menus' texts and pictures: the system messages they show, the map names, the wallpapers and the help picture
// that a help topic names.
TEST_F(SamplePackTest, TheMenusFindTheirTextsAndPictures) {
    ASSERT_TRUE(opened);
    game.LoadMessageData();
    game.SettingMessageData();
    const int shown[] = {1,   2,   3,   4,   73,  74,  75,  80,  83,  84,  105, 115, 116, 182, 183, 23,  24,  25,  26,
                         27,  28,  29,  30,  31,  32,  36,  39,  40,  41,  651, 652, 653, 654, 655, 657, 658, 659, 701,
                         53,  54,  55,  56,  57,  58,  178, 421, 458, 474, 476, 485, 486, 145, 146, 154, 155, 156, 157,
                         159, 160, 162, 163, 164, 165, 167, 168, 169, 170, 173, 174, 175, 176, 231, 232, 233, 234, 235,
                         236, 504, 505, 514, 515, 560, 580, 640, 643, 645, 646, 665, 666, 667, 668, 702};
    for (int n : shown) {
        const char* text = game.GetSystemMessage(n);
        ASSERT_NE(text, nullptr) << n;
        EXPECT_GT(std::strlen(text), 0u) << n;
    }
    EXPECT_STREQ(game.GetSystemMessage(32), "Save");
    EXPECT_STREQ(game.GetSystemMessage(182), "File ");  // the slot number follows
    EXPECT_STREQ(game.GetSystemMessage(183), "No data");
    EXPECT_STREQ(game.GetSystemMessage(458), "Delete");
    EXPECT_STREQ(game.GetMapName(1), "Emberford");
    EXPECT_STREQ(game.GetMapName(2), "Ashen Mine");

    for (const char* name : {"UI_wallpaper.png", "UI_music_wallpaper.png", "UI_cloudinfo.png"}) {
        const Bytes png = Load(name);
        ASSERT_GT(png.size(), 24u) << name;
        EXPECT_EQ(std::memcmp(png.data() + 1, "PNG", 3), 0) << name;
        const ByteView header(png.data(), png.size());
        EXPECT_EQ(header.U32Be(16), 640u) << name;
        EXPECT_EQ(header.U32Be(20), 384u) << name;
    }
    bool tagged = false;
    for (int column = 0; column < game.GetHelpColumnCount(); ++column) {
        for (int line = 0; line < game.GetHelpTotalLineCount(column); ++line) {
            const char* text = game.GetHelpMessageLine(column, line / 17, line % 17);
            if (text == nullptr || std::strstr(text, "<image help_pad.png>") == nullptr) continue;
            tagged = true;
            // Twenty lines or more of at least 16 units each, and the picture, run past the page's 268 units.
            EXPECT_GE(game.GetHelpTotalLineCount(column), 17);
        }
    }
    EXPECT_TRUE(tagged);
    EXPECT_TRUE(game.fileManager.IsFileExist("help_pad.png"));
}

}  // namespace

// What the field reads of its people: the walkers' animation entries with every animation that the anime types
// name, the anime-type table of the boot data, the townsfolk's sheets, the faces of the speakers' list, and the
// resources: the shadow, the far sea with two layers and the foam.
TEST_F(SamplePackTest, TheFieldFindsItsWalkersShadowsFacesAndTheSea) {
    ASSERT_TRUE(opened);
    for (const char* name :
         {"fldchr9_0.dat", "fldchr9_5.dat", "fldchr20_0.dat", "fldchr21_0.dat", "fldchr22_0.dat", "fldchr23_0.dat",
          "face0_0.dat", "face5_0.dat", "feimg0_0.dat", "feimg1_0.dat", "feimg2_0.dat"}) {
        const Bytes file = Load(name);
        ASSERT_GT(file.size(), 3u) << name;
        EXPECT_EQ(std::memcmp(file.data(), "ICP", 3), 0) << name;
    }

    // Anime types: a 2-byte head, then per type the tops of kinds 0-4 and the offsets of facings 0-3.
    bytearray boot = game.fileManager.LoadFile("boot_data_ad.dat");
    const ByteView types = BootPackEntryView(boot.View(), BootEntry::FieldConstants);
    ASSERT_EQ(types.size(), 2 + 9 * 2);
    const uint8_t walker[9] = {0, 1, 5, 9, 13, 0, 1, 2, 3};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(types.U8(2 + i), walker[i]) << i;
    boot.free();

    // "field_anm.dat": a count, then the offsets of entries 0 (the party), 1 (the townsfolk) and 2 (the vehicles).
    bytearray animations = game.fileManager.LoadFile("field_anm.dat");
    const ByteView view = animations.View();
    ASSERT_EQ(view.S32Le(0), 3);
    for (int entry = 0; entry < 3; ++entry) {
        QelAnmData data;
        data.Initialize();
        ASSERT_TRUE(data.SetData(view, static_cast<int>(view.U32Le(4 + 4 * entry)))) << entry;
        ASSERT_EQ(data.animationCount, 64) << entry;
        // Standing and walking in each facing, stepping, the five poses, vanishing, and the conveyor's ride.
        for (int animation = 0; animation <= 18; ++animation) {
            EXPECT_GT(data.GetAllFrameCount(animation), 0) << entry << "/" << animation;
        }
        EXPECT_GT(data.GetAllFrameCount(63), 0) << entry;
        const Rectf stand = data.GetAnimeRect(2);
        EXPECT_EQ(stand.width, entry == 2 ? 32.0f : 16.0f) << entry;
        EXPECT_EQ(stand.height, 24.0f) << entry;
        QelAnmAnimation walk{};
        ASSERT_TRUE(data.GetAnimation(6, walk)) << entry;
        EXPECT_EQ(walk.frameCount, 4) << entry;
    }
    animations.free();

    // "feanm.dat": a count and one more offset than entries.
    bytearray resources = game.fileManager.LoadFile("feanm.dat");
    const ByteView table = resources.View();
    ASSERT_EQ(table.S32Le(0), 3);
    EXPECT_EQ(table.U32Le(16), table.size());
    // The far sea (its backdrop over the whole view, and clouds), the foam's tile, and the shadow (animation 1 of
    // the entry and images that the constants name).
    const Bytes constants = Load("field_constant.dat");
    ASSERT_GT(constants.size(), 9u);
    EXPECT_EQ(constants[7], 2);
    EXPECT_EQ(constants[8], 2);
    EXPECT_EQ(constants[9], 2);
    const struct {
        int entry, animations, shown;
        float width, height;
    } expected[] = {{0, 2, 0, 640, 384}, {1, 1, 0, 64, 64}, {constants[9], 2, 1, 16, 6}};
    for (const auto& e : expected) {
        QelAnmData data;
        data.Initialize();
        ASSERT_TRUE(data.SetData(table, static_cast<int>(table.U32Le(4 + 4 * e.entry)))) << e.entry;
        EXPECT_EQ(data.animationCount, e.animations) << e.entry;
        const Rectf rect = data.GetAnimeRect(e.shown);
        EXPECT_EQ(rect.width, e.width) << e.entry;
        EXPECT_EQ(rect.height, e.height) << e.entry;
    }
    resources.free();

    // The speakers' names that pick the faces.
    game.LoadMessageData();
    ASSERT_GE(game.messages.field.Count(), 6);
    EXPECT_STREQ(game.messages.field.Entries()[2], "Grandma Hesk");
}

// Every formation that the world's encounter groups can pick has its record in "form.bin", with monsters that exist.
TEST_F(SamplePackTest, TheEncounterGroupsNameFormationsOfTheBattleFile) {
    ASSERT_TRUE(opened);
    bytearray boot = game.fileManager.LoadFile("boot_data_ad.dat");
    ASSERT_EQ(game.LoadEncountGroupData(boot), 1);
    ASSERT_EQ(game.LoadMonsterData(boot), 1);
    boot.free();
    game.battleFormations.Set("form.bin");
    int formations = 0;
    for (int group = 0; group < 2; ++group) {
        const ENCOUNT_GROUP_DATA* data = game.GetEncountGroupData(group);
        ASSERT_NE(data, nullptr) << group;
        ASSERT_GT(data->count, 0) << group;
        for (int e = 0; e < data->count; ++e) {
            const int n = data->pairs[e].monster;
            game.battle.LoadFormation(n);
            ASSERT_GT(game.battle.formation.appearCount, 0) << "formation " << n;
            for (int i = 0; i < game.battle.formation.appearCount; ++i) {
                const int enemy = game.battle.formation.appear[i].enemyId;
                EXPECT_GE(enemy, 1) << n;
                EXPECT_LE(enemy, 6) << n;
            }
            ++formations;
        }
    }
    EXPECT_EQ(formations, 5);
    game.battle.LoadFormation(4);
    EXPECT_EQ(game.battle.formation.escapeValue, 0);
}
