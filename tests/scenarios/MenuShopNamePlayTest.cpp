// The town's pedlar and scribe, the map, the bestiary, the sound test, the help and the load list played through the
// exports: walked to and talked to in the town after New Game, and driven by touch and again by the pad alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "game/scenes/TitleState.h"
#include "game/services/Managers.h"
#include "game/services/MonsterBook.h"
#include "game/services/SoundPlayer.h"
#include "menu/MenuMap.h"
#include "menu/MenuMonsterBook.h"
#include "menu/MenuNameEntry.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuShop.h"
#include "menu/parts/ConfigListWindow.h"
#include "menu/parts/MapParts.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/graphics/TextureManager.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuConfigListControl.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"

namespace {

namespace fs = std::filesystem;
using namespace menu;

// Host pad bits beyond MenuRun's.
constexpr int kPadTabNext = 0x100, kPadGridPrevious = 0x400;

// The pedlar (event 60) and the scribe (61) of sample/TownShop.cpp, and the pedlar's stock.
constexpr int kPedlarEvent = 60, kScribeEvent = 61;
constexpr int kTonic = 1, kClearDrop = 3, kBoneKnife = 10;
constexpr int kTonicPrice = 40, kClearDropPrice = 120;
constexpr int kLeader = 0;
// The elder's map, and the wide world (48 x 32 cells) with the town's mark at (21, 16).
constexpr int kWayfarersMap = 259;
constexpr int kWorldWidth = 48, kWorldTownX = 21;

// Places on the 640 x 384 screen: the buy list's rows, the tabs, the quantity screen's buttons, every screen's back
// button; the name entry's text field and OK button; the save list's first entry and the confirmations' yes.
constexpr float kRowX = 300;
float RowY(int row) {
    return 88 + 40 * static_cast<float>(row);
}
constexpr float kUpX = 556, kUpY = 138, kDecideX = 558, kDecideY = 289;
constexpr float kSellTabX = 595, kBuyTabX = 499, kTabY = 18;
constexpr float kBackX = 596, kBackY = 364;
constexpr float kNameFieldX = 512, kNameFieldY = 66, kNameOkX = 470, kNameOkY = 180;
constexpr float kSlotX = 300, kYesX = 505, kYesY = 168;
constexpr float kAnywhereX = 320, kAnywhereY = 192;
// The title's icons (64 units square), the sound test's first row and its play and stop button, the help list's rows.
constexpr float kSoundTestIconX = 540, kHelpIconX = 610, kTitleIconY = 284;
constexpr float kSoundRowX = 360, kFirstSoundRowY = 90, kPlayStopX = 85, kPlayStopY = 202;
constexpr float kHelpRowX = 300;
float HelpRowY(int row) {
    return 90 + 44 * static_cast<float>(row);
}

// The save and load lists' first slot, moved by the list's scroll.
float FirstSlotY(MenuRun& m) {
    const MenuItem* list = m.Find(kItemSaveList);
    return 74 + 43 + (list != nullptr ? list->scroll.y : 0.0f);
}

class MenuShopNamePlay : public ::testing::Test {
protected:
    MenuShopNamePlay() {
        char pattern[] = "/tmp/vyn-shop-name-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~MenuShopNamePlay() override { fs::remove_all(folder_); }

    static FieldClass2& Field(MenuRun& m) { return m.game().field; }
    static const FieldCharaData& Me(MenuRun& m) { return *Field(m).GetChara(kPlayerSlot); }
    static bool Walking(MenuRun& m) {
        FieldClass2& field = Field(m);
        return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
               field.mode == ToCode(FieldMode::Main) && !field.IsMessageActive() && !m.menus().IsOpen();
    }
    static std::string Shown(MenuRun& m) { return Field(m).messages.window.shownText; }

    static void NewGame(MenuRun& m) {
        ASSERT_TRUE(m.AtTitle());
        m.TapAt(kAnywhereX, kAnywhereY);
        for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
        ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    }

    // Holds the key until the condition holds after an update, at most `updates` updates.
    static bool Walk(MenuRun& m, int key, const std::function<bool()>& done, int updates) {
        m.run().Hold(key);
        bool reached = false;
        for (int i = 0; i < updates && !reached; ++i) {
            m.Updates(1);
            reached = done();
        }
        m.run().Release(key);
        m.Updates(4);
        return reached;
    }

    // From the start on the plaza: up onto the road's upper row, then west until the pedlar's stall stops the party.
    static void WalkToThePedlar(MenuRun& m) {
        ASSERT_TRUE(Walk(
            m, MenuRun::kUp, [&] { return Me(m).posY <= 6 * 32 + 20; }, 90))
            << Me(m).posY;
        float last = -1;
        int still = 0;
        ASSERT_TRUE(Walk(
            m, MenuRun::kLeft,
            [&] {
                still = Me(m).posX == last ? still + 1 : 0;
                last = Me(m).posX;
                return still >= 6;
            },
            240));
        ASSERT_EQ(Me(m).cellX, 6) << "stopped by the pedlar, x " << Me(m).posX;
        ASSERT_EQ(Me(m).cellY, 6);
    }

    // Confirm, facing them, until the event's first message has typed out and been closed and `screen` is open.
    static void TalkUntil(MenuRun& m, eMenuType screen, const char* firstWords) {
        m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(m.Until([&] { return Field(m).IsMessageActive(); }, 60)) << "no one answers";
        ASSERT_TRUE(m.Until([&] { return Shown(m).find(firstWords) != std::string::npos; }, 300)) << Shown(m);
        ASSERT_TRUE(m.PressUntil(
            MenuRun::kConfirm, [&] { return m.screen() == screen; }, 30))
            << Shown(m);
        m.Updates(20);
    }

    // After the screen closes the event's script goes on with its last message; confirm closes it.
    static void ScriptGoesOnWith(MenuRun& m, const char* words) {
        ASSERT_TRUE(m.Until([&] { return Shown(m).find(words) != std::string::npos; }, 300))
            << "shown: " << Shown(m) << ", menu " << m.screen();
        ASSERT_TRUE(m.PressUntil(
            MenuRun::kConfirm, [&] { return Walking(m); }, 30));
    }

    static int InBag(MenuRun& m, int item) { return m.game().state.bag.counts[item]; }
    static JobsMenuListControl* List(MenuRun& m) {
        MenuWidget* widget = m.menus().IsOpen() ? m.menus().currentScreen_->widget() : nullptr;
        return widget != nullptr ? static_cast<JobsMenuListControl*>(widget->GetItem(MenuShop::kListID)) : nullptr;
    }
    // The centre of the running list's entry that shows the item's name.
    static bool EntryOf(MenuRun& m, int item, float& x, float& y) {
        JobsMenuListControl* list = List(m);
        const char* name = m.game().GetItemData(item)->name;
        if (list == nullptr || name == nullptr) return false;
        for (int i = 0; i < list->itemCount; ++i) {
            if (list->items[i].message == nullptr || std::strcmp(list->items[i].message, name) != 0) continue;
            const fVector2 at = list->owner->CalcTouchPos(list, i);
            x = list->position.x + at.x;
            y = list->position.y + at.y;
            return true;
        }
        return false;
    }
    // A tap selects a row, a second tap confirms it.
    static void Choose(MenuRun& m, float x, float y) {
        m.TapAt(x, y);
        if (m.screen() == kMenuShop) m.TapAt(x, y);
    }
    // One piece of the item sells for half its price, at least 1; 5 for a piece flagged so, nothing for another.
    static int SellPrice(MenuRun& m, int item) {
        const ITEM_DATA* record = m.game().GetItemData(item);
        if ((record->flags & static_cast<int>(ItemFlag::SellsForNothing)) != 0) return 0;
        if ((record->flags & static_cast<int>(ItemFlag::SellsForFive)) != 0) return 5;
        return std::max(1, std::max(1, record->price) / 2);
    }

    std::string folder_;
};

// The pedlar's shop opened by his event: two tonics bought and one sold by touch, then a clear drop bought and a
// piece sold by the pad alone; each time, closing the shop lets his script go on to its farewell.
TEST_F(MenuShopNamePlay, ThePedlarSellsAndBuysByTouchAndByPadAndHisScriptGoesOn) {
    MenuRun m(folder_);
    NewGame(m);
    m.game().state.money = 1000;
    const int tonics = InBag(m, kTonic);
    WalkToThePedlar(m);
    ASSERT_NE(Field(m).GetCharaOfEventID(kPedlarEvent), nullptr);

    // By touch.
    TalkUntil(m, kMenuShop, "Tonics, caps");
    EXPECT_EQ(m.game().state.shop.count, 6);
    EXPECT_EQ(MenuShop::type_, MenuShop::kModeBuy);
    m.Screenshot("town-shop-buy");
    // Looking at a knife: the party reacts to it, and nobody's record changes.
    const MEMBER_STATUS before = *m.game().GetPartyMemberData(0);
    m.TapAt(kRowX, RowY(3));
    EXPECT_EQ(MenuShop::itemID_, kBoneKnife);
    m.Updates(10);
    m.Screenshot("town-shop-buy-knife");
    EXPECT_EQ(std::memcmp(&before, m.game().GetPartyMemberData(0), sizeof before), 0);
    Choose(m, kRowX, RowY(0));
    ASSERT_EQ(m.screen(), kMenuShopNumSelect);
    EXPECT_EQ(MenuShop::itemID_, kTonic);
    m.TapAt(kUpX, kUpY);
    m.Screenshot("town-shop-quantity");
    m.TapAt(kDecideX, kDecideY);
    ASSERT_EQ(m.screen(), kMenuShop);
    EXPECT_EQ(InBag(m, kTonic), tonics + 2);
    EXPECT_EQ(m.game().GetMoney(), 1000 - 2 * kTonicPrice);

    m.TapAt(kSellTabX, kTabY);
    ASSERT_EQ(MenuShop::type_, MenuShop::kModeSell);
    float x = 0, y = 0;
    ASSERT_TRUE(EntryOf(m, kTonic, x, y)) << "the bag list shows the tonics";
    m.Screenshot("town-shop-sell");
    Choose(m, x, y);
    ASSERT_EQ(m.screen(), kMenuShopNumSelect);
    m.TapAt(kDecideX, kDecideY);
    ASSERT_EQ(m.screen(), kMenuShop);
    EXPECT_EQ(InBag(m, kTonic), tonics + 1);
    const int afterTouch = 1000 - 2 * kTonicPrice + kTonicPrice / 2;
    EXPECT_EQ(m.game().GetMoney(), afterTouch);
    m.TapAt(kBackX, kBackY);
    ScriptGoesOnWith(m, "Safe roads");

    // By the pad: the cursor starts on the list's first row; down, confirm, up, confirm buys two clear drops; the
    // next-tab key turns to the bag, confirm and confirm sell one piece of its first row; cancel leaves.
    const int drops = InBag(m, kClearDrop);
    TalkUntil(m, kMenuShop, "Tonics, caps");
    m.Key(MenuRun::kDown);
    m.Key(MenuRun::kConfirm);
    ASSERT_EQ(m.screen(), kMenuShopNumSelect) << "row " << MenuShop::touchID_;
    EXPECT_EQ(MenuShop::itemID_, kClearDrop);
    m.Key(MenuRun::kUp);
    m.Key(MenuRun::kConfirm);
    ASSERT_EQ(m.screen(), kMenuShop);
    EXPECT_EQ(InBag(m, kClearDrop), drops + 2);
    EXPECT_EQ(m.game().GetMoney(), afterTouch - 2 * kClearDropPrice);

    m.Key(kPadTabNext);
    ASSERT_EQ(MenuShop::type_, MenuShop::kModeSell);
    m.Key(MenuRun::kConfirm);
    ASSERT_EQ(m.screen(), kMenuShopNumSelect) << "row " << MenuShop::touchID_;
    const int sold = MenuShop::itemID_;
    const int held = InBag(m, sold), money = m.game().GetMoney();
    m.Key(MenuRun::kConfirm);
    ASSERT_EQ(m.screen(), kMenuShop);
    EXPECT_EQ(InBag(m, sold), held - 1);
    EXPECT_EQ(m.game().GetMoney(), money + SellPrice(m, sold));
    m.Key(MenuRun::kCancel);
    ScriptGoesOnWith(m, "Safe roads");
}

// The scribe's name entry: a name typed into the host's editor by touch, then another by the pad alone; the last
// survives a save from the main menu and a new run of the game on the same folder, whose load list shows the slot.
TEST_F(MenuShopNamePlay, TheScribeTakesANameThatSurvivesASaveAndARestart) {
    {
        MenuRun m(folder_);
        NewGame(m);
        WalkToThePedlar(m);
        ASSERT_NE(Field(m).GetCharaOfEventID(kScribeEvent), nullptr);
        m.Key(MenuRun::kUp);  // turn to the scribe
        ASSERT_EQ(Me(m).cellY, 6);

        // By touch: the text field opens the host's editor with the offered name.
        TalkUntil(m, kMenuNameEntry, "town's ledger");
        m.TapAt(kNameFieldX, kNameFieldY);
        ASSERT_TRUE(m.run().Host().Entry().open) << "the editor opens";
        EXPECT_EQ(m.run().Host().Entry().text, "Teo");
        m.run().Host().TypeText("Wren");
        m.run().Host().FinishTextEntry();
        m.Updates(4);
        m.Screenshot("town-name-entry");
        m.TapAt(kNameOkX, kNameOkY);
        ScriptGoesOnWith(m, "ledger will remember");
        EXPECT_STREQ(m.game().GetMember(kLeader)->name, "Wren");

        // By the pad: the cursor starts on OK; up twice to the text field, confirm opens the editor; down twice and
        // confirm take the name.
        TalkUntil(m, kMenuNameEntry, "town's ledger");
        m.Key(MenuRun::kUp);
        m.Key(MenuRun::kUp);
        m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(m.run().Host().Entry().open) << "the editor opens from the pad";
        m.run().Host().TypeText("Isaura");
        m.run().Host().FinishTextEntry();
        m.Updates(4);
        m.Key(MenuRun::kDown);
        m.Key(MenuRun::kDown);
        m.Key(MenuRun::kConfirm);
        ScriptGoesOnWith(m, "ledger will remember");
        EXPECT_STREQ(m.game().GetMember(kLeader)->name, "Isaura");

        // Saved in the first slot from the main menu.
        m.run().Host().PressBack();
        ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuMain; }, 60));
        m.Updates(10);
        m.TapAt(572, 240);
        ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuSave; }, 60));
        m.Updates(10);
        // An empty slot is written at once, without asking.
        m.TapAt(kSlotX, FirstSlotY(m));
        if (m.screen() == kMenuSave && !m.DialogOpen()) m.TapAt(kSlotX, FirstSlotY(m));
        ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
        EXPECT_EQ(m.DialogText(), m.Message(kMessageSaved));
        ASSERT_TRUE(m.game().slotTable.slots[0].exists);
    }

    MenuRun m(folder_);
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(kAnywhereX, kAnywhereY);
    for (int i = 0; i < 4 && m.screen() != kMenuLoad; ++i) m.TapAt(320, 264);  // Load, above New Game
    ASSERT_EQ(m.screen(), kMenuLoad);
    m.Updates(30);
    m.Screenshot("town-load-list");
    EXPECT_TRUE(m.game().slotTable.slots[0].exists);
    EXPECT_FALSE(m.game().slotTable.slots[1].exists);
    m.TapAt(kSlotX, FirstSlotY(m));
    if (m.screen() == kMenuLoad) m.TapAt(kSlotX, FirstSlotY(m));
    ASSERT_EQ(m.screen(), kMenuLoadConfirm);
    m.TapAt(kYesX, kYesY);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    for (int i = 0; i < 8 && m.DialogOpen(); ++i) m.TapAt(kAnywhereX, kAnywhereY);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    EXPECT_STREQ(m.game().GetMember(kLeader)->name, "Isaura");
}

// Out in the world with the elder's map: a battle on the meadows won with the pad, then the map screen opened from
// the field's world-map button, pinched, dragged and centred on the town by touch and zoomed by the pad, and the
// bestiary, opened from the options, listing the kinds of that battle and showing the first on its background.
TEST_F(MenuShopNamePlay, AfterAWonBattleTheMapPansAndZoomsAndTheBestiaryShowsTheMonster) {
    MenuRun m(folder_);
    NewGame(m);
    FieldClass2& field = Field(m);
    // West along the road to the elder, who gives the party her map.
    ASSERT_TRUE(Walk(
        m, MenuRun::kLeft, [&] { return Me(m).posX <= 8 * 32 + 20; }, 90));
    ASSERT_TRUE(m.PressUntil(
        MenuRun::kConfirm, [&] { return m.game().GetItemHaveCount(kWayfarersMap) == 1 && Walking(m); }, 60));
    // The gate's own line: out onto the meadows beside the town's mark.
    field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
    ASSERT_TRUE(m.Until([&] { return field.currentMapId == 2 && Walking(m); }, 900));
    for (int monster = 1; monster < 16; ++monster) m.game().systemSave.SetKillCount(monster, 0);

    // Back and forth until a battle starts; every command menu is answered with Attack on the first enemy.
    bool started = false;
    for (int leg = 0; leg < 40 && !started; ++leg) {
        started = Walk(
            m, leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft,
            [&] { return m.mode() == static_cast<int>(MainMode::Battle) || field.mode != ToCode(FieldMode::Main); },
            60);
    }
    ASSERT_TRUE(started);
    BattleClass& battle = m.game().battle;
    const auto inBattle = [&] { return m.mode() == static_cast<int>(MainMode::Battle); };
    ASSERT_TRUE(m.Until([&] { return inBattle() && battle.flow.sceneState == btl::SceneState::Main; }, 900));
    bool won = false;
    for (int n = 0; n < 6000 && inBattle(); n += 4) {
        won = won || battle.flow.resultFlags.Has(btl::ResultFlag::Victory);
        if (battle.commandMenu.menuOpen != 0 && battle.commandMenu.menuActor != nullptr) {
            m.Key(MenuRun::kConfirm);
            m.Key(MenuRun::kConfirm);
        } else if (won) {
            m.Key(MenuRun::kConfirm);
        } else {
            m.Updates(4);
        }
    }
    ASSERT_TRUE(won);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    // The kinds of monster that fell, each counted in the system record.
    ASSERT_GE(battle.rewards.defeatedCount, 1);
    std::set<int> defeated;
    for (int i = 0; i < battle.rewards.defeatedCount; ++i) defeated.insert(battle.rewards.defeatedIds[i]);
    for (const int monster : defeated) EXPECT_GE(m.game().systemSave.KillCount(monster), 1) << monster;

    // The map by touch: the world-map button shows once the map's name has gone.
    m.Key(MenuRun::kUp);
    ASSERT_TRUE(m.Until(
        [&] {
            const JobsMenuButton* button = field.controls.buttons[kButtonWorldMap];
            return button != nullptr && button->isVisible;
        },
        450));
    m.TapAt(60, 60);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuMap; }, 60));
    m.Updates(4);
    auto* map = static_cast<MenuMap*>(m.menus().currentScreen_);
    parts::map::WorldMapImage* image = map->image();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(GetTexture(parts::map::kWorldMapTextureSlot)->HasName());
    // Two fingers 100 apart moved to 160: zoom 1.6.
    m.run().Touch(0, 0, 100, 200);
    m.Updates(2);
    m.run().Touch(0, 1, 200, 200);
    m.Updates(2);
    for (int i = 1; i <= 6; ++i) {
        m.run().Touch(1, 1, 200 + 10.0f * static_cast<float>(i), 200);
        m.Updates(1);
    }
    m.run().Touch(2, 1, 260, 200);
    m.run().Touch(2, 0, 100, 200);
    m.Updates(3);
    EXPECT_NEAR(image->getZoom().x, 1.6f, 1e-4);
    // One finger drags the zoomed image 30 right and 20 down, as far as it still covers its rectangle.
    const fVector2 pinched = image->getPosition();
    m.run().Touch(0, 0, 150, 250);
    m.Updates(2);
    for (int i = 1; i <= 5; ++i) {
        m.run().Touch(1, 0, 150 + 6.0f * static_cast<float>(i), 250 + 4.0f * static_cast<float>(i));
        m.Updates(1);
    }
    m.run().Touch(2, 0, 180, 270);
    m.Updates(3);
    EXPECT_NEAR(image->getPosition().x, std::min(0.0f, pinched.x + 30), 1e-3);
    EXPECT_NEAR(image->getPosition().y, std::min(72.0f, pinched.y + 20), 1e-3);
    // The town is the first tab's one place: the information bar names it; a tap on its row centres on it.
    const JobsMenuListControl* places = map->areaList()->list();
    ASSERT_GE(places->itemCount, 1);
    ASSERT_NE(places->items[0].message, nullptr);
    EXPECT_STREQ(places->items[0].message, "Emberford");
    m.TapAt(480, 86);
    m.TapAt(480, 86);
    const parts::map::MapChipData* town = nullptr;
    for (int i = 0; i < map->placeCount(); ++i) {
        if (map->places()[i].valid != 0 && map->places()[i].pointType == MenuMap::kPointTypeFirst)
            town = &map->places()[i];
    }
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->cellX, kWorldTownX);
    EXPECT_EQ(image->getPointNameIndex(), town->nameID) << "the cursor stands on the town's point";
    const float cw = 320 * image->getZoom().x / kWorldWidth;
    EXPECT_NEAR(image->getPosition().x, 160 - kWorldTownX * cw, 1e-3);
    m.Screenshot("world-map");
    m.TapAt(kBackX, kBackY);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 60));
    EXPECT_FALSE(GetTexture(parts::map::kWorldMapTextureSlot)->HasName());

    // The map by the pad: the grid key opens it, the next-tab key zooms in by 0.2, the back key closes it.
    m.Key(kPadGridPrevious);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuMap; }, 60));
    m.Updates(4);
    image = static_cast<MenuMap*>(m.menus().currentScreen_)->image();
    m.Key(kPadTabNext);
    m.Key(kPadTabNext);
    EXPECT_NEAR(image->getZoom().x, 1.4f, 1e-4);
    m.run().Host().PressBack();
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 60));

    // The bestiary from the options: the pad down to its row and confirm; the list's first entry is the monster.
    m.run().Host().PressBack();
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuMain; }, 60));
    m.Updates(10);
    m.TapAt(572, 188);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuConfig; }, 60));
    auto* options = static_cast<JobsMenuConfigListControl*>(m.Find(kItemConfigList));
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(m.PressUntil(
        MenuRun::kDown, [&] { return options->selectRow == parts::config::kRowBestiary; }, 14));
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuBestiary; }, 60));
    m.Updates(10);
    MonsterBook& book = *MonsterBook::getInstance();
    ASSERT_GE(book.listCount, 1);
    ASSERT_EQ(book.listCount, static_cast<int>(defeated.size())) << "one entry for each kind that fell";
    const int first = book.getData(book.list[0])->id;
    EXPECT_EQ(defeated.count(first), 1u) << first;
    m.Screenshot("bestiary-list-after-battle");
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuMonsterPicture; }, 60));
    m.Updates(20);
    EXPECT_EQ(MenuMonsterBookBase::selectMonsterID_, first);
    EXPECT_TRUE(m.game().systemSave.Viewed(first));
    EXPECT_NE(battle.background.bgEffect, nullptr) << "its battle background";
    EXPECT_TRUE(GetTexture(MenuMonsterPicture::kPictureTextureSlot)->HasName()) << "its picture";
    m.Screenshot("bestiary-picture-after-battle");
    m.TapAt(kBackX, kBackY);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuBestiary; }, 60));
    EXPECT_EQ(battle.background.bgEffect, nullptr);
}

// The title of a game that has a cleared save: the sound test plays a tune (heard in the mixed sound) and stops it
// by touch and by the pad; the help's longest topic opens by touch and its page scrolls under the finger, and the pad
// opens it again.
TEST_F(MenuShopNamePlay, TheTitlesSoundTestPlaysAndItsHelpPagesScroll) {
    {
        MenuRun m(folder_);
        NewGame(m);
        m.game().state.fieldFlagWord |= static_cast<uint16_t>(FieldFlagWord::GameCleared);  // as an ending leaves it
        ASSERT_EQ(m.game().SaveGameData(0), 1);
    }
    MenuRun m(folder_);
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(kAnywhereX, kAnywhereY);
    m.Updates(30);

    // The sound test: a tap on the first row plays its tune, a tap on the stop button stops it; the back button
    // brings the title's music back.
    const SoundPlayerData& tune = *SoundPlayer::getInstance()->getData(0);
    ASSERT_GE(tune.bgmID, 1);
    m.TapAt(kSoundTestIconX, kTitleIconY);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuSoundTest; }, 60)) << "the title shows the sound test";
    m.Updates(20);
    EXPECT_EQ(m.game().sound.nowBGM, 0) << "the title's music stops";
    m.TapAt(kSoundRowX, kFirstSoundRowY);
    ASSERT_TRUE(m.Until([&] { return m.game().sound.nowBGM == tune.bgmID; }, 60));
    m.Updates(30);
    EXPECT_GT(m.MusicLevel(), 100.0) << "the tune is heard";
    m.Screenshot("title-sound-test");
    m.TapAt(kPlayStopX, kPlayStopY);
    ASSERT_TRUE(m.Until([&] { return m.game().sound.nowBGM == 0; }, 60));
    m.Updates(30);
    m.MusicLevel();  // what the host had queued before the stop
    EXPECT_LT(m.MusicLevel(), 10.0) << "and stops";
    // By the pad: confirm on the list's row plays it, confirm again stops it, cancel leaves.
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return m.game().sound.nowBGM == tune.bgmID; }, 60)) << "the pad plays it";
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return m.game().sound.nowBGM == 0; }, 60)) << "the pad stops it";
    m.Key(MenuRun::kCancel);
    ASSERT_TRUE(m.Until([&] { return !m.menus().IsOpen(); }, 60));
    EXPECT_TRUE(m.Until([&] { return m.game().sound.nowBGM == kTitleMusic; }, 60));

    // The help: the longest topic's page scrolls up under a slow drag, and back leads to the list, then out.
    constexpr int kLongTopic = 5;
    m.TapAt(kHelpIconX, kTitleIconY);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuHelp; }, 60));
    m.Updates(10);
    m.TapAt(kHelpRowX, HelpRowY(kLongTopic));
    if (m.screen() == kMenuHelp) m.TapAt(kHelpRowX, HelpRowY(kLongTopic));
    ASSERT_EQ(m.screen(), kMenuHelpPage);
    EXPECT_EQ(m.game().state.helpTopic, kLongTopic);
    const MenuItem* page = m.Find(kItemScrollWindow);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scroll.y, 0.0f);
    m.run().Drag(300, 300, 300, 140, 40);
    m.Updates(30);
    EXPECT_LT(page->scroll.y, -100.0f) << "the page follows the finger up";
    const auto* bar = static_cast<const JobsMenuScrollBar*>(m.Find(kItemScrollBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->range, 0) << "the text is taller than its window";
    EXPECT_EQ(bar->value, static_cast<int>(-page->scroll.y)) << "the bar follows the text";
    m.Screenshot("title-help-page");
    m.TapAt(kBackX, kBackY);
    ASSERT_EQ(m.screen(), kMenuHelp);
    // By the pad: the list keeps the topic that was read; confirm opens it again, cancel and cancel leave.
    m.Key(MenuRun::kConfirm);
    ASSERT_EQ(m.screen(), kMenuHelpPage);
    EXPECT_EQ(m.game().state.helpTopic, kLongTopic);
    m.Key(MenuRun::kCancel);
    ASSERT_EQ(m.screen(), kMenuHelp);
    m.Key(MenuRun::kCancel);
    EXPECT_TRUE(m.Until([&] { return !m.menus().IsOpen(); }, 60));
}

}  // namespace
