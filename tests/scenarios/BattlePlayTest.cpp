// Battles played as the player plays them: started by walking the world's meadows (an area's group changed as a
// script's command changes it), fought with keys through the command menu, and ended in victory, escape or defeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include <unistd.h>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "menu/MenuSaveLoad.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/scenarios/MenuRun.h"

namespace {

using btl::ResultFlag;
using menu::kMenuLoad;
using menu::kMenuLoadConfirm;

constexpr int kEscapeKeys = 0x300;  // the pad's two tab keys, held together
constexpr float kEscapeX = 42, kEscapeY = 353;
constexpr int kBackAttackGroup = 2, kGolemGroup = 3;  // sample/Battle.cpp
constexpr int kDropItem = 1;
constexpr int kBattleMusic = 1;
constexpr int kDigitsSlot = 1;
constexpr int kListX = 260, kListY = 226;  // inside the command list's first row, clear of its text

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

bool InBattle(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Battle);
}

bool OutOnTheMeadows(MenuRun& m) {
    if (!m.AtTitle()) return false;
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    if (!m.Until([&] { return Walking(m); }, 900)) return false;
    FieldClass2& field = m.game().field;
    field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
    return m.Until([&] { return field.currentMapId == 2 && Walking(m) && field.IsViewMode3D(); }, 900);
}

// Back and forth until a battle starts and its command menu may open.
bool WalkIntoBattle(MenuRun& m, int group = -1) {
    FieldClass2& field = m.game().field;
    if (group >= 0) {
        for (int area = 0; area < field.encounter.areaCount; ++area) field.encounter.areas[area].group = group;
    }
    bool started = false;
    for (int leg = 0; leg < 40 && !started; ++leg) {
        const int key = leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft;
        m.run().Hold(key);
        for (int i = 0; i < 60 && !started; ++i) {
            m.Updates(1);
            started = InBattle(m) || field.mode != ToCode(FieldMode::Main);
        }
        m.run().Release(key);
    }
    return started &&
           m.Until([&] { return InBattle(m) && m.game().battle.flow.sceneState == btl::SceneState::Main; }, 900);
}

struct Fight {
    int menus = 0;            // command menus answered
    bool listDrawn = false;   // the first menu's command list changed the screen where it lies
    bool digitsFlew = false;  // a number popup showed digits of the digits image
    int enemyHits = 0;        // updates at which an enemy lost hit points
    int partyHits = 0;        // updates at which a member lost hit points
    bool victory = false;     // the victory flag was seen
    bool defeat = false;
};

int HpSum(BattleClass& b, int first, int last) {
    int sum = 0;
    for (int slot = first; slot <= last; ++slot)
        if (b.act[slot].inUse != 0) sum += b.act[slot].hp;
    return sum;
}

// A number popup in flight: an effect whose layer shows a cell of the digits image.
bool DigitsInFlight(GameClass& game) {
    const QelTexture* digits = GetTexture(kDigitsSlot);
    for (const QelEfcCtrl* e = game.efcPool.head; digits != nullptr && e != nullptr; e = e->next) {
        for (int layer = 0; e->refs != nullptr && layer < e->data.layerCount; ++layer) {
            const QelAnmCtrl* a = e->refs[layer].anime;
            if (a != nullptr && a->visible && a->imageList != nullptr && a->imageList[0] == digits) return true;
        }
    }
    return false;
}

// Attack with every command menu that opens (Attack, then the first enemy), and move the outcome screens on, until
// the battle has ended; screenshots of the first menu, the first number in flight and the victory screen when named.
Fight FightItOut(MenuRun& m, const char* shots = nullptr, int maxUpdates = 20000) {
    Fight f;
    BattleClass& b = m.game().battle;
    int enemies = HpSum(b, btl::kFirstEnemySlot, btl::kActorCount - 1), party = HpSum(b, 0, btl::kPartySlots - 1);
    bool shotVictory = false;
    for (int n = 0; n < maxUpdates && InBattle(m); n += 4) {
        if (b.commandMenu.menuOpen != 0 && b.commandMenu.menuActor != nullptr) {
            if (f.menus == 0) {
                // The list is drawn once the menu's opening delay has run out.
                m.Until(
                    [&] { return b.commandMenu.menuState == btl::MenuState::Commands && b.commandMenu.menuDelay <= 0; },
                    30);
                m.Updates(1);
                const uint32_t shown = m.run().PixelAt(kListX, kListY);
                if (shots != nullptr) m.Screenshot((std::string(shots) + "-command-menu").c_str());
                m.Key(MenuRun::kConfirm);
                f.listDrawn =
                    b.commandMenu.menuState == btl::MenuState::Commands && m.run().PixelAt(kListX, kListY) != shown;
                m.Key(MenuRun::kConfirm);
            } else {
                m.Key(MenuRun::kConfirm);
                m.Key(MenuRun::kConfirm);
            }
            ++f.menus;
        } else if (f.victory || f.defeat) {
            m.Key(MenuRun::kConfirm);
        } else {
            m.Updates(4);
        }
        if (!f.digitsFlew && DigitsInFlight(m.game())) {
            f.digitsFlew = true;
            if (shots != nullptr) {
                m.Updates(4);
                m.Screenshot((std::string(shots) + "-damage").c_str());
            }
        }
        const int e = HpSum(b, btl::kFirstEnemySlot, btl::kActorCount - 1), p = HpSum(b, 0, btl::kPartySlots - 1);
        if (e < enemies) ++f.enemyHits;
        if (p < party) ++f.partyHits;
        enemies = e;
        party = p;
        f.victory = f.victory || b.flow.resultFlags.Has(ResultFlag::Victory);
        f.defeat = f.defeat || b.flow.resultFlags.Has(ResultFlag::Defeat);
        if (f.victory && !shotVictory && shots != nullptr) {
            m.Updates(60);
            m.Screenshot((std::string(shots) + "-victory").c_str());
            shotVictory = true;
        }
    }
    return f;
}

struct Party {
    int experience, level, money, drops, jobPoints;
};

Party PartyNow(GameClass& game) {
    const MEMBER_STATUS* lead = game.GetPartyMemberData(0);
    return {lead->experience, lead->level, game.GetMoney(), game.GetItemHaveCount(kDropItem),
            lead->jobPoints[lead->job]};
}

// What a battle borrows and must give back: blocks of the memory lists, controls of the shared pools, loaded
// texture slots.
struct Held {
    int blocks[kMemoryListCount];
    int objects, animations, effects, textures;
    std::string slots;  // the loaded slots, for the message
};

template <typename Pool>
int Active(const Pool& pool) {
    int n = 0;
    for (auto* c = pool.head; c != nullptr; c = c->next) ++n;
    return n;
}

Held HeldNow(GameClass& game) {
    Held h{};
    for (int list = 0; list < kMemoryListCount; ++list)
        for (const MemoryCtrl* c = g_MemoryList[list].next; c != nullptr; c = c->next) ++h.blocks[list];
    h.objects = Active(game.objPool);
    h.animations = Active(game.anmPool);
    h.effects = Active(game.efcPool);
    for (int slot = 0; slot < 512; ++slot) {
        const QelTexture* t = GetTexture(slot);
        if (t != nullptr && t->HasName()) {
            ++h.textures;
            h.slots += " " + std::to_string(slot);
        }
    }
    return h;
}

// Each monster shows its whole still picture: its object is as large as the picture, not one animation cell of it.
void ExpectWholeMonsters(BattleClass& b) {
    int shown = 0;
    for (int slot = btl::kFirstEnemySlot; slot < btl::kActorCount; ++slot) {
        const BTLACT& enemy = b.act[slot];
        if (enemy.inUse == 0 || enemy.objCtrl == nullptr) continue;
        const QelAnmCtrl& look = enemy.objCtrl->anime;
        ASSERT_TRUE(look.imageList != nullptr && look.imageList[0] != nullptr) << slot;
        const QelTexture& picture = *look.imageList[0];
        EXPECT_EQ(enemy.isAnimated, 0) << slot;
        EXPECT_EQ(enemy.objCtrl->width, static_cast<float>(picture.width)) << slot;
        EXPECT_EQ(enemy.objCtrl->height, static_cast<float>(picture.height)) << slot;
        EXPECT_EQ(look.imageRect.width, static_cast<float>(picture.width)) << slot;
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

class BattlePlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs of the same test in other builds on this machine out of the folder.
        folder_ = ::testing::TempDir() + "battle-play-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(getpid());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

TEST_F(BattlePlay, RoundsOfAttacksWinAndTheRewardsAreKeptAndSaved) {
    Party before{}, after{};
    {
        MenuRun m(folder_);
        ASSERT_TRUE(OutOnTheMeadows(m));
        before = PartyNow(m.game());
        const Held held = HeldNow(m.game());
        ASSERT_TRUE(WalkIntoBattle(m));
        BattleClass& b = m.game().battle;
        const int formation = b.encounter.formation;
        EXPECT_EQ(m.game().sound.nowBGM, kBattleMusic);
        EXPECT_GT(m.MusicLevel(), 200.0) << "the battle's music should be heard";
        ExpectWholeMonsters(b);
        const Fight f = FightItOut(m, "battle");
        EXPECT_TRUE(f.victory) << "formation " << formation;
        EXPECT_GE(f.menus, 2) << "several rounds";
        EXPECT_GE(f.enemyHits, 2);
        EXPECT_TRUE(f.listDrawn) << "the command list should be on the screen";
        EXPECT_TRUE(f.digitsFlew) << "the damage should fly up in digits";
        const btl::RewardState& won = b.rewards;
        ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
        after = PartyNow(m.game());
        m.Updates(30);
        const Held back = HeldNow(m.game());
        EXPECT_EQ(back.blocks[kMemoryBattleData], 0);
        for (int list = 0; list < kMemoryListCount; ++list) EXPECT_EQ(back.blocks[list], held.blocks[list]) << list;
        EXPECT_EQ(back.objects, held.objects);
        EXPECT_EQ(back.animations, held.animations);
        EXPECT_EQ(back.effects, held.effects);
        EXPECT_EQ(back.textures, held.textures) << back.slots << " |" << held.slots;
        EXPECT_EQ(after.experience - before.experience, won.experience);
        EXPECT_GT(won.experience, 0);
        EXPECT_EQ(after.money - before.money, won.money);
        EXPECT_GT(won.money, 0);
        int dropped = 0;
        for (int k = 0; k < won.dropKinds; ++k)
            if (won.dropIds[k] == kDropItem) dropped += won.dropCounts[k];
        EXPECT_EQ(after.drops - before.drops, dropped);
        EXPECT_GE(after.level, before.level);
        EXPECT_EQ(after.jobPoints - before.jobPoints, won.abilityPoints);
        ASSERT_EQ(m.game().SaveGameData(0), 1);
    }
    // A new run of the game on the same folder loads the slot with the rewards in it.
    MenuRun m(folder_);
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.screen() != kMenuLoad; ++i) m.TapAt(320, 264);  // Load
    ASSERT_EQ(m.screen(), kMenuLoad);
    m.Updates(30);
    m.TapAt(300, 74 + 43);
    if (m.screen() == kMenuLoad) m.TapAt(300, 74 + 43);
    ASSERT_EQ(m.screen(), kMenuLoadConfirm);
    m.TapAt(505, 168);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    for (int i = 0; i < 8 && m.DialogOpen(); ++i) m.TapAt(320, 192);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    const Party loaded = PartyNow(m.game());
    EXPECT_EQ(loaded.experience, after.experience);
    EXPECT_EQ(loaded.level, after.level);
    EXPECT_EQ(loaded.money, after.money);
    EXPECT_EQ(loaded.drops, after.drops);
    EXPECT_EQ(loaded.jobPoints, after.jobPoints);
}

// The escape button held down, by a finger on it or by the pad's two tab keys, until the party runs off.
TEST_F(BattlePlay, HoldingEscapeFleesWithoutRewards) {
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "keys" : "touch");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        MenuRun m(folder_);
        ASSERT_TRUE(OutOnTheMeadows(m));
        const Party before = PartyNow(m.game());
        ASSERT_TRUE(WalkIntoBattle(m));
        BattleClass& b = m.game().battle;
        if (byKeys) {
            m.run().Hold(kEscapeKeys);
        } else {
            m.run().Touch(0, 0, kEscapeX, kEscapeY);
        }
        const bool fled = m.Until([&] { return b.flow.resultFlags.Has(ResultFlag::Escaped) || !InBattle(m); }, 1800);
        if (fled && byKeys) {
            m.Updates(12);
            m.Screenshot("battle-escape");
        }
        if (byKeys) {
            m.run().Release(kEscapeKeys);
        } else {
            m.run().Touch(2, 0, kEscapeX, kEscapeY);
        }
        ASSERT_TRUE(fled);
        EXPECT_TRUE(b.flow.resultFlags.Has(ResultFlag::Escaped));
        ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
        const Party after = PartyNow(m.game());
        EXPECT_EQ(after.experience, before.experience);
        EXPECT_EQ(after.money, before.money);
    }
}

TEST_F(BattlePlay, TheGolemDefeatsTheParty) {
    MenuRun m(folder_);
    ASSERT_TRUE(OutOnTheMeadows(m));
    ASSERT_TRUE(WalkIntoBattle(m, kGolemGroup));
    BattleClass& b = m.game().battle;
    EXPECT_EQ(b.encounter.formation, 6);
    m.run().Hold(kEscapeKeys);  // there is no fleeing from it
    m.Updates(120);
    m.run().Release(kEscapeKeys);
    EXPECT_FALSE(b.flow.resultFlags.Has(ResultFlag::Escaped));
    const Fight f = FightItOut(m);
    EXPECT_TRUE(f.defeat);
    EXPECT_FALSE(f.victory);
    EXPECT_GT(f.partyHits, 0);
    // A lost battle that may not be lost ends the game: back to the title.
    EXPECT_TRUE(m.Until([&] { return m.mode() == static_cast<int>(MainMode::Title); }, 1800)) << "mode " << m.mode();
}

TEST_F(BattlePlay, ABackAttackSurvivesAPauseWithTheContextLost) {
    MenuRun m(folder_);
    ASSERT_TRUE(OutOnTheMeadows(m));
    ASSERT_TRUE(WalkIntoBattle(m, kBackAttackGroup));
    BattleClass& b = m.game().battle;
    EXPECT_EQ(b.encounter.formation, 5);
    EXPECT_TRUE(b.flow.battleFlags.Has(btl::BattleFlag::BackAttack));
    EXPECT_EQ(b.act[0].row, 1) << "the front row is turned to the back";
    m.Screenshot("battle-back-attack");

    const int frames = b.flow.frameCount;
    m.run().Pause();
    m.run().Gl().Recreate();
    m.run().AdvanceMilliseconds(5000.0);
    m.run().Resume();
    m.Updates(30);
    // The battle comes back paused and waits for a touch.
    ASSERT_TRUE(InBattle(m));
    EXPECT_EQ(b.flow.sceneState, btl::SceneState::Pause);
    EXPECT_EQ(b.flow.frameCount, frames);
    m.Screenshot("battle-paused");
    m.TapAt(320, 160);
    m.Updates(30);
    EXPECT_EQ(b.flow.sceneState, btl::SceneState::Main);
    EXPECT_GT(b.flow.frameCount, frames);
    const Fight f = FightItOut(m, "battle-resumed");
    EXPECT_TRUE(f.victory);
}

// What the battle screen shows at the first command menu: the member stands on the ground at the right, as tall as
// the battle makes a member; the pause button shows its own picture and the labelled buttons no pointing hand; the
// party window shows the member's time gauge.
TEST_F(BattlePlay, TheScreenShowsTheMemberTheButtonsAndTheGaugeAsTheBattleDrawsThem) {
    constexpr uint32_t kSkyTop = 0xFF4F7BD9, kSkyLow = 0xFF7FB8F0;  // the meadow's sky, sample/MenuMonsters.cpp
    constexpr uint32_t kHandGrey = 0xFFB5B3C4;                      // the hand cursor's palm
    constexpr uint32_t kPauseBar = 0xFFFBFAF4;
    constexpr uint32_t kGaugeFills[] = {0xFF7FB8F0, 0xFFF7CC5A, 0xFF4FA64A, 0xFF9A6BD6, 0xFFF08A3B};
    MenuRun m(folder_);
    ASSERT_TRUE(OutOnTheMeadows(m));
    ASSERT_TRUE(WalkIntoBattle(m));
    BattleClass& b = m.game().battle;
    ASSERT_TRUE(m.Until([&] { return b.commandMenu.menuOpen != 0 && b.commandMenu.menuDelay <= 0; }, 900));
    m.Updates(1);
    m.Screenshot("battle-look");

    const BTLACT& teo = b.act[0];
    ASSERT_NE(teo.objCtrl, nullptr);
    const int x = static_cast<int>(teo.objCtrl->position.x + teo.objCtrl->offset.x);
    const int y = static_cast<int>(teo.objCtrl->position.y + teo.objCtrl->offset.y);
    EXPECT_GE(x, 400);
    const auto sky = [](uint32_t c) { return c == kSkyTop || c == kSkyLow; };
    // Ground, not sky, beside the feet: the figure, 48 high at 1.2 times its size, is centred on its place and bobs
    // a few units above it.
    for (const int dx : {-30, 30}) EXPECT_FALSE(sky(m.run().PixelAt(x + dx, y + 20))) << dx;
    // The legs reach down there: the figure is the member's full size, not a small one above its place.
    int covered = 0;
    for (int dx = -8; dx <= 8; ++dx) covered += m.run().PixelAt(x + dx, y + 10) != m.run().PixelAt(x + 30, y + 10);
    EXPECT_GT(covered, 2);

    // Two bars on a badge: white on both bars, not between them nor above them.
    EXPECT_EQ(m.run().PixelAt(15, 20), kPauseBar);
    EXPECT_EQ(m.run().PixelAt(23, 20), kPauseBar);
    EXPECT_NE(m.run().PixelAt(19, 20), kPauseBar);
    EXPECT_NE(m.run().PixelAt(19, 10), kPauseBar);
    int hand = 0;
    for (const int top : {290, 336})
        for (int py = top; py < top + 34; ++py)
            for (int px = 10; px < 74; ++px) hand += m.run().PixelAt(px, py) == kHandGrey;
    EXPECT_EQ(hand, 0) << "a pointing hand on the auto or escape button";

    const uint32_t fill = m.run().PixelAt(541, 288);
    EXPECT_NE(std::find(std::begin(kGaugeFills), std::end(kGaugeFills), fill), std::end(kGaugeFills))
        << std::hex << fill;
}

// The sample numbers its commands as the battle does: command 3 is Guard, the defend action, and the White Magic
// school that the menus list has a number of its own, granted as before.
TEST_F(BattlePlay, CommandThreeIsTheGuardThatTheBattleRuns) {
    constexpr int kGuardCommand = 3, kWhiteMagicPassive = 6, kWhiteMagicType = 1;
    MenuRun m(folder_);
    ASSERT_TRUE(m.AtTitle());
    const COMMANDABILITY_DATA* guard = m.game().GetCommandAbilityData(kGuardCommand);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->action, static_cast<int>(btl::ActionId::Defend));
    EXPECT_EQ(guard->typeMask, 0u);
    const PASSIVEABILITY_DATA* school = m.game().GetPassiveAbilityData(kWhiteMagicPassive);
    ASSERT_NE(school, nullptr);
    EXPECT_NE(school->command, kGuardCommand);
    const COMMANDABILITY_DATA* white = m.game().GetCommandAbilityData(school->command);
    ASSERT_NE(white, nullptr);
    EXPECT_NE(white->typeMask & (1u << kWhiteMagicType), 0u);
}

}  // namespace
