#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "battle/BattleClass.h"
#include "content/AnimationWriter.h"
#include "game/GameClass.h"
#include "host/HostEnv.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/game/services/HostFontFixture.h"
#include "tests/support/Pools.h"
#include "ui/FocusRing.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuSlidePad.h"
#include "ui/MenuWidget.h"

using namespace btl;

namespace {

constexpr uint32_t kConfirm = 0x1000, kDown = 0x80000, kRight = 0x40000, kBack = 0x400000;
// Command abilities of the test's members.
constexpr int kMagicCommand = 10, kItemCommand = 11, kMixCommand = 12, kAttackCommand = 1;
constexpr int kFire = 20, kHeal = 21, kQuake = 22;
constexpr int kPotion = 5, kEther = 6, kSword = 40, kAxe = 41;

using vyn::test::DropPool;
using vyn::test::MakePool;

}  // namespace

// A battle in its main phase on a real 640 x 384 surface with the host's font, four members on the right and two
// enemies on the left, the menu's widgets made as the scene makes them, and the touch panel of a view. Each Step is
// one update as the battle's main step runs it: the touch summary, then the bottom message or the menu.
class CommandMenuTest : public vyn::test::HostFontFixture {
protected:
    CommandMenuTest() : battle(game.battle) {}

    void SetUp() override {
        HostFontFixture::SetUp();
        g_MainView = &view;
        view.touchPanel.Initialize();
        MakePool(game.objPool, 16);
        MakeTexts();
        MakeData();
        MakeBattle();
    }

    void TearDown() override {
        battle.EndBottomMessage();
        battle.DeleteSystemWidget();
        ReleaseFont();
        DropPool(game.objPool);
        game.master = {};
        game.messages.system.free();
        game.messages.battle.free();
        g_MainView = nullptr;
        HostFontFixture::TearDown();
    }

    static void Fill(MyLocalStringArray& table, const std::vector<std::string>& texts) {
        std::vector<std::vector<uint8_t>> records;
        for (const std::string& text : texts) {
            std::vector<uint8_t> record{static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
            record.insert(record.end(), text.begin(), text.end());
            records.push_back(std::move(record));
        }
        const ScopedMemoryList longLived(kMemoryLongLived);
        table.new_array(static_cast<int>(texts.size()));
        for (size_t i = 0; i < records.size(); ++i) table.set(static_cast<int>(i), ByteView(records[i]));
        table.create();
    }

    void MakeTexts() {
        std::vector<std::string> system(600, "");
        system[BattleSystemMessage::EquipRow] = "Equipment";
        system[BattleSystemMessage::AllEverybody] = "Everyone";
        system[BattleSystemMessage::Unequip] = "Remove";
        system[BattleSystemMessage::AllTargets] = "All";
        Fill(game.messages.system, system);
        std::vector<std::string> messages(10, "");
        messages[3] = "The old gate groans";
        Fill(game.messages.battle, messages);
    }

    COMMANDABILITY_DATA& Command(int id, const char* name, uint8_t target) {
        COMMANDABILITY_DATA& c = commands_[id];
        c.name = name;
        c.targetBits = target;
        c.action = 1;
        return c;
    }

    MGC_DATA& Magic(int id, const char* name, int target) {
        MGC_DATA& m = magic_[id];
        m.name = name;
        m.type = 1;
        m.targetBits = target;
        return m;
    }

    ITEM_DATA& Item(int id, const char* name, int target, int uses) {
        ITEM_DATA& item = game.master.items[id];
        item.name = name;
        item.targetBits = target;
        item.useFlags = uses;
        game.state.bag.counts[id] = 3;
        for (int& slot : game.state.bag.order) {
            if (slot == 0) {
                slot = id;
                break;
            }
        }
        return item;
    }

    void MakeData() {
        Command(kAttackCommand, "Strike", 0x04 | 0x80);
        Command(kMagicCommand, "Spell", 0).listFlags = 0x1;
        commands_[kMagicCommand].typeMask = 1u << 1;
        Command(kItemCommand, "Items", 0).listFlags = 0x1 | 0x2 | 0x100;
        commands_[kItemCommand].typeMask = kCommandTypeItems;
        Command(kMixCommand, "Blend", 0x01 | 0x02).listFlags = 0x1 | 0x100;
        commands_[kMixCommand].typeMask = kCommandTypeItems;
        commands_[kMixCommand].flags = 0x40;
        game.master.commands = commands_;
        game.master.commandCount = 64;

        Magic(kFire, "Ember", 0x04 | 0x08 | 0x80);
        Magic(kHeal, "Mend", 0x01 | 0x02);
        Magic(kQuake, "Rumble", 0x08 | 0x80).flags = 0x80;  // an enemy skill that casts the attack magic
        game.master.magic = magic_;
        game.master.magicCount = 64;

        game.SetUseItemBagNo(0);
        Item(kPotion, "Tonic", 0x01, static_cast<int>(ItemUse::ItemCommand));
        Item(kEther, "Dew", 0x01, static_cast<int>(ItemUse::ItemCommand));
        for (int id : {kSword, kAxe}) {
            ITEM_DATA& weapon = Item(id, id == kSword ? "Blade" : "Hatchet", 0, 0);
            weapon.kind = 1;
            weapon.partMask = 1;  // the right hand
            weapon.equipType = 1;
        }

        // The job teaches the four commands through innate abilities 1-4 and allows weapons (equipment type 1), so
        // that an equipment change recomputes the member as it was.
        jobs_[1].equipTypeMask = 1 << 1;
        const int taught[4] = {kAttackCommand, kMagicCommand, kItemCommand, kMixCommand};
        for (int i = 0; i < 4; ++i) {
            jobs_[1].innateAbilities[i] = i + 1;
            passives_[i + 1].command = taught[i];
        }
        game.master.jobs = jobs_;
        game.master.jobCount = 2;
        game.master.passives = passives_;
        game.master.passiveCount = 8;

        monsters_[2].name = "Moss Toad";
        monsters_[2].skills[0] = kQuake;  // needs an attack magic the toad lacks: not listed
        monsters_[2].skills[1] = kFire;
        monsters_[2].flags = 0x80;
        game.master.monsters = monsters_;
        game.master.monsterCount = 4;
    }

    void Place(BTLACT& actor, float x, float y, float w, float h) {
        actor.objCtrl = game.objPool.Alloc();
        ASSERT_NE(actor.objCtrl, nullptr);
        actor.objCtrl->position = actor.objCtrl->referencePoint = fVector3{x, y, 0.0f};
        actor.objCtrl->width = w;
        actor.objCtrl->height = h;
        actor.objCtrl->anime.visible = true;
        actor.baseX = static_cast<int>(x);
        actor.baseY = static_cast<int>(y);
        actor.inUse = 1;
    }

    void MakeBattle() {
        battle.InitBtlAct();
        battle.InitActionActWork();
        for (BTLACT& actor : battle.act) actor.slot = static_cast<int>(&actor - battle.act);
        battle.flow.sceneState = battle.flow.nextSceneState = btl::SceneState::Main;
        battle.flow.phase = Phase::Main;
        battle.flow.messageSpeed = 32;
        battle.flow.speedFactor = 1.0f;
        battle.commandMenu.menuAllowed = 1;
        battle.commandMenu.menuCommand = -1;
        battle.bottomMessage.bottomMessageDone = 1;
        const char* names[4] = {"Ardo", "Belis", "Cyra", "Dovan"};
        for (int i = 0; i < kPartySlots; ++i) {
            game.state.party[i] = i;
            MEMBER_STATUS& member = game.state.members[i];
            member.id = i;
            std::snprintf(member.name, sizeof member.name, "%s", names[i]);
            member.job = 1;
            member.equipment[0] = kSword;
            game.SetMemberEquipStatus(member);
            for (int magic : {kFire, kHeal}) {
                SetBit(member.learnedMagic, magic, true);
                SetBit(member.usableMagic, magic, true);
            }
            BTLACT& actor = battle.act[i];
            actor.side = ActorSide::Party;
            actor.member = &member;
            actor.hp = actor.maxHp = 100;
            actor.mp = actor.maxMp = 50;
            actor.atbMax = kGaugeFull;
            actor.handItems[0] = kSword;
            Place(actor, 480.0f + 12.0f * i, 100.0f + 46.0f * i, 28.0f, 44.0f);
        }
        for (int slot : {4, 5}) {
            BTLACT& enemy = battle.act[slot];
            enemy.side = ActorSide::Enemy;
            enemy.enemyId = 2;
            enemy.hp = enemy.maxHp = 100;
        }
        Place(battle.act[4], 150.0f, 150.0f, 64.0f, 64.0f);
        Place(battle.act[5], 130.0f, 250.0f, 64.0f, 64.0f);
        battle.CreateSystemWidget();
    }

    // Member `slot` takes the menu and the update after the opening delay has built the command list.
    BTLACT& Open(int slot) {
        BTLACT& actor = battle.act[slot];
        actor.atbValue = kGaugeFull;
        battle.StartBattleMenu(actor);
        for (int i = 0; i < 6 && battle.commandMenu.menuState != MenuState::Commands; ++i) Step();
        Step(0, 2);  // the set-up's short delay
        EXPECT_EQ(battle.commandMenu.menuState, MenuState::Commands);
        return actor;
    }

    // One update; keys are held and triggered for it. Runs `extra` more updates without keys.
    void Step(uint32_t keys = 0, int extra = 0) {
        for (int i = 0; i <= extra; ++i) {
            view.touchPanel.Update();
            game.keys.held = game.keys.trigger = game.keys.repeat = i == 0 ? keys : 0;
            FocusRingStep(game);
            ++battle.flow.battleTick;
            battle.UpdateSystemWidget();
            if (battle.bottomMessage.bottomMessageOpen != 0) {
                battle.BottomMsgExec();
            } else if (battle.commandMenu.menuOpen != 0) {
                battle.BattleMenuExec();
            }
        }
    }
    void Press(uint32_t key) { Step(key, 3); }
    void Tap(float x, float y) {
        view.touchPanel.SetData(static_cast<int>(TouchAction::Down), x, y, 0);
        Step();
        view.touchPanel.SetData(static_cast<int>(TouchAction::Up), x, y, 0);
        Step(0, 3);
    }

    const JobsMenuListControl& List(int level) const { return *battle.commandMenu.menuLists[level]; }
    // Where the list control draws entry i (its cell's centre).
    fVector2 Cell(int level, int i) const {
        const JobsMenuListControl& list = List(level);
        const int columns = std::max(1, list.columnCount);
        return {list.position.x + list.scroll.x + list.cellSize.x * (static_cast<float>(i % columns) + 0.5f),
                list.position.y + list.scroll.y + list.cellSize.y * (static_cast<float>(i / columns) + 0.5f)};
    }
    void TapCell(int level, int i) {
        const fVector2 p = Cell(level, i);
        Tap(p.x, p.y);
    }
    int Index(int level, int value) const {
        const JobsMenuListControl& list = List(level);
        for (int i = 0; i < list.itemCount; ++i) {
            if (list.items[i].value == value) return i;
        }
        return -1;
    }

    void Draw() {
        for (int pass = 0; pass < 2; ++pass) {
            Clear(0x203040FF);
            AsHost([&] {
                g.Set2DModeMatrix(640.0f, 384.0f);
                if (battle.bottomMessage.bottomMessageOpen != 0) battle.BottomMsgDraw(&g);
                if (battle.topMessage.topMessageOpen != 0) battle.TopMessageDraw(&g);
                if (battle.commandMenu.menuOpen != 0) battle.BattleMenuDraw(&g);
                g.Flush();
            });
            font.Sync(true);
            releaseMemoryList(kMemoryScratch);
        }
    }

    BattleClass& battle;
    COMMANDABILITY_DATA commands_[64]{};
    MGC_DATA magic_[64]{};
    MONSTER_DATA monsters_[4]{};
    JOB_DATA jobs_[2]{};
    PASSIVEABILITY_DATA passives_[8]{};
};

// By keys alone: confirm opens the spell list, down and confirm pick the first enemy spell, confirm takes the
// cursor's enemy. The command is committed with its magic and single-enemy target.
TEST_F(CommandMenuTest, KeysCastASpellOnOneEnemy) {
    BTLACT& actor = Open(0);
    Press(kDown);
    Press(kConfirm);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::Skills);
    EXPECT_EQ(battle.commandMenu.menuCommand, kMagicCommand);
    EXPECT_EQ(List(1).items[0].value, kFire);
    EXPECT_TRUE(List(1).items[0].isEnable);
    Press(kConfirm);
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    EXPECT_EQ(battle.targetWindow.selectKind, static_cast<int>(TargetKind::OneEnemy));
    // Right to left by the left edge: enemy 4 (x 118) before enemy 5 (x 98), then all enemies.
    ASSERT_EQ(battle.targetWindow.entryCount, 3);
    EXPECT_EQ(battle.targetWindow.entries[0], 4);
    EXPECT_EQ(battle.targetWindow.entries[1], 5);
    EXPECT_EQ(battle.targetWindow.entries[2], kEntryAllEnemies);
    Press(kDown);
    Press(kConfirm);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(actor.selId[0], kFire);
    EXPECT_EQ(actor.selUseKind, UseKind::Magic);
    EXPECT_EQ(actor.selTargetKind[0], static_cast<int>(TargetKind::OneEnemy));
    EXPECT_EQ(actor.selTarget[0], &battle.act[5]);
}

// The back key leaves the target window for the list as it was, and the list for the commands.
TEST_F(CommandMenuTest, TheBackKeyStepsOutOfTheWindowAndTheList) {
    BTLACT& actor = Open(0);
    Press(kDown);
    Press(kConfirm);
    Press(kRight);
    ASSERT_EQ(List(1).selectIndex, 1);  // Mend
    Press(kConfirm);
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    EXPECT_EQ(battle.targetWindow.selectKind, static_cast<int>(TargetKind::One));
    Press(kBack);
    EXPECT_EQ(battle.targetWindow.targetSelecting, 0);
    EXPECT_EQ(battle.commandMenu.menuState, MenuState::Skills);
    EXPECT_EQ(List(1).selectIndex, 1);
    Press(kBack);
    EXPECT_EQ(battle.commandMenu.menuState, MenuState::Commands);
    EXPECT_EQ(actor.selId[0], 0);
}

// With the cursor memory on, the next menu opens on the last command, its list on the last spell and the window on
// the last target entry.
TEST_F(CommandMenuTest, TheCursorMemoryReopensOnTheLastChoice) {
    game.state.options.cursorMemory = 1;
    Open(0);
    TapCell(0, 1);
    TapCell(1, Index(1, kHeal));
    Press(kDown);  // member 1
    Press(kConfirm);
    ASSERT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(game.state.members[0].battleMemory.lastCommand, kMagicCommand);
    EXPECT_EQ(game.state.members[0].battleMemory.entries[0], 1);

    Open(0);
    EXPECT_EQ(List(0).selectIndex, 1);
    Press(kConfirm);
    EXPECT_EQ(List(1).selectIndex, Index(1, kHeal));
    Press(kConfirm);
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    EXPECT_EQ(battle.targetWindow.entries[List(3).selectIndex], 1);
}

// By touch: a tap on the command row, on the spell and on the "All" entry casts on all enemies.
TEST_F(CommandMenuTest, TapsCastASpellOnAllEnemies) {
    BTLACT& actor = Open(1);
    TapCell(0, 1);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::Skills);
    TapCell(1, Index(1, kFire));
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    TapCell(3, 2);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(actor.selTargetKind[0], static_cast<int>(TargetKind::Enemies));
    EXPECT_EQ(actor.selEntry[0], kEntryAllEnemies);
}

// With the cursor on all enemies a tap on any enemy confirms all of them; on a single entry, a tap on another
// listed enemy only moves the cursor and a second tap confirms it.
TEST_F(CommandMenuTest, TapsOnEnemiesMoveTheCursorThenConfirm) {
    BTLACT& actor = Open(0);
    TapCell(0, 1);
    TapCell(1, Index(1, kFire));
    Tap(130.0f, 250.0f);  // enemy 5, the cursor being on enemy 4
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    EXPECT_EQ(List(3).selectIndex, 1);
    Tap(130.0f, 250.0f);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(actor.selTarget[0], &battle.act[5]);

    BTLACT& next = Open(2);
    TapCell(0, 1);
    TapCell(1, Index(1, kFire));
    Press(kDown);
    Press(kDown);
    ASSERT_EQ(battle.targetWindow.entries[List(3).selectIndex], kEntryAllEnemies);
    Tap(150.0f, 150.0f);
    EXPECT_EQ(next.selTargetKind[0], static_cast<int>(TargetKind::Enemies));
}

// The whole scene is mirrored in a back attack: a tap where an enemy is drawn (520 - x) finds it, and a tap where
// it would stand unmirrored finds nothing.
TEST_F(CommandMenuTest, ABackAttackPicksTheEnemyWhereItIsDrawn) {
    battle.flow.battleFlags = BattleFlag::BackAttack;
    BTLACT& actor = Open(0);
    TapCell(0, 1);
    TapCell(1, Index(1, kFire));
    ASSERT_EQ(List(3).selectIndex, 0);  // enemy 4
    Tap(520.0f - 130.0f, 250.0f);       // enemy 5 as drawn
    EXPECT_EQ(List(3).selectIndex, 1);
    Tap(520.0f - 130.0f, 250.0f);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(actor.selTarget[0], &battle.act[5]);
}

// An item from the item list goes to the member under the cursor; the list's first row opens the equipment change.
TEST_F(CommandMenuTest, AnItemIsUsedOnAMember) {
    BTLACT& actor = Open(0);
    TapCell(0, 2);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::Items);
    EXPECT_TRUE(List(1).isHeaderRow);
    EXPECT_EQ(List(1).items[0].value, kEquipRowCell);
    EXPECT_EQ(List(1).selectIndex, 2);  // the first cell after the header row
    TapCell(1, Index(1, kPotion));
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    EXPECT_EQ(battle.targetWindow.selectKind, static_cast<int>(TargetKind::One));
    Tap(480.0f + 12.0f * 2, 100.0f + 46.0f * 2 - 8.0f);  // member 2: moves the cursor
    Tap(480.0f + 12.0f * 2, 100.0f + 46.0f * 2 - 8.0f);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(actor.selUseKind, UseKind::Item);
    EXPECT_EQ(actor.selId[0], kPotion);
    EXPECT_EQ(actor.selTarget[0], &battle.act[2]);
}

// A command of two items takes both from the list before its target.
TEST_F(CommandMenuTest, TwoItemsAreMixed) {
    BTLACT& actor = Open(0);
    TapCell(0, 3);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::Items);
    TapCell(1, Index(1, kPotion));
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::Items);
    EXPECT_EQ(battle.targetWindow.targetSelecting, 0);
    TapCell(1, Index(1, kEther));
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    Press(kConfirm);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(actor.selUseKind, UseKind::TwoItems);
    EXPECT_EQ(actor.selId[0], kPotion);
    EXPECT_EQ(actor.selSecondId[0], kEther);
}

// The equipment change swaps the weapon in the right hand and puts the old one back into the bag.
TEST_F(CommandMenuTest, TheEquipmentChangeSwapsAWeapon) {
    BTLACT& actor = Open(0);
    TapCell(0, 2);
    TapCell(1, 0);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::EquipFirst);
    // The two weapons of the bag, then the unequip cell in the right column.
    ASSERT_EQ(battle.commandMenu.menuListSize, 4);
    EXPECT_EQ(battle.commandMenu.menuListIds[3], 0);
    const int axe = Index(kMenuEquipLevel, kAxe);
    ASSERT_GE(axe, 0);
    TapCell(kMenuEquipLevel, axe);
    EXPECT_EQ(game.state.members[0].equipment[0], kAxe);
    EXPECT_EQ(actor.handItems[0], kAxe);
    EXPECT_EQ(game.state.bag.counts[kSword], 4);
    EXPECT_EQ(battle.commandMenu.menuState, MenuState::EquipFirst);
    Press(kBack);
    EXPECT_EQ(battle.commandMenu.menuState, MenuState::Items);
}

// A member who controls an enemy orders the skill its row shows: the toad's first skill is left out of the list, so
// row 0 is its second. The order goes to the enemy and the window is not closed as a lost command.
TEST_F(CommandMenuTest, AControllerOrdersTheSkillItsRowShows) {
    BTLACT& toad = battle.act[4];
    toad.status = Status::Controlled;
    BTLACT& actor = battle.act[0];
    actor.statusEx = StatusEx::Controller;
    actor.controlledSlot = 4;
    Open(0);
    ASSERT_EQ(List(0).itemCount, 1);
    EXPECT_EQ(List(0).items[0].value, kFire);
    Press(kConfirm);
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    Step(0, 3);
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);  // not lost: there is no command to lose
    Press(kConfirm);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(toad.reservedMagic, kFire);
    EXPECT_EQ(toad.reservedTarget, &battle.act[4]);
    EXPECT_EQ(toad.reservedTargetKind, static_cast<int>(TargetKind::OneEnemy));
}

// A member who becomes unable to act loses the menu; a command made unusable while chosen returns to the list.
TEST_F(CommandMenuTest, TheMenuClosesOrFallsBackWhenTheMemberOrCommandIsLost) {
    BTLACT& actor = Open(0);
    TapCell(0, 1);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::Skills);
    commands_[kMagicCommand].forbidStatus = static_cast<int16_t>(Status::Muted);
    actor.status = Status::Muted;
    Step(0, 1);
    EXPECT_EQ(battle.commandMenu.menuState, MenuState::Commands);
    actor.status = Status::Stop;
    Step();
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(actor.selCount, 0);
}

// The switch key hands the menu to the next waiting member; the first joins the queue again.
TEST_F(CommandMenuTest, TheSwitchKeyHandsTheMenuToTheNextMember) {
    BTLACT& first = Open(0);
    BTLACT& second = battle.act[1];
    second.resultBits = Result::AwaitingMenu;
    battle.AddMenuQueue(second);
    Step(0x2);
    EXPECT_EQ(battle.commandMenu.menuActor, &second);
    EXPECT_TRUE(battle.IsMenuQueueSetting(first));
}

TEST(BattleMessageTimers, TopMessageTimesScaleWithTheMessageSpeed) {
    const struct {
        int speed, frames, expected;
    } cases[] = {{16, 45, 22}, {56, 45, 78}, {16, 1, 1}, {32, -1, -1}, {32, -2, -2}};
    for (const auto& c : cases) {
        auto* battle = new BattleClass();
        battle->flow.messageSpeed = c.speed;
        battle->StartTopMessage("Ember", c.frames);
        EXPECT_EQ(battle->topMessage.topMessageTimer, c.expected) << c.speed << " " << c.frames;
        delete battle;
    }
}

// Cut at 258 bytes, never inside a character; no text opens nothing.
TEST_F(CommandMenuTest, ALongTopMessageIsCutWholeAndNoTextOpensNothing) {
    battle.StartTopMessageIcon(nullptr, 30, 5);
    battle.StartTopMessage(battle.GetBattleMessage(99), 45);
    EXPECT_EQ(battle.topMessage.topMessageOpen, 0);
    std::string text(257, 'a');
    text += "\xC3\xA9";  // a two-byte character across the limit
    battle.StartTopMessage(text.c_str(), 45);
    EXPECT_EQ(std::string(battle.topMessage.topMessageText), std::string(257, 'a'));
    EXPECT_EQ(std::string(battle.GetBattleMessage(3)), "The old gate groans");
}

// Nine lines take three pages; taps in the first nine updates are not taken, and the confirm key turns a page too.
TEST_F(CommandMenuTest, ALongBottomMessageIsPagedByTapsAndByTheConfirmKey) {
    battle.StartBottomMessage("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine");
    ASSERT_EQ(battle.bottomMessage.bottomLineCount, 9);
    Tap(320.0f, 320.0f);  // updates 1-5
    EXPECT_EQ(battle.bottomMessage.bottomFirstLine, 0);
    Step(0, 4);  // to update 10
    Tap(320.0f, 320.0f);
    EXPECT_EQ(battle.bottomMessage.bottomFirstLine, 4);
    Draw();
    gl.SaveScreenshot("battle-bottom-message");
    Press(kConfirm);
    EXPECT_EQ(battle.bottomMessage.bottomFirstLine, 8);
    EXPECT_EQ(battle.bottomMessage.bottomMessageDone, 0);
    Tap(320.0f, 320.0f);
    EXPECT_EQ(battle.bottomMessage.bottomMessageDone, 1);
}

// Pictures of the command list, the spell list, the target window and the top message, for the eye; the window
// frames stand where the layout puts them.
TEST_F(CommandMenuTest, TheMenuLevelsAreDrawnWhereTheLayoutPutsThem) {
    Open(0);
    battle.StartTopMessage("Ardo casts Ember", 45);
    Draw();
    gl.SaveScreenshot("battle-command-menu");
    EXPECT_EQ(Rgb(40, 300), 0x203040u);   // the command list leaves the auto and escape buttons free
    EXPECT_NE(Rgb(188, 300), 0x203040u);  // and stands right of them
    TapCell(0, 1);
    Draw();
    gl.SaveScreenshot("battle-skill-list");
    TapCell(1, Index(1, kFire));
    Step();
    Draw();
    gl.SaveScreenshot("battle-target-window");
    EXPECT_NE(Rgb(560, 60), 0x203040u);  // the target window's frame over the background
    EXPECT_EQ(Rgb(320, 380), 0x203040u);
}

// The buttons at the lower left and the pause button answer taps: auto toggles on and off, pause pauses, and the
// escape button counts as held while a finger rests on it and lets go when it lifts.
TEST_F(CommandMenuTest, TheSystemButtonsAnswerTaps) {
    Tap(40.0f, 307.0f);
    EXPECT_EQ(battle.systemButtons.autoBattle, 1);
    Tap(40.0f, 307.0f);
    EXPECT_EQ(battle.systemButtons.autoBattle, 0);

    view.touchPanel.SetData(static_cast<int>(TouchAction::Down), 40.0f, 353.0f, 0);
    Step(0, 2);
    battle.CheckEscape();
    EXPECT_TRUE(battle.flow.resultFlags.Has(ResultFlag::HoldingEscape));
    view.touchPanel.SetData(static_cast<int>(TouchAction::Up), 40.0f, 353.0f, 0);
    Step(0, 1);
    battle.CheckEscape();
    EXPECT_FALSE(battle.flow.resultFlags.Has(ResultFlag::HoldingEscape));

    Tap(20.0f, 20.0f);
    EXPECT_EQ(battle.flow.sceneState, btl::SceneState::Pause);
}

// By keys alone the rest of a turn: a spell on all enemies, an item on a member, two items mixed, and the weapon
// swapped through the item list's equipment row.
TEST_F(CommandMenuTest, KeysAloneCastOnAllUseAndMixItemsAndSwapAWeapon) {
    constexpr uint32_t kUp = 0x20000;
    BTLACT& caster = Open(0);
    Press(kDown);
    Press(kConfirm);
    Press(kConfirm);  // Ember
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    Press(kDown);
    Press(kDown);
    Press(kConfirm);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(caster.selTargetKind[0], static_cast<int>(TargetKind::Enemies));

    BTLACT& user = Open(1);
    Press(kDown);
    Press(kDown);
    Press(kConfirm);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::Items);
    ASSERT_EQ(List(1).items[List(1).selectIndex].value, kPotion);
    Press(kConfirm);
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    Press(kDown);
    Press(kConfirm);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(user.selId[0], kPotion);
    EXPECT_EQ(user.selTarget[0], &battle.act[1]);

    BTLACT& mixer = Open(2);
    for (int i = 0; i < 3; ++i) Press(kDown);
    Press(kConfirm);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::Items);
    Press(kConfirm);
    Press(kRight);
    Press(kConfirm);
    ASSERT_EQ(battle.targetWindow.targetSelecting, 1);
    Press(kConfirm);
    EXPECT_EQ(battle.commandMenu.menuOpen, 0);
    EXPECT_EQ(mixer.selUseKind, UseKind::TwoItems);
    EXPECT_EQ(mixer.selId[0], kPotion);
    EXPECT_EQ(mixer.selSecondId[0], kEther);

    BTLACT& swapper = Open(3);
    Press(kDown);
    Press(kDown);
    Press(kConfirm);
    Press(kUp);
    ASSERT_EQ(List(1).selectIndex, 0);
    Press(kConfirm);
    ASSERT_EQ(battle.commandMenu.menuState, MenuState::EquipFirst);
    const int axe = Index(kMenuEquipLevel, kAxe);
    ASSERT_GE(axe, 0);
    for (int i = List(kMenuEquipLevel).selectIndex; i < axe; ++i) Press(kRight);
    ASSERT_EQ(List(kMenuEquipLevel).selectIndex, axe);
    Press(kConfirm);
    EXPECT_EQ(swapper.handItems[0], kAxe);
    EXPECT_EQ(game.state.members[3].equipment[0], kAxe);
}

// Five enemies and the all-entry do not fit the target window: the slide pad's cursor scrolls the list with it.
TEST_F(CommandMenuTest, TheSlidePadScrollsTheTargetWindowToItsCursor) {
    for (int slot : {6, 7, 8}) {
        BTLACT& enemy = battle.act[slot];
        enemy.side = ActorSide::Enemy;
        enemy.enemyId = 2;
        enemy.hp = enemy.maxHp = 100;
        Place(enemy, 60.0f + 20.0f * static_cast<float>(slot - 6), 80.0f + 60.0f * static_cast<float>(slot - 6), 64.0f,
              64.0f);
    }
    // The pad's base, 128 x 128, so that a slide has a strength.
    content::AnimationWriter writer;
    const int base = writer.Cell(0, 0, 0, 128, 128);
    auto& animation = writer.Animation();
    for (int frame = 0; frame < 5; ++frame) animation.Frame(1).Part(base, -64, -64);
    writer.Animation().Frame(1).Part(base, -16, -16);
    const content::Bytes blob = writer.Build();
    QelAnmData data[3];
    QelAnmCtrl controls[3];
    for (QelAnmData& d : data) d.Initialize();
    for (QelAnmCtrl& c : controls) c.Initialize();
    ASSERT_TRUE(data[JobsMenuSlidePad::kAnimationSet].SetData(ByteView(blob), 0));
    game.systemAnimations.count = 3;
    game.systemAnimations.data = data;
    game.systemAnimations.controls = controls;

    Open(0);
    Press(kDown);
    Press(kConfirm);
    Press(kConfirm);  // Ember
    ASSERT_EQ(battle.targetWindow.entryCount, 6);
    view.touchPanel.SetData(static_cast<int>(TouchAction::Down), 300.0f, 150.0f, 0);
    Step();
    view.touchPanel.SetData(static_cast<int>(TouchAction::Move), 300.0f, 230.0f, 0);
    for (int i = 0; i < 60 && List(3).selectIndex < 5; ++i) Step();
    ASSERT_EQ(List(3).selectIndex, 5);
    Step(0, 20);
    const JobsMenuListControl& list = List(3);
    EXPECT_LE(5.0f * list.cellSize.y + list.scroll.y + list.cellSize.y, list.size.y);
    view.touchPanel.SetData(static_cast<int>(TouchAction::Up), 300.0f, 230.0f, 0);
    Step();
    battle.EndBattleMenu(false);
    for (QelAnmCtrl& c : controls) c.Release();
    game.systemAnimations = {};
}
