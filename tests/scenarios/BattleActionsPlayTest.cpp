// Battle actions watched update by update in battles of the sample met on the world's meadows: the opening of a
// surprise, the battle modes' clocks, and the blows of a round (two hands, a spell weapon, a counter, a cover), each
// command's name, damage and end in their order. The party is set up before the walk; everything after goes through
// keys and touches.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "tests/scenarios/MenuRun.h"

namespace {

using btl::BattleFlag;
using btl::SceneState;

// sample/Battle.cpp and sample/BattleActions.cpp
constexpr int kBackAttackGroup = 2, kKeenEyeGroup = 31, kBrambleGroup = 32;
constexpr int kBackAttackFormation = 5, kKeenEyeFormation = 31, kBrambleFormation = 32;
constexpr int kIronSword = 11, kBoneKnife = 10, kSparkRod = 24, kSparkMagic = 61, kGuardianAbility = 80;
constexpr int kThornLash = 72, kLashMessage = 158;
constexpr float kEscapeX = 42, kEscapeY = 353;
constexpr int kImpSlot = btl::kFirstEnemySlot;

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

bool InBattle(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Battle);
}

// North of the town's mark, where every cell is meadow.
bool BackOnTheMeadows(MenuRun& m) {
    FieldClass2& field = m.game().field;
    field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
    m.Updates(2);
    return m.Until([&] { return field.currentMapId == 2 && Walking(m) && field.IsViewMode3D(); }, 900);
}

bool OutOnTheMeadows(MenuRun& m) {
    if (!m.AtTitle()) return false;
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    return m.Until([&] { return Walking(m); }, 900) && BackOnTheMeadows(m);
}

// Back and forth over the meadows, whose areas all name the group, until a battle of it has begun to fade in.
bool WalkIntoBattle(MenuRun& m, int group) {
    FieldClass2& field = m.game().field;
    for (int area = 0; area < field.encounter.areaCount; ++area) field.encounter.areas[area].group = group;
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
           m.Until([&] { return InBattle(m) && m.game().battle.flow.sceneState == SceneState::FadeIn; }, 900);
}

bool FleeToTheField(MenuRun& m) {
    m.Until([&] { return m.game().battle.flow.sceneState == SceneState::Main; }, 300);
    m.run().Touch(0, 0, kEscapeX, kEscapeY);
    const bool left = m.Until([&] { return !InBattle(m); }, 1800);
    m.run().Touch(2, 0, kEscapeX, kEscapeY);
    return left && m.Until([&] { return Walking(m); }, 900);
}

// Members 0-3 in the party, rested, with the given right and left hands, the equipment's values worked out again.
void SetUpParty(GameClass& game, const int (&hands)[btl::kPartySlots][2]) {
    FieldClass2& field = game.field;
    for (int slot = 0; slot < btl::kPartySlots; ++slot) {
        field.SetPartyMember(slot, kNoMember, 0);
    }
    for (int slot = 0; slot < btl::kPartySlots; ++slot) {
        field.SetPartyMember(slot, slot, 0);
        MEMBER_STATUS& member = *game.GetMember(slot);
        member.equipment[static_cast<int>(EquipPart::RightHand)] = hands[slot][0];
        member.equipment[static_cast<int>(EquipPart::LeftHand)] = hands[slot][1];
        game.SetMemberEquipStatus(member);
        member.hp = member.totals[static_cast<int>(MemberTotal::MaxHp)];
        member.status = 0;
    }
}

// The start gauges as the schedule sets them: a fraction f of a full gauge for the quickest, the others after the
// same number of updates, the side taken unawares 360 units further back.
void ExpectStartGauges(BattleClass& b, float f, int behindFirst, int behindLast) {
    float base[btl::kActorCount] = {};
    float speed[btl::kActorCount] = {};
    int updates = 65535;
    for (int slot = 0; slot < btl::kActorCount; ++slot) {
        BTLACT& a = b.act[slot];
        if (a.inUse == 0) continue;
        base[slot] = slot >= behindFirst && slot <= behindLast ? -360.0f : 0.0f;
        speed[slot] = b.CalcMyATBSpeed(a);
        if (speed[slot] > 0.0f) {
            const float left = f * 480.0f - base[slot];
            const int n = static_cast<int>((left > 0.0f ? left : 0.0f) / speed[slot]);
            if (n < updates) updates = n;
        }
    }
    for (int slot = 0; slot < btl::kActorCount; ++slot) {
        const BTLACT& a = b.act[slot];
        if (a.inUse == 0) continue;
        EXPECT_FLOAT_EQ(a.atbValue, base[slot] + speed[slot] * static_cast<float>(updates)) << "slot " << slot;
        EXPECT_LE(a.atbValue, f * 480.0f + 0.01f) << "slot " << slot;
    }
}

class BattleActionsPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs of other builds at the same time out of this folder.
        folder_ = ::testing::TempDir() + "battle-actions-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(getpid());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // A fresh save folder for each game of a test.
    std::string Folder(const std::string& name) const {
        const std::string folder = folder_ + "/" + name;
        std::filesystem::create_directories(folder);
        return folder;
    }
    std::string folder_;
};

TEST_F(BattleActionsPlay, ASurpriseOpensWithTheSidesAndGaugesItGives) {
    const struct {
        const char* name;
        int group, formation;
        BattleFlag flag;
    } cases[] = {
        {"back attack", kBackAttackGroup, kBackAttackFormation, BattleFlag::BackAttack},
        {"preemptive", kKeenEyeGroup, kKeenEyeFormation, BattleFlag::Preemptive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun m(Folder(c.name));
        ASSERT_TRUE(OutOnTheMeadows(m));
        GameClass& game = m.game();
        SetUpParty(game, {{kIronSword, 0}, {kIronSword, 0}, {kIronSword, 0}, {kIronSword, 0}});
        // A keen eye makes a first strike more likely (one battle in four); the meadow rat's battle is fled until
        // one comes.
        game.GetMember(0)->memberValues[static_cast<int>(MemberValue::Preemptive)] = 1;
        BattleClass& b = game.battle;
        bool surprised = false;
        int battles = 0;
        for (; battles < 32 && !surprised; ++battles) {
            ASSERT_TRUE(WalkIntoBattle(m, c.group));
            ASSERT_EQ(b.encounter.formation, c.formation) << "battle " << battles;
            EXPECT_FALSE(b.flow.battleFlags.Has(BattleFlag::Preemptive) &&
                         b.flow.battleFlags.Has(BattleFlag::BackAttack));
            surprised = b.flow.battleFlags.Has(c.flag);
            if (!surprised) {
                ASSERT_TRUE(FleeToTheField(m));
                ASSERT_TRUE(BackOnTheMeadows(m));
            }
        }
        ASSERT_TRUE(surprised) << battles << " battles";
        const bool back = c.flag == BattleFlag::BackAttack;
        // The party stands at its base at once, the rows swapped and turned round when taken from behind.
        for (int slot = 0; slot < btl::kPartySlots; ++slot) {
            const BTLACT& a = b.act[slot];
            ASSERT_NE(a.objCtrl, nullptr);
            EXPECT_EQ(a.row, back ? 1 : 0) << slot;
            EXPECT_EQ(a.baseX, (back ? 460 : 440) + 8 * slot) << slot;
            EXPECT_FLOAT_EQ(a.objCtrl->position.x, static_cast<float>(a.baseX)) << slot;
            EXPECT_EQ(a.objCtrl->flip & 1, back ? 1 : 0) << slot;
        }
        const BTLACT& enemy = b.act[btl::kFirstEnemySlot];
        ASSERT_NE(enemy.objCtrl, nullptr);
        EXPECT_FLOAT_EQ(enemy.objCtrl->position.x, static_cast<float>(enemy.baseX)) << "no slide in";
        if (back) {
            ExpectStartGauges(b, 0.925f, 0, btl::kPartySlots - 1);
        } else {
            ExpectStartGauges(b, 0.925f, btl::kFirstEnemySlot, btl::kActorCount - 1);
        }
        // The opening names the surprise.
        ASSERT_TRUE(m.Until([&] { return b.topMessage.topMessageOpen != 0; }, 120));
        EXPECT_EQ(std::string(b.topMessage.topMessageText), b.GetBattleMessage(back ? 52 : 51));
        m.Updates(4);
        m.Screenshot(back ? "battle-actions-back-attack" : "battle-actions-preemptive");
    }
}

TEST_F(BattleActionsPlay, WaitModeStopsTheClockWhileATargetIsChosenAndActiveModeDoesNot) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "wait" : "active");
        MenuRun m(Folder(mode == 0 ? "wait" : "active"));
        ASSERT_TRUE(OutOnTheMeadows(m));
        GameClass& game = m.game();
        SetUpParty(game, {{kIronSword, 0}, {kIronSword, 0}, {kIronSword, 0}, {kIronSword, 0}});
        game.state.options.battleMode = mode;
        ASSERT_TRUE(WalkIntoBattle(m, kBrambleGroup));
        BattleClass& b = game.battle;
        ASSERT_TRUE(m.Until([&] { return b.commandMenu.menuOpen != 0 && b.commandMenu.menuActor != nullptr; }, 900));
        // Attack: the target window opens.
        ASSERT_TRUE(m.PressUntil(MenuRun::kConfirm, [&] { return b.targetWindow.targetSelecting != 0; }));
        // Every gauge and charge: the party's wait full behind the menu, the imp's fill or reset when it acts.
        const auto all = [&] {
            float sum = 0.0f;
            for (const BTLACT& a : b.act)
                if (a.inUse != 0) sum += a.atbValue + a.chargeValue;
            return sum;
        };
        const float before = all();
        const int frames = b.schedule.mainFrame;
        m.Updates(45);
        ASSERT_NE(b.targetWindow.targetSelecting, 0) << "still choosing";
        if (mode == 0) {
            EXPECT_EQ(b.schedule.mainFrame, frames);
            EXPECT_FLOAT_EQ(all(), before);
        } else {
            EXPECT_GT(b.schedule.mainFrame, frames);
            EXPECT_NE(all(), before);
        }
        // Choosing the target lets the clock run on in both modes.
        m.Key(MenuRun::kConfirm);
        EXPECT_EQ(b.targetWindow.targetSelecting, 0);
        const int chosen = b.schedule.mainFrame;
        EXPECT_TRUE(m.Until([&] { return b.schedule.mainFrame > chosen; }, 600));
    }
}

// The colours in the box where an actor's sprite stands (its object's place is the middle of its feet): the ground
// behind holds two or three, a member's figure many more.
int ColoursAt(MenuRun& m, const BTLACT& a) {
    const std::vector<uint32_t> shot = m.run().Screenshot();
    const int x0 = static_cast<int>(a.objCtrl->position.x), y0 = static_cast<int>(a.objCtrl->position.y);
    std::vector<uint32_t> seen;
    for (int y = y0 - 24; y < y0; ++y)
        for (int x = x0 - 8; x < x0 + 8; ++x) {
            if (x < 0 || y < 0 || x >= 640 || y >= 384) continue;
            const uint32_t c = shot[static_cast<size_t>(y) * 640 + x];
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    return static_cast<int>(seen.size());
}

// What one update shows of the battle, for the order of a command's parts.
struct Seen {
    int update;
    int hp[btl::kActorCount];
    bool message;
};

TEST_F(BattleActionsPlay, ARoundOfBlowsRunsStepByStep) {
    MenuRun m(folder_);
    ASSERT_TRUE(OutOnTheMeadows(m));
    GameClass& game = m.game();
    // Two hands with a sword and a knife; the spark rod; a member close to falling; the guardian.
    constexpr int kTwoHands = 0, kRod = 1, kWeak = 2, kGuardian = 3;
    SetUpParty(game, {{kIronSword, kBoneKnife}, {kSparkRod, 0}, {kIronSword, 0}, {kIronSword, 0}});
    MEMBER_STATUS& guardian = *game.GetMember(kGuardian);
    bool given = false;
    for (int slot = 0; slot < kAbilitySlotCount && !given; ++slot)
        given = game.SetMemberSlotAbility(guardian, slot, kGuardianAbility);
    ASSERT_TRUE(given);
    game.SetMemberEquipStatus(guardian);
    ASSERT_EQ(guardian.memberValues[static_cast<int>(MemberValue::CoverChance)], 100);
    game.GetMember(kWeak)->hp = 1;
    ASSERT_TRUE(WalkIntoBattle(m, kBrambleGroup));
    BattleClass& b = game.battle;
    BTLACT& imp = b.act[kImpSlot];
    ASSERT_EQ(b.encounter.formation, kBrambleFormation);
    EXPECT_TRUE(b.act[kTwoHands].twoHanded);
    EXPECT_TRUE(b.act[kWeak].Has(btl::Status::Critical));
    ASSERT_TRUE(m.Until([&] { return b.flow.sceneState == SceneState::Main; }, 120));

    int menus[btl::kPartySlots] = {};
    std::vector<int> blows;     // the two-handed member's weapon at each blow's number (its change summed up)
    int twoHandedCommands = 0;  // commands of the two-handed member that hit twice, each hand with its weapon
    bool sparked = false, covered = false, weakHit = false;
    int held = 0;
    int lastAcc = 0;
    bool rodCast = false;  // the rod's command has cast the spark
    int lastHp[btl::kActorCount] = {};
    for (int slot = 0; slot < btl::kActorCount; ++slot) lastHp[slot] = b.act[slot].hp;
    bool wasActing[btl::kActorCount] = {};
    std::vector<Seen> counter;  // the updates of a counter, from its start to its end
    const std::string lash = b.GetBattleMessage(kLashMessage);
    bool counterDone = false;
    const auto done = [&] {
        for (const int n : menus)
            if (n < 2) return false;
        return twoHandedCommands > 0 && sparked && counterDone && covered;
    };
    for (int update = 0; update < 9000 && !done(); ++update) {
        ASSERT_TRUE(InBattle(m));
        ASSERT_EQ(b.flow.sceneState, SceneState::Main);
        // Attack the imp with every menu that opens: confirm for the command, again for the target.
        if (held > 0 && --held == 2) m.run().Release(MenuRun::kConfirm);
        if (held == 0 && b.commandMenu.menuOpen != 0 && b.commandMenu.menuActor != nullptr &&
            b.commandMenu.menuFrame > 4) {
            if (b.targetWindow.targetSelecting == 0) ++menus[b.commandMenu.menuActor->slot];
            m.run().Hold(MenuRun::kConfirm);
            held = 5;
        }
        m.Updates(1);

        const BTLACT& twoHands = b.act[kTwoHands];
        BTLACT& rod = b.act[kRod];
        // A blow's number folds its damage into the sum that the command's end takes from the hit points; a
        // magic's use takes it at once.
        const bool struck = imp.hpAcc < lastAcc || imp.hp < lastHp[kImpSlot];
        lastAcc = imp.hpAcc;
        if (struck && twoHands.isActing) {
            blows.push_back(twoHands.weaponItem);
            if (blows.size() == 2 && twoHandedCommands == 0) m.Screenshot("battle-actions-second-hand");
        }
        const btl::ActionEntry* rodTop = rod.Top();
        if (rodTop != nullptr && rodTop->actionId == static_cast<int>(btl::ActionId::MagicUse) &&
            rod.currentMagic == kSparkMagic) {
            rodCast = true;
        }
        if (rod.isActing == 0) rodCast = false;
        if (struck && rodCast) sparked = true;
        BTLACT& cover = b.act[kGuardian];
        const btl::ActionEntry* coverTop = cover.Top();
        if (coverTop != nullptr && coverTop->actionId == static_cast<int>(btl::ActionId::Protection) &&
            cover.protectedTarget == &b.act[kWeak]) {
            if (!covered) {
                m.Screenshot("battle-actions-cover");
                // Both are drawn: the weak member kneeling, the guardian in front in its guarding pose.
                EXPECT_GE(ColoursAt(m, b.act[kWeak]), 5);
                EXPECT_GE(ColoursAt(m, cover), 5);
            }
            covered = true;
        }
        if (b.act[kWeak].hp < lastHp[kWeak]) weakHit = true;
        const bool impCounters =
            imp.resultBits.Has(btl::Result::CounterRunning) || (imp.isActing && imp.runCommand == kThornLash);
        if (impCounters && !counterDone) {
            Seen seen{update, {}, b.topMessage.topMessageOpen != 0 && b.topMessage.topMessageText == lash};
            if (seen.message && counter.size() == 8) m.Screenshot("battle-actions-counter");
            for (int slot = 0; slot < btl::kActorCount; ++slot) seen.hp[slot] = b.act[slot].hp;
            counter.push_back(seen);
        }
        if (!impCounters && !counter.empty() && !counterDone) {
            counterDone = true;
            EXPECT_EQ(imp.actDepth, -1);
            EXPECT_EQ(imp.isActing, 0);
        }
        // A command that ends leaves its actor's stack empty.
        for (int slot = 0; slot < btl::kActorCount; ++slot) {
            const BTLACT& a = b.act[slot];
            if (wasActing[slot] && a.isActing == 0) {
                EXPECT_EQ(a.actDepth, -1) << "slot " << slot << " at update " << update;
                if (slot == kTwoHands) {
                    if (blows.size() >= 2 && blows[0] == kIronSword && blows.back() == kBoneKnife) ++twoHandedCommands;
                    blows.clear();
                }
            }
            wasActing[slot] = a.isActing != 0;
            lastHp[slot] = a.hp;
        }
    }
    m.run().Release(MenuRun::kConfirm);
    for (int slot = 0; slot < btl::kPartySlots; ++slot) EXPECT_GE(menus[slot], 2) << "turns of slot " << slot;
    EXPECT_GT(twoHandedCommands, 0) << "a blow with the sword, then one with the knife";
    EXPECT_TRUE(sparked) << "the rod's spark";
    EXPECT_TRUE(covered) << "the guardian in front of the weak member";
    EXPECT_FALSE(weakHit);
    ASSERT_TRUE(counterDone) << "the imp lashes back";
    // The lash: the imp's line first, then the damage to whoever struck it; its stack was empty as it ended.
    int named = -1, hurt = -1;
    for (size_t i = 0; i < counter.size(); ++i) {
        if (named < 0 && counter[i].message) named = static_cast<int>(i);
        for (int slot = 0; slot < btl::kPartySlots && hurt < 0 && i > 0; ++slot)
            if (counter[i].hp[slot] < counter[i - 1].hp[slot]) hurt = static_cast<int>(i);
    }
    EXPECT_GE(named, 0) << "the line";
    EXPECT_GT(hurt, named) << "the blow after the line";
}

}  // namespace
