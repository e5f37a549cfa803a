// The battle's command menu played through the exports, once by touch and once by the pad's keys alone: a herald's
// long message paged through, a spell on one foe and one on all, a weapon swapped from the item list's equipment row,
// an item used, two items brewed into a spell, a foe swayed and then ordered to use its own skill.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "battle/BattleClass.h"
#include "battle/display/EffectLayer.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "qelFramework/graphics/TextureManager.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using btl::MenuState;
using vyn::test::GameFixture;

// The sample's battle menu (sample/BattleMenu.cpp).
constexpr int kItemCommand = 2, kBlackMagicCommand = 4, kBrewCommand = 60, kSwayCommand = 61;
constexpr int kGrantingAbilities[] = {60, 61, 62, 63};
constexpr int kCinder = 6, kBlaze = 7, kInferno = 8, kFrost = 9;
constexpr int kTonic = 8, kAsh = 6, kSpareBlade = 12;
constexpr int kBladePicture = 1;  // every weapon's picture in a spell
constexpr int kYardGroup = 4, kYardFormation = 7, kAmbushGroup = 5;
constexpr int kAttackCommand = 1;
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

// What the effect layer borrows: controls of the shared pools, loaded texture slots and the references held on them.
struct Held {
    int effects, animations, objects, particles, textures, references;
    std::string slots;  // the loaded slots and their references, for the message
    bool operator==(const Held& o) const {
        return effects == o.effects && animations == o.animations && objects == o.objects && particles == o.particles &&
               textures == o.textures && references == o.references;
    }
};

template <typename Pool>
int Active(const Pool& pool) {
    int n = 0;
    for (auto* c = pool.head; c != nullptr; c = c->next) ++n;
    return n;
}

Held HeldNow(GameClass& game) {
    Held h{};
    h.effects = Active(game.efcPool);
    h.animations = Active(game.anmPool);
    h.objects = Active(game.objPool);
    h.particles = Active(game.particlePool);
    for (int slot = 0; slot < 512; ++slot) {
        const QelTexture* t = GetTexture(slot);
        if (t == nullptr) continue;
        if (t->HasName()) ++h.textures;
        h.references += t->referenceCount;
        if (t->HasName() || t->referenceCount != 0)
            h.slots += " " + std::to_string(slot) + "/" + std::to_string(t->referenceCount);
    }
    return h;
}

// An image slot of the effect layer holds a loaded picture under the key (looked at, not taken: the manager's own
// look-up would hold a reference).
bool Loaded(int key) {
    for (int slot = 0; slot < 512; ++slot) {
        const QelTexture* t = GetTexture(slot);
        if (t != nullptr && t->referenceID == key && t->referenceCount > 0 && t->HasName()) return true;
    }
    return false;
}

bool NestedPlaying() {
    const auto& pool = GameFixture::Game()->efcPool;
    for (int i = 0; i < pool.count; ++i)
        if (pool.items[i].isUse && pool.items[i].nested) return true;
    return false;
}

std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << "effects " << h.effects << ", animations " << h.animations << ", objects " << h.objects
               << ", particles " << h.particles << ", textures " << h.textures << ", references " << h.references
               << " (slots" << h.slots << ")";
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

    // The back button of a list, or the cancel key; the list shown again takes the next key at once.
    void Back() {
        if (ByTouch()) {
            m().TapAt(btl::kMenuBackX + btl::kMenuBackW / 2, btl::kMenuBackY + btl::kMenuBackH / 2);
        } else {
            m().Key(MenuRun::kCancel);
        }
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
            JobsMenuListControl* list = menu().menuLists[btl::kMenuTargetLevel + menu().menuActor->selCount];
            m().TapAt(x, y);
            if (chosen()) return w.selectTarget == &actor;
            // The first tap only moved the cursor, onto the tapped actor.
            if (list->selectIndex < 0 || list->selectIndex >= w.entryCount || w.entries[list->selectIndex] != entry)
                return false;
            m().TapAt(x, y);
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

    // The herald's six lines take two pages.
    void HearTheHerald() {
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
    }

    // The yard's two enemies: the golem and the wolf.
    void Foes(int& golem, int& wolf) {
        golem = wolf = -1;
        for (int slot = btl::kFirstEnemySlot; slot < btl::kActorCount; ++slot) {
            if (b().act[slot].inUse == 0) continue;
            (b().act[slot].enemyId == kSwayable ? wolf : golem) = slot;
        }
    }

    // One page of the bottom message turned: a tap on the message, or the confirm key.
    void TurnPage() {
        if (ByTouch()) {
            m().TapAt(320, 330);
        } else {
            m().Key(MenuRun::kConfirm);
        }
    }

    std::string folder_;
    std::unique_ptr<MenuRun> m_;
};

TEST_P(BattleMenuPlay, TheYardIsFoughtThroughTheCommandMenu) {
    ASSERT_TRUE(OutOnTheMeadows());
    Prepare();
    ASSERT_TRUE(WalkIntoBattle(kYardGroup));
    ASSERT_EQ(b().encounter.formation, kYardFormation);
    ASSERT_NO_FATAL_FAILURE(HearTheHerald());

    BTLACT& lead = b().act[0];
    int golem = -1, wolf = -1;
    Foes(golem, wolf);
    ASSERT_GE(golem, 0);
    ASSERT_GE(wolf, 0);

    // Cinder on the golem alone.
    const int golemHp = b().act[golem].hp, wolfHp = b().act[wolf].hp;
    ASSERT_TRUE(Command(kBlackMagicCommand));
    ASSERT_EQ(menu().menuState, MenuState::Skills);
    m().Screenshot(Shot("magic-list").c_str());
    // The line over the spell's description: the member's MP, then the spell's cost under its own label.
    EXPECT_STRNE(m().game().GetSystemMessage(btl::BattleSystemMessage::MpCost),
                 m().game().GetSystemMessage(btl::BattleSystemMessage::MpLabel));
    ASSERT_TRUE(Entry(kCinder, [&] { return b().targetWindow.targetSelecting != 0; }));
    m().Screenshot(Shot("target").c_str());
    ASSERT_TRUE(Target(golem));
    EXPECT_EQ(lead.selId[0], kCinder);
    // The caster stands in its casting pose, in sight, while the spell starts.
    EXPECT_TRUE(m().Until([&] { return lead.objCtrl->anime.animationID == btl::ActorAnim::Cast; }, 600));
    EXPECT_TRUE(lead.objCtrl->anime.visible);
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
    // The cursor starts on the tonic, behind the two-cell equipment row, and the panel below names it.
    int lettering = 0;
    for (int y = 304; y < 320; ++y)
        for (int x = 28; x < 300; ++x) {
            const uint32_t c = m().run().PixelAt(x, y);
            lettering += (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 200 && (c & 0xFF) > 200;
        }
    EXPECT_GT(lettering, 20) << "no name in the description panel";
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

// Two rodents from behind: the scene is mirrored, and a tap on the drawn rodent that the cursor is not on moves the
// cursor to it; a second tap attacks it.
class BattleMenuBackAttack : public BattleMenuPlay {};

TEST_P(BattleMenuBackAttack, ATapPicksTheDrawnEnemy) {
    ASSERT_TRUE(OutOnTheMeadows());
    ASSERT_TRUE(WalkIntoBattle(kAmbushGroup));
    ASSERT_TRUE(b().flow.battleFlags.Has(btl::BattleFlag::BackAttack));
    ASSERT_TRUE(Command(kAttackCommand));
    btl::TargetWindowState& w = b().targetWindow;
    ASSERT_TRUE(m().Until([&] { return w.targetSelecting != 0; }, 30));
    ASSERT_EQ(w.entryCount, 2);
    JobsMenuListControl* list = menu().menuLists[btl::kMenuTargetLevel];
    const int other = w.entries[list->selectIndex == 0 ? 1 : 0];
    m().Screenshot(Shot("back-attack-target").c_str());
    const int hp = b().act[other].hp;
    ASSERT_TRUE(Target(other));
    EXPECT_EQ(menu().menuActor, nullptr);
    EXPECT_EQ(b().act[0].selTarget[0], &b().act[other]);
    EXPECT_TRUE(HpMoves(other, hp, -1));
}

INSTANTIATE_TEST_SUITE_P(, BattleMenuBackAttack, ::testing::Values(Input::Touch),
                         [](const auto& param) { return param.param == Input::Touch ? "ByTouch" : "ByKeys"; });

// The spell of three layers (a nested glow, the caster's weapon and an image) cast a hundred times on a golem made
// to last, by keys, as fast as the options and a nimble caster allow: every control and image slot it borrowed is
// given back.
class BattleMenuCasts : public BattleMenuPlay {};

TEST_P(BattleMenuCasts, AHundredCindersGiveBackEveryControlAndImage) {
    ASSERT_TRUE(OutOnTheMeadows());
    Prepare();
    // The quickest battle and messages the options offer.
    m().game().state.options.battleSpeed = 0;
    m().game().state.options.battleMessageSpeed = 0;
    ASSERT_TRUE(WalkIntoBattle(kYardGroup));
    ASSERT_NO_FATAL_FAILURE(HearTheHerald());
    int golem = -1, wolf = -1;
    Foes(golem, wolf);
    ASSERT_GE(golem, 0);
    // The starting state of this long fight: a golem that outlasts the casts and strikes no harder than a feather,
    // the wolf out of the way, and a caster with magic to spare.
    BTLACT& target = b().act[golem];
    target.hp = target.maxHp = target.baseMaxHp = 900000;
    target.attack = 0;
    b().act[wolf].agility = 0;
    BTLACT& lead = b().act[0];
    lead.mp = lead.maxMp = 9999;
    lead.agility = 255;
    // A first swing puts the blade in the caster's hand, for the spark's weapon layer.
    ASSERT_TRUE(Command(kAttackCommand));
    ASSERT_TRUE(Target(golem));
    ASSERT_TRUE(m().Until([&] { return b().act[0].weaponItem > 0; }, 600));
    ASSERT_TRUE(WaitForMenu());
    const Held before = HeldNow(m().game());

    constexpr int kCasts = 100;  // each cast is a full turn: more would outlast a test's time limit
    bool shot = false;
    for (int cast = 0; cast < kCasts; ++cast) {
        const int hp = target.hp;
        ASSERT_TRUE(Command(kBlackMagicCommand)) << "cast " << cast;
        ASSERT_TRUE(Entry(kCinder, [&] { return b().targetWindow.targetSelecting != 0; })) << "cast " << cast;
        ASSERT_TRUE(Target(golem)) << "cast " << cast;
        if (!shot) {
            // The spark's layers while they play, then the damage number over the golem. (Other effects, such
            // as the number popups, come and go meanwhile, so the wait is for the spark's own image.)
            ASSERT_TRUE(m().Until([&] { return Loaded(btl::EffectImageKey(4, 0, 0)); }, 600)) << "the spark's image";
            m().Updates(8);
            EXPECT_TRUE(Loaded(btl::WeaponImageKey(kBladePicture, 0))) << "the caster's blade";
            EXPECT_TRUE(NestedPlaying()) << "the glow inside the spark";
            m().Screenshot(Shot("spark").c_str());
        }
        ASSERT_TRUE(HpMoves(golem, hp, -1)) << "cast " << cast;
        if (!shot) {
            m().Updates(6);
            m().Screenshot(Shot("spark-damage").c_str());
            shot = true;
        }
    }
    ASSERT_TRUE(WaitForMenu());
    ASSERT_TRUE(m().Until([&] { return Active(m().game().efcPool) == before.effects; }, 300));
    EXPECT_EQ(HeldNow(m().game()), before);
}

INSTANTIATE_TEST_SUITE_P(, BattleMenuCasts, ::testing::Values(Input::Keys),
                         [](const auto& param) { return param.param == Input::Touch ? "ByTouch" : "ByKeys"; });

}  // namespace
