#include "field/event/FlagsVariables.h"
#include "field/scene/FieldConstants.h"
#include "game/scenes/MainMode.h"
#include "game/services/Managers.h"
#include "menu/MenuMagic.h"
#include "menu/parts/MagicParts.h"
#include "tests/menu/MenuScreenFixture.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using namespace menu;

constexpr int kCure = 1;        // the first spell of kind 1: heals one member in the field for 3 MP
constexpr int kCureAll = 2;     // the second: may heal the whole party, for 8 MP
constexpr int kHealingRow = 4;  // the category of kind 1
constexpr int kLastCategoryJob = 22;

class MagicScreen : public MenuScreenFixture {
protected:
    MagicScreen() { Prepare(); }
    // The first member knows both cures and has MP for them; a party of four, everyone hurt.
    void Prepare() {
        caster = game().GetPartyMemberData(0);
        EXPECT_NE(caster, nullptr);
        if (caster == nullptr) return;
        for (int spell : {kCure, kCureAll}) {
            game().LearnMagicGlobal(spell);
            game().LearnMagic(game().GetPartyMemberID(0), spell);
        }
        caster->magicLevelMasks[1] |= 3;  // the first two levels of the kind may be cast
        game().SetMemberMgcLearnParam(*caster);
        caster->mp = 100;
        // A party of four, everyone hurt, so that a cure on one still leaves someone to cure.
        for (int k = 1; k < 4; ++k) game().state.party[k] = k;
        for (int k = 0; k < 4; ++k) {
            if (MEMBER_STATUS* member = game().GetPartyMemberData(k)) member->hp = 1;
        }
    }
    void TapTwice(float x, float y) {
        TapAt(x, y);
        TapAt(x, y);
    }
    // From the categories (with the healing row scrolled to the top) to the casting screen.
    void OpenCasting(int spell = kCure) {
        MenuMagicCategorySelect::selectID_ = kHealingRow;
        Open(kMenuMagicCategorySelect);
        ASSERT_EQ(screen(), kMenuMagicCategorySelect);
        EXPECT_EQ(MenuMagicSelectBase::selectMagicType_, 1);
        Shot("menu-magic-categories");
        // The chosen row is selected already, so one tap confirms it; the list scrolls as far as it can, rows 3 to 6.
        TapAt(520, 172);
        ASSERT_EQ(screen(), kMenuMagicSkillSelect);
        Shot("menu-magic-spells");
        const float cellX = -2.0f + 204.0f * static_cast<float>(spell - kCure) + 102.0f;
        TapTwice(cellX, 127);
        ASSERT_EQ(screen(), kMenuMagicUse);
        EXPECT_EQ(MenuMagicSkillSelect::getSelectMagicID(), spell);
    }
    void Shot(const char* name) {
        run_.Render();
        run_.Gl().SaveScreenshot(name);
    }
    MEMBER_STATUS* caster = nullptr;
};

// The spell list has a row per three spells of the kind, at least four; an empty kind gives four empty rows. The
// last category is there only while its job is learned.
TEST_F(MagicScreen, SpellRowsAndCategoryRows) {
    const struct { int type, cells; } cases[] = {{1, 12}, {0, 12}, {20, 12}};
    for (const auto& c : cases) {
        MenuWidget widget;
        parts::magic::MagicSelectWindow list(&widget);
        JobsMenuListControl* control = list.create(68, 0, static_cast<eMagicType>(c.type));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->itemCount, c.cells) << "kind " << c.type;
        EXPECT_EQ(list.getTouchMagicID(-1), 0);
        EXPECT_EQ(list.getTouchMagicID(512), 0);
        if (c.type == 1) {
            EXPECT_EQ(list.getTouchMagicID(0), kCure);
            EXPECT_TRUE(control->items[0].isEnable);
            EXPECT_FALSE(control->items[11].isEnable);
            EXPECT_EQ(list.getTouchMagicID(11), -1);
        }
        list.release();
    }
    game().state.learnedJobs &= ~(1u << kLastCategoryJob);
    EXPECT_EQ(parts::magic::MagicCategorySelectWindow::rowCount(), 7);
    game().state.learnedJobs |= 1u << kLastCategoryJob;
    EXPECT_EQ(parts::magic::MagicCategorySelectWindow::rowCount(), 8);
}

// A cure on one member heals that member and costs the caster's MP; the screen stays while MP covers another cast
// and someone is hurt, and goes back to the spells once MP does not.
TEST_F(MagicScreen, CureOnOneMember) {
    ASSERT_NE(caster, nullptr);
    OpenCasting();
    MEMBER_STATUS* target = game().GetPartyMemberData(0);
    target->hp = 1;
    Shot("menu-magic-cast");
    TapTwice(400, 120);
    EXPECT_GT(target->hp, 1);
    EXPECT_EQ(caster->mp, 97);
    EXPECT_EQ(screen(), kMenuMagicUse);
    caster->mp = 4;
    target->hp = 1;
    TapAt(400, 120);
    EXPECT_EQ(caster->mp, 1);
    EXPECT_EQ(screen(), kMenuMagicSkillSelect) << "3 MP left cannot pay for a second cure";
}

// A spell that may target the whole party: the first tap on the party button chooses everyone, the second casts.
TEST_F(MagicScreen, CureOnTheWholeParty) {
    ASSERT_NE(caster, nullptr);
    OpenCasting(kCureAll);
    const auto* everyone = static_cast<const JobsMenuButton*>(menus().currentScreen_->widget()->GetItem(67));
    ASSERT_NE(everyone, nullptr);
    EXPECT_EQ(everyone->buttonType, JobsMenuButton::kTypeBorder) << "a bordered button that stays lit while chosen";
    TapAt(75, 214);
    EXPECT_EQ(caster->mp, 100) << "the first tap only chooses the whole party";
    Shot("menu-magic-cast-all");
    TapAt(75, 214);
    EXPECT_EQ(caster->mp, 92);
    for (int k = 0; k < 4; ++k) {
        if (MEMBER_STATUS* member = game().GetPartyMemberData(k)) {
            EXPECT_GT(member->hp, 1) << k;
        }
    }
}

// A spell with a field event runs it at once on the field where teleporting is allowed: its cost is paid, the event
// is called and the menu closes. Where teleporting is not allowed its row cannot be chosen.
TEST_F(MagicScreen, FieldEventSpellRunsItsEventWhereTeleportingIsAllowed) {
    constexpr int kSpellEvent = 2;
    TapAt(320, 192);
    for (int i = 0; i < 4 && game().sound.nowBGM != 0; ++i) TapAt(320, 288);
    ASSERT_TRUE(run_.RunUntil(
        [this] {
            return game().modes.current == static_cast<int>(MainMode::Field) && game().field.mapValues.loaded &&
                   !game().IsWipeActive();
        },
        1200));
    Prepare();
    ASSERT_NE(caster, nullptr);
    game().GetMgcData(kCure)->fieldEvent = kSpellEvent;
    FieldClass2& field = game().field;
    const int eventFlag = field.constants.U8(field_constant::kItemEventFlagFirst + kSpellEvent - 1);
    field.SetFlag(kFlagSystem, eventFlag, false);

    field.mapValues.teleportAllowed = 0;
    MenuMagicSelectBase::selectMagicType_ = 1;
    Open(kMenuMagicSkillSelect);
    ASSERT_EQ(screen(), kMenuMagicSkillSelect);
    TapTwice(100, 127);
    EXPECT_EQ(screen(), kMenuMagicSkillSelect);
    EXPECT_EQ(caster->mp, 100);
    EXPECT_FALSE(field.IsFlagEnabled(kFlagSystem, eventFlag));
    MenuSystem::terminate();

    field.mapValues.teleportAllowed = 1;
    Open(kMenuMagicSkillSelect);
    ASSERT_EQ(screen(), kMenuMagicSkillSelect);
    TapTwice(100, 127);
    EXPECT_EQ(caster->mp, 97);
    EXPECT_TRUE(field.IsFlagEnabled(kFlagSystem, eventFlag));
    EXPECT_FALSE(menus().IsOpen()) << "the menu closes so that the field runs the spell's event";
}

// By pad the cast goes to the highlighted member. The back button and the host's back key both return to the spells;
// the key does not close the whole menu.
TEST_F(MagicScreen, PadCastAndBack) {
    ASSERT_NE(caster, nullptr);
    OpenCasting();
    game().GetPartyMemberData(0)->hp = 1;
    run_.Press(kPadConfirm, 2);
    Updates(3);
    EXPECT_EQ(caster->mp, 97);
    TapAt(596, 364);
    EXPECT_EQ(screen(), kMenuMagicSkillSelect);
    TapTwice(100, 127);
    ASSERT_EQ(screen(), kMenuMagicUse);
    run_.Host().PressBack();
    Updates(3);
    EXPECT_TRUE(menus().IsOpen());
    EXPECT_EQ(screen(), kMenuMagicSkillSelect);
}

}  // namespace
