// The battle's command menu played through the exports, once by touch and once by the pad's keys alone: a herald's
// long message paged through, a spell on one foe and one on all, a weapon swapped from the item list's equipment row,
// an item used, two items brewed into a spell, a foe swayed and then ordered to use its own skill.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using btl::MenuState;

// The sample's battle menu (sample/BattleMenu.cpp).
constexpr int kItemCommand = 2, kBlackMagicCommand = 4, kBrewCommand = 60, kSwayCommand = 61;
constexpr int kGrantingAbilities[] = {60, 61, 62, 63};
constexpr int kCinder = 6, kBlaze = 7, kInferno = 8, kFrost = 9;
constexpr int kTonic = 8, kAsh = 6, kSpareBlade = 12;
constexpr int kYardGroup = 4, kYardFormation = 7;
constexpr int kSwayable = 4;  // the hound's monster id

enum class Input { Touch, Keys };

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

bool InBattle(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Battle);
}

class BattleMenuPlay : public ::testing::TestWithParam<Input> {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "battle-menu-" + std::to_string(static_cast<int>(GetParam()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        m_ = std::make_unique<MenuRun>(folder_);
    }
    void TearDown() override {
        m_.reset();
        std::filesystem::remove_all(folder_);
    }

    MenuRun& m() { return *m_; }
    BattleClass& b() { return m().game().battle; }
    btl::CommandMenuState& menu() { return b().commandMenu; }
    bool ByTouch() const { return GetParam() == Input::Touch; }
    std::string Shot(const char* name) const {
        return std::string(ByTouch() ? "battle-menu-touch-" : "battle-menu-keys-") + name;
    }

    bool OutOnTheMeadows() {
        if (!m().AtTitle()) return false;
        m().TapAt(320, 192);
        for (int i = 0; i < 4 && m().game().sound.nowBGM != 0; ++i) m().TapAt(320, 288);
        if (!m().Until([&] { return Walking(m()); }, 900)) return false;
        FieldClass2& field = m().game().field;
        field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
        return m().Until([&] { return field.currentMapId == 2 && Walking(m()) && field.IsViewMode3D(); }, 900);
    }

    // The lead knows the yard's commands and spells; the bag holds tonics, ash and a spare blade.
    void Prepare() {
        GameClass& game = m().game();
        MEMBER_STATUS& lead = *game.GetPartyMemberData(0);
        game.SetLV(lead.id, 30);
        for (int i = 0; i < 4; ++i) lead.abilitySlots[i] = kGrantingAbilities[i];
        for (int magic : {kCinder, kBlaze, kInferno}) game.LearnMagic(lead, magic);
        game.SetMemberEquipStatus(lead);
        game.SetMemberMgcLearnParam(lead);
        lead.mp = lead.totals[static_cast<int>(MemberTotal::MaxMp)];
        lead.hp = lead.totals[static_cast<int>(MemberTotal::MaxHp)] / 2;
        game.AddItem(kTonic, 5);
        game.AddItem(kAsh, 3);
        game.AddItem(kSpareBlade, 1);
    }

    bool WalkIntoBattle(int group) {
        FieldClass2& field = m().game().field;
        for (int area = 0; area < field.encounter.areaCount; ++area) field.encounter.areas[area].group = group;
        bool started = false;
        for (int leg = 0; leg < 40 && !started; ++leg) {
            const int key = leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft;
            m().run().Hold(key);
            for (int i = 0; i < 60 && !started; ++i) {
                m().Updates(1);
                started = InBattle(m()) || field.mode != ToCode(FieldMode::Main);
            }
            m().run().Release(key);
        }
        return started && m().Until([&] { return InBattle(m()) && b().flow.sceneState == btl::SceneState::Main; }, 900);
    }

    // ---- driving ----------------------------------------------------------------------------------------------------

    // The centre of a list cell on the screen.
    static fVector2 CellCentre(const JobsMenuListControl& list, int index) {
        const int columns = std::max(1, list.columnCount);
        const int row = index / columns, column = index % columns;
        float w = list.cellSize.x;
        float x = list.position.x + list.scroll.x + w * (static_cast<float>(column) + 0.5f);
        if (list.isHeaderRow && index == 0) x = list.position.x + list.scroll.x + w * columns / 2.0f;
        const float y = list.position.y + list.scroll.y + list.cellSize.y * (static_cast<float>(row) + 0.5f);
        fVector2 p;
        p.x = x;
        p.y = y;
        return p;
    }

    // Brings the list's cursor to the index with the pad's direction keys and confirms, or taps the cell (a second
    // time when the first only moved the cursor), until `done` holds.
    bool Pick(JobsMenuListControl* list, int index, const std::function<bool()>& done) {
        if (list == nullptr || index < 0) return false;
        if (ByTouch()) {
            for (int tap = 0; tap < 2 && !done(); ++tap) {
                const fVector2 p = CellCentre(*list, index);
                m().TapAt(p.x, p.y);
                m().Updates(2);
            }
            return done();
        }
        const int columns = std::max(1, list->columnCount);
        for (int i = 0; i < 40 && list->selectIndex != index; ++i) {
            const int at = list->selectIndex;
            int key = index > at ? MenuRun::kDown : MenuRun::kUp;
            if (columns > 1 && at / columns == index / columns) key = index > at ? MenuRun::kRight : MenuRun::kLeft;
            m().Key(key);
        }
        if (list->selectIndex != index) return false;
        m().Key(MenuRun::kConfirm);
        return m().Until(done, 30);
    }

    bool MenuReady() {
        return menu().menuOpen != 0 && menu().menuActor != nullptr && menu().menuState == MenuState::Commands &&
               menu().menuDelay <= 0 && b().targetWindow.targetSelecting == 0;
    }
    bool WaitForMenu(int updates = 3000) {
        return m().Until([&] { return MenuReady() || !InBattle(m()); }, updates) && MenuReady();
    }
    bool LeftCommands() { return menu().menuState != MenuState::Commands || b().targetWindow.targetSelecting != 0; }

    bool Command(int id) {
        if (!WaitForMenu()) return false;
        for (int i = 0; i < menu().menuCommandCount; ++i) {
            if (menu().menuCommandList[i] == id)
                return Pick(menu().menuLists[btl::kMenuCommandLevel], i, [&] { return LeftCommands(); });
        }
        return false;
    }

    // A controller's menu lists the controlled enemy's skills.
    bool Skill(int magic) {
        if (!WaitForMenu()) return false;
        JobsMenuListControl* list = menu().menuLists[btl::kMenuCommandLevel];
        for (int i = 0; list != nullptr && i < list->itemCount; ++i) {
            if (list->items[i].value == magic) return Pick(list, i, [&] { return LeftCommands(); });
        }
        return false;
    }

    JobsMenuListControl* ListShown() {
        if (menu().menuState >= MenuState::EquipFirst) return menu().menuLists[btl::kMenuEquipLevel];
        return menu().menuLists[btl::kMenuListLevel + menu().menuActor->selCount];
    }

    // A cell of the open list or equipment change by its id, until `done` holds.
    bool Entry(int id, const std::function<bool()>& done) {
        if (!m().Until([&] { return menu().menuDelay <= 0; }, 30)) return false;
        JobsMenuListControl* list = ListShown();
        if (list == nullptr) return false;
        const int behindHeader = list->isHeaderRow ? list->columnCount : 0;
        if (id == btl::kEquipRowCell) return list->isHeaderRow && Pick(list, 0, done);
        for (int i = 0; i < menu().menuListSize; ++i) {
            if (menu().menuListIds[i] == id) return Pick(list, i + behindHeader, done);
        }
        return false;
    }

    // The back button of a list, or the cancel key.
    void Back() {
        if (ByTouch()) {
            m().TapAt(btl::kMenuBackX + btl::kMenuBackW / 2, btl::kMenuBackY + btl::kMenuBackH / 2);
        } else {
            m().Key(MenuRun::kCancel);
        }
        m().Updates(3);  // the rebuilt list takes keys a moment later
    }

    // Confirms a target window entry (an actor slot or a whole side): by touch a tap on the actor itself, twice when
    // the first only moves the cursor.
    bool Target(int entry) {
        btl::TargetWindowState& w = b().targetWindow;
        if (!m().Until([&] { return w.targetSelecting != 0; }, 30)) return false;
        const auto chosen = [&] { return w.targetSelecting == 0; };
        if (ByTouch() && entry >= 0) {
            const BTLACT& actor = b().act[entry];
            const bool back = b().flow.battleFlags.Has(btl::BattleFlag::BackAttack);
            float x = actor.objCtrl->position.x + (actor.IsParty() ? 0.0f : actor.objCtrl->offset.x);
            const float y =
                actor.objCtrl->position.y + (actor.IsParty() ? -actor.objCtrl->height / 2 : actor.objCtrl->offset.y);
            if (back) x = 520.0f - x;
            for (int tap = 0; tap < 2 && !chosen(); ++tap) m().TapAt(x, y);
            return chosen();
        }
        for (int i = 0; i < w.entryCount; ++i) {
            if (w.entries[i] == entry)
                return Pick(menu().menuLists[btl::kMenuTargetLevel + menu().menuActor->selCount], i, chosen);
        }
        return false;
    }

    // Updates until the actor's hit points move past `from` in the given direction, or the bound passes.
    bool HpMoves(int slot, int from, int direction, int updates = 1500) {
        return m().Until([&] { return (b().act[slot].hp - from) * direction > 0; }, updates);
    }

    // One page of the bottom message turned: a tap on the message, or the confirm key.
    void TurnPage() {
        if (ByTouch()) {
            m().TapAt(320, 330);
        } else {
            m().Key(MenuRun::kConfirm);
        }
    }

    void Dump(const char* what) {
        btl::TargetWindowState& w = b().targetWindow;
        std::printf("%s: open %d state %d sel %d kind %d entries", what, menu().menuOpen,
                    static_cast<int>(menu().menuState), w.targetSelecting, w.selectKind);
        for (int i = 0; i < w.entryCount; ++i) std::printf(" %d", w.entries[i]);
        std::printf(" | list");
        for (int i = 0; i < menu().menuListSize; ++i) std::printf(" %d", menu().menuListIds[i]);
        std::printf("\n");
    }

    std::string folder_;
    std::unique_ptr<MenuRun> m_;
};

TEST_P(BattleMenuPlay, TheYardIsFoughtThroughTheCommandMenu) {
    ASSERT_TRUE(OutOnTheMeadows());
    Prepare();
    ASSERT_TRUE(WalkIntoBattle(kYardGroup));
    ASSERT_EQ(b().encounter.formation, kYardFormation);
    ASSERT_TRUE(m().Until([&] { return b().bottomMessage.bottomMessageOpen != 0; }, 600));
    m().Updates(12);
    m().Screenshot(Shot("herald").c_str());
    // Six lines: two pages.
    const btl::BottomMessage& herald = b().bottomMessage;
    EXPECT_EQ(herald.bottomLineCount, 6);
    TurnPage();
    EXPECT_EQ(herald.bottomFirstLine, 4);
    EXPECT_EQ(herald.bottomMessageDone, 0);
    m().Updates(12);
    m().Screenshot(Shot("herald-second-page").c_str());
    TurnPage();
    EXPECT_TRUE(m().Until([&] { return herald.bottomMessageOpen == 0; }, 30));

    BTLACT& lead = b().act[0];
    int golem = -1, wolf = -1;
    for (int slot = btl::kFirstEnemySlot; slot < btl::kActorCount; ++slot) {
        if (b().act[slot].inUse == 0) continue;
        (b().act[slot].enemyId == kSwayable ? wolf : golem) = slot;
    }
    ASSERT_GE(golem, 0);
    ASSERT_GE(wolf, 0);

    // Cinder on the golem alone.
    const int golemHp = b().act[golem].hp, wolfHp = b().act[wolf].hp;
    ASSERT_TRUE(Command(kBlackMagicCommand));
    ASSERT_EQ(menu().menuState, MenuState::Skills);
    m().Screenshot(Shot("magic-list").c_str());
    ASSERT_TRUE(Entry(kCinder, [&] { return b().targetWindow.targetSelecting != 0; }));
    m().Screenshot(Shot("target").c_str());
    ASSERT_TRUE(Target(golem));
    EXPECT_EQ(lead.selId[0], kCinder);
    ASSERT_TRUE(HpMoves(golem, golemHp, -1));
    EXPECT_EQ(b().act[wolf].hp, wolfHp) << "Cinder strikes one foe";

    // Inferno on every foe.
    const int golemHp2 = b().act[golem].hp;
    ASSERT_TRUE(Command(kBlackMagicCommand));
    ASSERT_TRUE(Entry(kInferno, [&] { return b().targetWindow.targetSelecting != 0; }));
    ASSERT_TRUE(Target(btl::kEntryAllEnemies));
    ASSERT_TRUE(HpMoves(wolf, wolfHp, -1));
    EXPECT_LT(b().act[golem].hp, golemHp2);

    // The item list's equipment row: the spare blade into the right hand, then back to the list for a tonic.
    MEMBER_STATUS& member = *m().game().GetPartyMemberData(0);
    const int blades = m().game().state.bag.counts[kSpareBlade], tonics = m().game().GetItemHaveCount(kTonic);
    ASSERT_TRUE(Command(kItemCommand));
    ASSERT_EQ(menu().menuState, MenuState::Items);
    m().Screenshot(Shot("item-list").c_str());
    ASSERT_TRUE(Entry(btl::kEquipRowCell, [&] { return menu().menuState == MenuState::EquipFirst; }));
    m().Screenshot(Shot("equipment").c_str());
    ASSERT_TRUE(Entry(kSpareBlade, [&] { return member.equipment[0] == kSpareBlade; }));
    EXPECT_EQ(lead.handItems[0], kSpareBlade);
    EXPECT_EQ(m().game().state.bag.counts[kSpareBlade], blades - 1);
    Back();
    ASSERT_TRUE(m().Until([&] { return menu().menuState == MenuState::Items; }, 30));
    const int leadHp = lead.hp;
    ASSERT_TRUE(Entry(kTonic, [&] { return b().targetWindow.targetSelecting != 0; }));
    ASSERT_TRUE(Target(0));
    ASSERT_TRUE(HpMoves(0, leadHp, +1)) << "the tonic's Mend heals";
    EXPECT_EQ(m().game().GetItemHaveCount(kTonic), tonics - 1);

    // Brew: a tonic and a pinch of ash make Blaze, thrown at the golem.
    const int golemHp3 = b().act[golem].hp, ash = m().game().GetItemHaveCount(kAsh);
    ASSERT_TRUE(Command(kBrewCommand));
    ASSERT_TRUE(Entry(kTonic, [&] { return lead.selItemCount == 1 && menu().menuState == MenuState::Items; }));
    ASSERT_TRUE(Entry(kAsh, [&] { return b().targetWindow.targetSelecting != 0; }));
    ASSERT_TRUE(Target(golem));
    EXPECT_EQ(lead.selId[0], kTonic);
    EXPECT_EQ(lead.selSecondId[0], kAsh);
    ASSERT_TRUE(m().Until([&] { return lead.currentMagic == kBlaze; }, 1500));
    ASSERT_TRUE(HpMoves(golem, golemHp3, -1));
    EXPECT_EQ(m().game().GetItemHaveCount(kTonic), tonics - 2);
    EXPECT_EQ(m().game().GetItemHaveCount(kAsh), ash - 1);

    // Sway the wolf, then order it to breathe Frost on the golem.
    ASSERT_TRUE(Command(kSwayCommand));
    ASSERT_TRUE(Target(wolf));
    ASSERT_TRUE(m().Until([&] { return b().act[wolf].Has(btl::Status::Controlled); }, 1500));
    ASSERT_TRUE(WaitForMenu());
    m().Screenshot(Shot("orders").c_str());
    const int golemHp4 = b().act[golem].hp;
    ASSERT_TRUE(Skill(kFrost));
    ASSERT_TRUE(Target(golem));
    EXPECT_EQ(b().act[wolf].reservedMagic, kFrost);
    ASSERT_TRUE(m().Until([&] { return b().act[wolf].currentMagic == kFrost; }, 3000));
    EXPECT_TRUE(HpMoves(golem, golemHp4, -1));
}

INSTANTIATE_TEST_SUITE_P(, BattleMenuPlay, ::testing::Values(Input::Touch, Input::Keys),
                         [](const auto& param) { return param.param == Input::Touch ? "ByTouch" : "ByKeys"; });

}  // namespace
