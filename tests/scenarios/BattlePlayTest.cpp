// Battles played as the player plays them: started by walking the world's meadows (an area's group changed as a
// script's command changes it), fought with keys through the command menu, and ended in victory, escape or defeat.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "menu/MenuSaveLoad.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/scenarios/MenuRun.h"

namespace {

using btl::ResultFlag;
using menu::kMenuLoad;
using menu::kMenuLoadConfirm;

constexpr int kEscapeKeys = 0xC00;
constexpr float kEscapeX = 42, kEscapeY = 353;
constexpr int kBackAttackGroup = 2, kGolemGroup = 3;  // sample/Battle.cpp
constexpr int kDropItem = 1;
constexpr int kFieldChipSlots[] = {163, 167};  // every monster of the sample may leave one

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
    int menus = 0;         // command menus answered
    int enemyHits = 0;     // updates at which an enemy lost hit points
    int partyHits = 0;     // updates at which a member lost hit points
    bool victory = false;  // the victory flag was seen
    bool defeat = false;
};

int HpSum(BattleClass& b, int first, int last) {
    int sum = 0;
    for (int slot = first; slot <= last; ++slot)
        if (b.act[slot].inUse != 0) sum += b.act[slot].hp;
    return sum;
}

// Attack with every command menu that opens (Attack, then the first enemy), and move the outcome screens on, until
// the battle has ended; screenshots of the first menu, the first damage and the victory screen when named.
Fight FightItOut(MenuRun& m, const char* shots = nullptr, int maxUpdates = 20000) {
    Fight f;
    BattleClass& b = m.game().battle;
    int enemies = HpSum(b, btl::kFirstEnemySlot, btl::kActorCount - 1), party = HpSum(b, 0, btl::kPartySlots - 1);
    bool shotDamage = false, shotVictory = false;
    for (int n = 0; n < maxUpdates && InBattle(m); n += 4) {
        if (b.commandMenu.menuOpen != 0 && b.commandMenu.menuActor != nullptr) {
            if (f.menus == 0 && shots != nullptr) m.Screenshot((std::string(shots) + "-command-menu").c_str());
            ++f.menus;
            m.Key(MenuRun::kConfirm);
            m.Key(MenuRun::kConfirm);
        } else if (f.victory || f.defeat) {
            m.Key(MenuRun::kConfirm);
        } else {
            m.Updates(4);
        }
        const int e = HpSum(b, btl::kFirstEnemySlot, btl::kActorCount - 1), p = HpSum(b, 0, btl::kPartySlots - 1);
        if (e < enemies) {
            ++f.enemyHits;
            if (!shotDamage && shots != nullptr) {
                m.Updates(6);
                m.Screenshot((std::string(shots) + "-damage").c_str());
                shotDamage = true;
            }
        }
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
// texture slots. The field's own chip sets (slots 163-167) and the pixel copies of list 11 are the field's to
// reload when it comes back, and are left out.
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
        if (slot >= kFieldChipSlots[0] && slot <= kFieldChipSlots[1]) continue;
        if (t != nullptr && t->HasName()) {
            ++h.textures;
            h.slots += " " + std::to_string(slot);
        }
    }
    return h;
}

class BattlePlay : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            ::testing::TempDir() + "battle-play-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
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
        const Fight f = FightItOut(m, "battle");
        EXPECT_TRUE(f.victory) << "formation " << formation;
        EXPECT_GE(f.menus, 2) << "several rounds";
        EXPECT_GE(f.enemyHits, 2);
        const btl::RewardState& won = b.rewards;
        ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
        after = PartyNow(m.game());
        m.Updates(30);
        const Held back = HeldNow(m.game());
        EXPECT_EQ(back.blocks[kMemoryBattleData], 0);
        for (int list = 0; list < kMemoryTextures; ++list) EXPECT_EQ(back.blocks[list], held.blocks[list]) << list;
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

TEST_F(BattlePlay, HoldingEscapeFleesWithoutRewards) {
    MenuRun m(folder_);
    ASSERT_TRUE(OutOnTheMeadows(m));
    const Party before = PartyNow(m.game());
    ASSERT_TRUE(WalkIntoBattle(m));
    BattleClass& b = m.game().battle;
    // The escape button at the lower left, held down.
    m.run().Touch(0, 0, kEscapeX, kEscapeY);
    const bool fled = m.Until([&] { return b.flow.resultFlags.Has(ResultFlag::Escaped) || !InBattle(m); }, 1800);
    m.run().Touch(2, 0, kEscapeX, kEscapeY);
    ASSERT_TRUE(fled);
    EXPECT_TRUE(b.flow.resultFlags.Has(ResultFlag::Escaped));
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    const Party after = PartyNow(m.game());
    EXPECT_EQ(after.experience, before.experience);
    EXPECT_EQ(after.money, before.money);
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

}  // namespace
