/*
 * Checks the menu system's bookkeeping: its part slots, the factories for screens and parts,
 * requests for another screen, closing and resetting. ProbeScreen and ProbePart stand in for real
 * ones and write their end into a shared log, from which the tests read the order of the teardown.
 * Open puts a probe screen straight into the system's instance, after which execute, call,
 * callMenu or shutdown act on it as on a real screen. A test that opens a screen also has to close
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuBase.h"
#include "menu/MenuConfig.h"
#include "menu/MenuMain.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MainSelect.h"
#include "menu/parts/PlayerInformationWindow.h"
#include "menu/parts/TitleName.h"
#include "tests/menu/MenuFixture.h"

namespace {

using menu::MenuSystem;

// Kept outside the probes because it is read after they have been deleted. Open clears it, so a
// test sees only its own events.
std::vector<std::string> g_events;

// A part that notes its release and whether the screen was still there.
class ProbePart : public menu::parts::MenuPartsBase {
public:
    explicit ProbePart(MenuWidget* owner) : MenuPartsBase(owner) {}
    void release() override { g_events.emplace_back("part released"); }
};

// A screen that leaves a button and a probe part behind in its slots; what onExecute does is up to the test.
class ProbeScreen : public menu::MenuBase {
public:
    ~ProbeScreen() override { g_events.emplace_back("screen deleted"); }
    // The button comes from the factory and owns a widget item. The probe has no part kind, so it
    // is put by hand into the first free slot, which then owns it. Neither is deleted by the
    // screen, so closing has to do it.
    void doInitialize() override {
        auto* button = static_cast<menu::parts::Button*>(MenuSystem::createParts(widget_, menu::kPartsButton));
        button->create(20, JobsMenuButton::kTypeButton, 0);
        for (auto*& slot : MenuSystem::instance_.parts_) {
            if (slot == nullptr) {
                slot = new ProbePart(widget_);
                break;
            }
        }
    }
    void doTerminate() override { g_events.emplace_back("screen terminated"); }
    void onDraw(QelGraphics3D* /*g*/) override {}
    void onExecute() override {
        if (!onExecuteCloses) return;
        // The request comes first, so that closing has something to drop. Nothing follows
        // terminate here, because the screen is gone when the update ends and its members must not
        // be read again.
        MenuSystem::call(menu::kMenuMain);
        MenuSystem::terminate();
    }
    bool onExecuteCloses = false;
};

class MenuSystemTest : public MenuFixture {
protected:
    // Skips startup and the screen factory. The instance holds the screen from here on, but the
    // fixture's destructor releases only parts, so each test ends it through shutdown or its own
    // update.
    ProbeScreen* Open() {
        g_events.clear();
        auto* screen = new ProbeScreen;
        MenuSystem::instance_.currentScreen_ = screen;
        screen->initialize();
        return screen;
    }
};

TEST_F(MenuSystemTest, PartSlotsRunOutAtSixtyFourAndRefuseUnknownKinds) {
    // The two values lie just outside the valid kinds, one below the first and one past the last.
    EXPECT_EQ(MenuSystem::createParts(widget, static_cast<menu::eMenuPartsType>(-1)), nullptr);
    EXPECT_EQ(MenuSystem::createParts(widget, static_cast<menu::eMenuPartsType>(menu::kMenuPartsTypeCount)), nullptr);
    menu::parts::MenuPartsBase* parts[MenuSystem::kPartSlots] = {};
    for (auto*& part : parts) {
        part = MenuSystem::createParts(widget, menu::kPartsTitleName);
        ASSERT_NE(part, nullptr);
    }
    EXPECT_EQ(MenuSystem::createParts(widget, menu::kPartsTitleName), nullptr);

    EXPECT_EQ(MenuSystem::deleteParts(nullptr), 0);
    // This part lives on the stack and was never put into a slot. deleteParts must find a part in
    // its slots before deleting it, or it would free memory that was not allocated.
    menu::parts::TitleName stranger(widget);
    EXPECT_EQ(MenuSystem::deleteParts(&stranger), 0);
    EXPECT_EQ(OccupiedSlots(), MenuSystem::kPartSlots);

    EXPECT_EQ(MenuSystem::deleteParts(parts[10]), 1);
    EXPECT_EQ(MenuSystem::deleteParts(parts[10]), 0) << "a deleted part is in no slot";
    EXPECT_EQ(MenuSystem::instance_.parts_[10], nullptr);
    EXPECT_EQ(MenuSystem::createParts(widget, menu::kPartsButton), MenuSystem::instance_.parts_[10])
        << "the first free slot is taken again";
}

// Sub-parts land in the first free slot, which may lie before their parent's: deleting all of them must neither
// follow a parent's pointer to a sub-part already deleted nor leave any item in the widget.
// A screen number or part kind that the factories forget is dropped without a word when it is requested.
TEST_F(MenuSystemTest, EveryScreenNumberButTheUnusedOneAndEveryPartKindCanBeMade) {
    // Screens are only constructed here, not initialized. The unused number yields null, which
    // delete accepts.
    for (int type = 0; type < menu::kMenuTypeCount; ++type) {
        SCOPED_TRACE(type);
        menu::MenuBase* screen = MenuSystem::createScreen(type);
        EXPECT_EQ(screen != nullptr, type != menu::kMenuUnused);
        delete screen;
    }
    for (int kind = 0; kind < menu::kMenuPartsTypeCount; ++kind) {
        SCOPED_TRACE(kind);
        menu::parts::MenuPartsBase* part = MenuSystem::createParts(widget, static_cast<menu::eMenuPartsType>(kind));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(MenuSystem::deleteParts(part), 1);
    }
    EXPECT_EQ(OccupiedSlots(), 0);
}

TEST_F(MenuSystemTest, DeletingAllPartsSurvivesSubPartsBeforeTheirParents) {
    auto* hole = MenuSystem::createParts(widget, menu::kPartsTitleName);
    auto* header = static_cast<menu::parts::PlayerInformationWindow*>(
        MenuSystem::createParts(widget, menu::kPartsPlayerInformationWindow));
    auto* hole2 = MenuSystem::createParts(widget, menu::kPartsTitleName);
    auto* hole3 = MenuSystem::createParts(widget, menu::kPartsTitleName);
    auto* select = static_cast<menu::parts::MainSelect*>(MenuSystem::createParts(widget, menu::kPartsMainSelect));
    // The parts made so far fill slots 0 to 4, with the header in 1 and the select in 4. Freeing
    // 0, 2 and 3 leaves gaps around the header, so three of its four sub-parts go there and the
    // fourth goes to slot 5.
    MenuSystem::deleteParts(hole);
    MenuSystem::deleteParts(hole2);
    MenuSystem::deleteParts(hole3);
    header->create({0, 40, 41, 42});  // frame, figure and arrows: the first three go before the header
    const int ids[menu::parts::MainSelect::kCommands] = {54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
    select->create(64, ids);
    ASSERT_EQ(MenuSystem::instance_.parts_[1], header);
    ASSERT_NE(MenuSystem::instance_.parts_[0], nullptr) << "the header's frame went before it";
    // Two parents, four sub-parts of the header and eleven of the select make 17.
    EXPECT_EQ(OccupiedSlots(), 2 + 4 + 11);
    EXPECT_NE(widget->GetItem(41), nullptr);

    MenuSystem::deletePartsAll();
    EXPECT_EQ(OccupiedSlots(), 0);
    EXPECT_EQ(widget->items.list.count, 0) << "every part took its items out of the widget";
}

TEST_F(MenuSystemTest, ClosingReleasesLeftoverPartsBeforeTheScreenAndItsWidgetGo) {
    Open();
    MenuSystem::shutdown(false);
    // The screen ends its own work first, while its parts still exist. The parts follow, since
    // they take their items out of a widget that goes with the screen, and the screen is deleted
    // last.
    EXPECT_EQ(g_events, (std::vector<std::string>{"screen terminated", "part released", "screen deleted"}));
    EXPECT_EQ(MenuSystem::instance_.currentScreen_, nullptr);
    EXPECT_EQ(OccupiedSlots(), 0);
    g_events.clear();
    MenuSystem::shutdown(true);
    EXPECT_TRUE(g_events.empty()) << "with no screen nothing happens";
}

TEST_F(MenuSystemTest, AScreenThatEndsTheMenuFromItsUpdateIsNotTouchedAgainAndItsRequestIsDropped) {
    Open()->onExecuteCloses = true;
    MenuSystem::execute();
    EXPECT_EQ(MenuSystem::instance_.currentScreen_, nullptr);
    // The screen asked for the main menu just before it ended the menu. Had that request stayed,
    // it would still be waiting when the menu is next opened.
    EXPECT_EQ(MenuSystem::instance_.requestType_, menu::kMenuNone);
    EXPECT_EQ(g_events.back(), "screen deleted");
}

TEST_F(MenuSystemTest, RequestsWithoutAScreenLeaveTheRunningOneAlone) {
    ProbeScreen* screen = Open();
    // The first three numbers lie outside the range of screens, while 28 is within it but has no
    // screen. None may end the running screen, so the log stays empty.
    for (const int type : {-1, 34, 1000, 28}) {
        SCOPED_TRACE(type);
        MenuSystem::call(static_cast<menu::eMenuType>(type));
        MenuSystem::callMenu();
        EXPECT_EQ(MenuSystem::instance_.currentScreen_, screen);
        EXPECT_EQ(g_events.size(), 0u);
    }
    EXPECT_EQ(MenuSystem::instance_.requestType_, menu::kMenuNone) << "a request of 28 is dropped";
    // call only stores the number, even one without a screen; callMenu is what carries it out or
    // drops it. As callMenu does not run here, the second number is still stored.
    MenuSystem::call(menu::kMenuSave);
    MenuSystem::call(menu::kMenuUnused);
    EXPECT_EQ(MenuSystem::instance_.requestType_, menu::kMenuUnused) << "the last call wins";
    MenuSystem::shutdown(false);
}

// The object and the screens' statics outlive a quit of the host; a new start must not inherit a close request, a job
// change or remembered rows and slots.
TEST_F(MenuSystemTest, StartingTheGameAgainResetsWhatOutlivedTheLastRun) {
    MenuSystem& menus = MenuSystem::instance_;
    // The values set here differ from those expected after the reset, so a field that initialize
    // forgets shows up. saveFromMain_ is set to 0 because its starting value is 1.
    menus.flags_ = MenuSystem::kCloseRequest | MenuSystem::kJobChange | MenuSystem::SelectJob;
    menus.selectMember_ = 3;
    menus.lastSlot_ = 7;
    menus.saveFromMain_ = 0;
    menus.currentType_ = menu::kMenuConfig;
    MenuSystem::setDefaultCharaName("Orrin");
    menu::MenuMain::selectID_ = 60;
    menu::MenuConfig::selectID_ = 5;
    menu::g_slot = 4;
    menu::g_SelectSaveSlot = 9;

    MenuSystem::initialize();
    EXPECT_EQ(menus.flags_, MenuSystem::kInitialized);
    EXPECT_FALSE(MenuSystem::isJobChange());
    EXPECT_EQ(menus.selectMember_, 0);
    EXPECT_EQ(menus.lastSlot_, 0);
    EXPECT_EQ(menus.saveFromMain_, 1);
    EXPECT_EQ(menus.currentType_, menu::kMenuNone);
    EXPECT_STREQ(MenuSystem::getDefaultCharaName(), "");
    EXPECT_EQ(menu::MenuMain::selectID_, menu::MenuMain::kCommandJob);
    EXPECT_EQ(menu::MenuConfig::selectID_, 0);
    EXPECT_EQ(menu::g_slot, 0);
    EXPECT_EQ(menu::g_SelectSaveSlot, 0);
}

TEST_F(MenuSystemTest, DefaultNameIsCutBeforeACharacterThatDoesNotFit) {
    // The name is 128 bytes long. A cut after 127 would leave the first byte of the last character
    // alone, so the whole character goes and 126 letters remain.
    std::string name(126, 'a');
    name += "\xC3\xA9";  // a two-byte character across byte 127
    MenuSystem::setDefaultCharaName(name.c_str());
    EXPECT_EQ(std::string(MenuSystem::getDefaultCharaName()), std::string(126, 'a'));
}

// Both limits belong to the range: in 0 to 3, going up from 3 gives 0, and in 1 to 5, going down
// from 1 gives 5. A range of one value stays where it is.
TEST(MenuLoop, WrapsPastEitherEnd) {
    const struct {
        int value, low, high, inc, dec;
    } cases[] = {{0, 0, 3, 1, 3}, {3, 0, 3, 0, 2}, {2, 1, 5, 3, 1}, {1, 1, 5, 2, 5}, {4, 4, 4, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(util::incLoop(c.value, c.low, c.high), c.inc);
        EXPECT_EQ(util::decLoop(c.value, c.low, c.high), c.dec);
    }
}

}  // namespace
