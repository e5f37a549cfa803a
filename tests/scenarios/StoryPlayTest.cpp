// Emberford's story played by the pad alone, as on a TV: a night at the inn, Brann joining, the elder's jobs and a
// job changed in the job screen, the journey written at the waystone, the game quit and started again and the
// journey loaded, then the Heart Ember brought to the elder: the lamps lit, the ending's pages, the cleared game
// saved and the title again. The host is signed in to its game service and sees the achievement of Brann's joining.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "field/FieldClass2.h"
#include "field/character/FieldCharaData.h"
#include "field/display/MessageWindow.h"
#include "field/event/FlagsVariables.h"
#include "game/save/SaveFile.h"
#include "game/scenes/MainMode.h"
#include "game/scenes/TitleState.h"
#include "menu/MenuMain.h"
#include "sample/SampleGame.h"
#include "tests/scenarios/MenuRun.h"

namespace {

namespace fs = std::filesystem;
using namespace menu;

// The story's numbers (sample/SampleGame.h; the rest from sample/Story.cpp), and the mine's, as it leaves them.
using sample::kBrannJoinedFlag, sample::kJobsGrantedFlag, sample::kLanternsLitFlag, sample::kEmberBackFlag,
    sample::kHeartEmber, sample::kLitLampChip;
constexpr int kMaelis = 1, kBrann = 2;
constexpr int kInnPrice = 30;
constexpr int kKnight = 2;
constexpr int kLampX = sample::kTownLamps[0][0], kLampY = sample::kTownLamps[0][1];
constexpr int kInnkeeperX = 13, kWaystoneRow = 4, kPlazaColumn = 10, kElderX = 7;

class StoryPlay : public ::testing::Test {
protected:
    StoryPlay() {
        char pattern[] = "/tmp/vyn-story-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~StoryPlay() override { fs::remove_all(folder_); }

    static FieldClass2& Field(MenuRun& m) { return m.game().field; }
    static const FieldCharaData& Me(MenuRun& m) { return *Field(m).GetChara(kPlayerSlot); }
    static std::string Shown(MenuRun& m) { return Field(m).messages.window.shownText; }
    static bool Walking(MenuRun& m) {
        FieldClass2& field = Field(m);
        return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
               field.mode == ToCode(FieldMode::Main) && !field.IsMessageActive() && !m.menus().IsOpen();
    }
    static bool Flag(MenuRun& m, int n) { return Field(m).IsFlagEnabled(kFlagGlobal, n); }

    // Holds the key until the condition holds after an update, at most `updates` updates.
    static bool Walk(MenuRun& m, int key, const std::function<bool()>& done, int updates = 240) {
        m.run().Hold(key);
        bool reached = false;
        for (int i = 0; i < updates && !reached; ++i) {
            m.Updates(1);
            reached = done();
        }
        m.run().Release(key);
        m.Updates(8);
        return reached;
    }
    // Holds the key until the party has stood still a while: something blocks the way.
    static void WalkUntilBlocked(MenuRun& m, int key) {
        float last = -1;
        int still = 0;
        Walk(m, key, [&] {
            const float at = key == MenuRun::kLeft || key == MenuRun::kRight ? Me(m).posX : Me(m).posY;
            still = at == last ? still + 1 : 0;
            last = at;
            return still >= 6;
        });
    }
    // Confirm, once the window holds the words and again, until the condition holds.
    static bool ConfirmUntil(MenuRun& m, const std::function<bool()>& done, int presses = 40) {
        for (int i = 0; i < presses && !done(); ++i) {
            m.Updates(12);
            m.Key(MenuRun::kConfirm);
        }
        return done();
    }
    static bool SaysWords(MenuRun& m, const char* words) {
        return m.Until([&] { return Shown(m).find(words) != std::string::npos; }, 400);
    }

    // A new game from the title by confirm, the town's name put away.
    static void NewGame(MenuRun& m) {
        ASSERT_TRUE(m.AtTitle());
        ASSERT_TRUE(m.Until([&] { return m.game().sound.nowBGM == kTitleMusic; }, 300));
        ASSERT_TRUE(m.PressUntil(
            MenuRun::kConfirm, [&] { return m.game().sound.nowBGM == 0; }, 10));
        ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
        m.Key(MenuRun::kDown);
        m.Updates(60);
    }

    // The save list of a save point: the pad takes the slot under its cursor; a slot in use asks first, and yes
    // writes it.
    static void SaveWhereTheCursorStands(MenuRun& m) {
        ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuSave; }, 120)) << "screen " << m.screen();
        m.Updates(20);
        m.Key(MenuRun::kDown);
        m.Key(MenuRun::kConfirm);
        if (!m.DialogOpen() && m.screen() != kMenuSave) {
            m.Key(MenuRun::kUp);  // from no to yes
            m.Key(MenuRun::kConfirm);
        }
        ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
        ASSERT_TRUE(m.Answer(MenuRun::kConfirm));
        if (m.screen() == kMenuCloud) m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(m.Until([&] { return !m.menus().IsOpen(); }));
    }

    MEMBER_STATUS& Member(MenuRun& m, int n) { return *m.game().GetMember(n); }

    std::string folder_;
};

TEST_F(StoryPlay, InnJobsWaystoneThenAfterALoadTheEmberEndsTheGame) {
    int savedSlot = -1;
    {
        MenuRun m(folder_);
        m.run().Host().Config().signedIn = true;
        NewGame(m);
        // Set-up: Maelis has joined in the opening; the road has cost the party blood and brought it coins.
        Field(m).SetPartyMember(1, kMaelis);
        m.game().state.money = 100;
        for (const int n : {0, kMaelis}) Member(m, n).hp = 3;
        m.Updates(4);

        // The innkeeper before the blue house: up from the road's lower row, east of the plaza.
        ASSERT_TRUE(Walk(m, MenuRun::kRight, [&] { return Me(m).posX >= kInnkeeperX * kCellPixels + 12; }));
        WalkUntilBlocked(m, MenuRun::kUp);
        ASSERT_EQ(Me(m).cellX, kInnkeeperX);
        ASSERT_EQ(Me(m).cellY, 6);
        m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(SaysWords(m, "Will you stay?")) << Shown(m);
        m.Updates(20);
        m.Screenshot("story-inn");
        ASSERT_TRUE(m.Until([&] { return Field(m).mode == ToCode(FieldMode::MainSelect); }, 120));
        m.Key(MenuRun::kConfirm);  // yes
        ASSERT_TRUE(SaysWords(m, "Sleep well.")) << Shown(m);
        EXPECT_EQ(m.game().state.money, 100 - kInnPrice);
        ASSERT_TRUE(ConfirmUntil(m, [&] { return Shown(m).find("Good morning") != std::string::npos; })) << Shown(m);
        for (const int n : {0, kMaelis}) {
            EXPECT_EQ(Member(m, n).hp, Member(m, n).Total(MemberTotal::MaxHp)) << "member " << n;
            EXPECT_GT(Member(m, n).hp, 3);
        }
        ASSERT_TRUE(ConfirmUntil(m, [&] { return Walking(m); })) << Shown(m);
        EXPECT_TRUE(Flag(m, kBrannJoinedFlag));
        EXPECT_GE(m.game().GetMemberNo(kBrann), 0) << "Brann walks with the party";
        EXPECT_EQ(m.game().GetMemberNum(), 3);
        ASSERT_TRUE(m.Until(
            [&] {
                const auto& got = m.run().Host().Record().unlockedAchievements;
                return std::find(got.begin(), got.end(), "ach_company") != got.end();
            },
            60))
            << "the host hears of Brann's joining";

        // The elder, west of the plaza on the road's lower row: her greeting, then the jobs.
        ASSERT_TRUE(Walk(m, MenuRun::kDown, [&] { return Me(m).posY >= 7 * kCellPixels + 8; }));
        ASSERT_EQ(Me(m).cellY, 7);
        ASSERT_TRUE(Walk(m, MenuRun::kLeft, [&] { return Me(m).posX <= (kElderX + 1) * kCellPixels + 20; }));
        ASSERT_EQ(Me(m).cellX, kElderX + 1);
        ASSERT_EQ(Me(m).cellY, 7);
        m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(ConfirmUntil(m, [&] { return Shown(m).find("Change jobs from the menu") != std::string::npos; }))
            << Shown(m);
        m.Updates(30);
        m.Screenshot("story-jobs-granted");
        ASSERT_TRUE(ConfirmUntil(m, [&] { return Walking(m); }));
        EXPECT_TRUE(Flag(m, kJobsGrantedFlag));

        // The job screen offers them: the leader becomes a Knight.
        m.run().Host().PressBack();
        ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuMain; }, 60));
        m.Updates(10);
        ASSERT_EQ(MenuMain::selectID_, MenuMain::kCommandJob);
        m.Key(MenuRun::kConfirm);
        m.Updates(20);
        ASSERT_EQ(m.screen(), kMenuJob);
        m.Key(MenuRun::kConfirm);
        m.Updates(20);
        ASSERT_EQ(m.screen(), kMenuJobSelect);
        m.Screenshot("story-job-screen");
        m.Key(MenuRun::kRight);
        m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
        m.Key(MenuRun::kLeft);
        m.Key(MenuRun::kConfirm);
        m.Updates(10);
        EXPECT_EQ(Member(m, 0).job, kKnight);
        for (int i = 0; i < 12 && m.menus().IsOpen(); ++i) {
            if (m.DialogOpen()) {
                m.Answer(MenuRun::kConfirm);
            } else {
                m.Key(MenuRun::kCancel);
            }
            m.Updates(10);
        }
        ASSERT_TRUE(m.Until([&] { return Walking(m); }));

        // The waystone north of the plaza, beside the path.
        ASSERT_TRUE(Walk(m, MenuRun::kRight, [&] { return Me(m).posX >= kPlazaColumn * kCellPixels + 12; }));
        ASSERT_TRUE(Walk(m, MenuRun::kUp, [&] { return Me(m).posY <= kWaystoneRow * kCellPixels + 20; }));
        m.Key(MenuRun::kRight);
        ASSERT_EQ(Me(m).cellX, kPlazaColumn);
        ASSERT_EQ(Me(m).cellY, kWaystoneRow);
        m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(ConfirmUntil(m, [&] { return Shown(m).find("Write your journey") != std::string::npos; }))
            << Shown(m);
        m.Updates(30);
        m.Screenshot("story-waystone");
        m.Key(MenuRun::kConfirm);  // yes
        SaveWhereTheCursorStands(m);
        ASSERT_TRUE(m.Until([&] { return Walking(m); }));
        for (int n = 0; n < kGameSlotCount; ++n)
            savedSlot = m.game().slotTable.slots[n].exists && savedSlot < 0 ? n : savedSlot;
        ASSERT_GE(savedSlot, 0);
    }

    // A new start on the same save folder: the journey loaded from the title's Load by the pad.
    MenuRun m(folder_);
    m.run().Host().Config().signedIn = true;
    ASSERT_TRUE(m.AtTitle());
    ASSERT_TRUE(m.Until([&] { return m.game().sound.nowBGM == kTitleMusic; }, 300));
    // The first confirm shows the commands with the cursor on Continue; Load stands below it.
    m.Key(MenuRun::kConfirm);
    m.Updates(30);
    m.Key(MenuRun::kDown);
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuLoad; }, 60)) << "screen " << m.screen();
    m.Updates(20);
    // The pad's cursor stands on the slot last written.
    m.Key(MenuRun::kConfirm);
    ASSERT_EQ(m.screen(), kMenuLoadConfirm) << "saved in slot " << savedSlot;
    m.Key(MenuRun::kUp);
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    ASSERT_TRUE(m.Answer(MenuRun::kConfirm));
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    EXPECT_EQ(m.game().GetMemberNum(), 3);
    EXPECT_EQ(Member(m, 0).job, kKnight);
    EXPECT_TRUE(Flag(m, kJobsGrantedFlag));
    EXPECT_EQ(Me(m).cellY, kWaystoneRow);

    // Set-up: the party is back from the mine with the Heart Ember.
    Field(m).SetFlag(kFlagGlobal, kEmberBackFlag, true);
    m.game().AddItem(kHeartEmber, 1);

    ASSERT_TRUE(Walk(m, MenuRun::kDown, [&] { return Me(m).posY >= 7 * kCellPixels + 8; }));
    ASSERT_EQ(Me(m).cellY, 7);
    ASSERT_TRUE(Walk(m, MenuRun::kLeft, [&] { return Me(m).posX <= (kElderX + 1) * kCellPixels + 20; }));
    ASSERT_EQ(Me(m).cellX, kElderX + 1);
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(ConfirmUntil(m, [&] { return Shown(m).find("burns bright again") != std::string::npos; })) << Shown(m);
    EXPECT_EQ(m.game().GetItemHaveCount(kHeartEmber), 0) << "the elder takes the ember";
    EXPECT_TRUE(Flag(m, kLanternsLitFlag));
    const FieldLayer& above = Field(m).mapState.info.layers[1];
    EXPECT_EQ(above.chips[kLampY * Field(m).mapState.info.width + kLampX], kLitLampChip);
    m.Updates(30);
    m.Screenshot("story-lanterns-lit");

    const EndingMessage& ending = Field(m).messages.ending;
    ASSERT_TRUE(ConfirmUntil(m, [&] { return ending.totalFrames > 1 && ending.counter > 30; })) << Shown(m);
    m.Screenshot("story-ending-page1");
    EXPECT_EQ(Field(m).messages.window.state, static_cast<int>(MessageState::Closed))
        << "the elder's window is closed over the ending";
    ASSERT_TRUE(m.Until([&] { return ending.page == 1; }, 400));
    m.Updates(60);
    m.Screenshot("story-ending-page2");
    ASSERT_TRUE(m.Until([&] { return Shown(m).find("Write the finished journey") != std::string::npos; }, 900))
        << Shown(m);
    m.Updates(30);
    m.Key(MenuRun::kConfirm);  // yes, write it
    SaveWhereTheCursorStands(m);
    ASSERT_TRUE(m.Until([&] { return m.AtTitle(); }, 600)) << "mode " << m.mode();
    m.Updates(60);
    m.Screenshot("story-title-after-ending");
    int cleared = -1;
    for (int n = 0; n < kGameSlotCount; ++n) {
        const SAVE_SLOT_INFO& slot = m.game().slotTable.slots[n];
        if (slot.exists && (slot.fieldFlagWord & static_cast<int>(FieldFlagWord::GameCleared)) != 0) cleared = n;
    }
    EXPECT_GE(cleared, 0) << "a slot read back from save.bin counts the game as cleared";
    EXPECT_EQ(m.game().slotTable.slots[savedSlot].fieldFlagWord & static_cast<int>(FieldFlagWord::GameCleared), 0)
        << "the journey written at the waystone was not cleared";
}

}  // namespace
