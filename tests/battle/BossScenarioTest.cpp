/*
 * Plays a boss fight from script to victory and checks both the battle's fields and the pixels it
 * draws. SetUp writes the pictures, makes the pools and calls MakeBattle, which seats one party
 * member, a living minion and a fallen boss and loads the scripts. The test starts a script or a
 * hit, and RunWhileBusy calls Update until Busy finds nothing pending. Draw renders the objects
 * and particles, and Lit counts the pixels that differ from the black ground.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/BattleClass.h"
#include "content/BattleScript.h"
#include "content/ImageWriter.h"
#include "game/GameClass.h"
#include "host/HostEnv.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/game/services/Drawing2DFixture.h"
#include "tests/support/Pools.h"

using namespace btl;

namespace {

namespace fs = std::filesystem;

// The ids index monsters_, while an image number picks a file that SetUp writes: image 2 is
// mon2_0.dat.
constexpr int kMinionId = 1, kBossId = 2;
constexpr int kMinionImage = 1, kBossImage = 2, kBossSecondImage = 3;
constexpr int kMinionSlot = 5, kBossSlot = 4;

// A still monster picture: a frame of one colour round a checked body of two others.
content::Bytes Picture(int size, uint32_t frame, uint32_t a, uint32_t b) {
    content::PalettedImage image;
    image.width = image.height = size;
    image.palette[1] = frame;
    image.palette[2] = a;
    image.palette[3] = b;
    image.indices.assign(static_cast<size_t>(size) * size, 1);
    // The frame stays 3 pixels wide, and 6-pixel squares alternate inside it: (3, 3) gives 0 + 0,
    // even, entry 2, and (6, 3) gives 1 + 0, odd, entry 3. None of the colours is black, so Lit
    // can count the whole picture.
    for (int y = 3; y < size - 3; ++y)
        for (int x = 3; x < size - 3; ++x) image.At(x, y) = static_cast<uint8_t>((x / 6 + y / 6) % 2 == 0 ? 2 : 3);
    return content::WriteIcp(image);
}

using vyn::test::DropPool;
using vyn::test::MakePool;

// A boss fight on a real 640 x 384 surface: monster pictures and "bsc.dat" in a working folder, the party's one
// member, a minion of the first group and the boss waiting fallen in the second.
class BossScenarioTest : public vyn::test::DrawingFixture {
protected:
    BossScenarioTest() : DrawingFixture(640, 384, 640, 384), battle(game.battle) {}

    void SetUp() override {
        // The memory lists come up before the drawing fixture and the pools, and TearDown takes
        // them down after both.
        initMemoryList();
        startMemoryCtrlUse();
        DrawingFixture::SetUp();
        g_JNIEnv = host.Env();
        g_JNIActivity = host.ActivityClass();
        std::string pattern = (fs::temp_directory_path() / "vyn-boss-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        std::snprintf(g_WorkingDirectory, kPathSize, "%s", folder_.c_str());
        Write("mon1_0.dat", Picture(32, 0x603020FF, 0xA06030FF, 0x804020FF));
        Write("mon2_0.dat", Picture(48, 0x202060FF, 0x4060C0FF, 0x3040A0FF));
        Write("mon3_0.dat", Picture(48, 0xF0F0F0FF, 0xE0C040FF, 0xC08020FF));
        MakePool(game.anmPool, 8);
        MakePool(game.objPool, 16);
        MakePool(game.efcPool, 8);
        MakePool(game.particlePool, 1024);
        monsters_[kBossId].flags = EnemyFlag::Boss;
        // The master data refers to the fixture's own array, so TearDown resets it before that
        // array goes away.
        game.master.monsters = monsters_;
        game.master.monsterCount = 4;
        AsHost([&] { MakeBattle(); });
    }

    void TearDown() override {
        AsHost([&] {
            for (BTLACT& a : battle.act)
                for (QelAnmCtrl& control : a.anmCtrl) control.Release();
            battle.FreeBattleScript();
            for (int i = 0; i < game.objPool.count; ++i)
                if (game.objPool.items[i].isUse) game.objPool.items[i].Finalize();
        });
        game.battleScripts.Init();
        game.efcPool.Initialize();
        DropPool(game.anmPool);
        DropPool(game.objPool);
        DropPool(game.efcPool);
        DropPool(game.particlePool);
        game.master = {};
        EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
        g_JNIEnv = nullptr;
        g_JNIActivity = nullptr;
        g_WorkingDirectory[0] = '\0';
        if (!folder_.empty()) fs::remove_all(folder_);
        DrawingFixture::TearDown();
        releaseMemoryListALL();
        endMemoryCtrlUse();
    }

    void Write(const char* name, const content::Bytes& bytes) {
        std::ofstream(fs::path(folder_) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    template <typename Call>
    void AsHost(Call&& call) {
        host.CallNative("render", [&](JNIEnv*) { call(); });
    }

    BTLACT& Monster(int slot, int id, int image, int x) {
        BTLACT& e = battle.act[slot];
        e.inUse = 1;
        e.side = ActorSide::Enemy;
        e.enemyId = e.charId = id;
        e.hp = e.maxHp = 300;
        e.baseX = x;
        e.baseY = 180;
        // The object comes first because SetBtlEnemyModel puts the picture on it. Position and
        // reference point start out equal.
        e.objCtrl = battle.AllocObjCtrl();
        EXPECT_NE(e.objCtrl, nullptr);
        e.objCtrl->position = e.objCtrl->referencePoint = fVector3{float(x), 180.0f, 0.0f};
        e.objCtrl->playing = true;
        e.objCtrl->anime.visible = true;
        battle.SetBtlEnemyModel(e, image, 0, false);
        return e;
    }

    void MakeBattle() {
        for (int slot = 0; slot < kActorCount; ++slot) {
            battle.act[slot].slot = slot;
            battle.act[slot].Init();
            battle.act[slot].actDepth = -1;
        }
        battle.InitActionActWork();
        battle.script.scriptDepth = -1;
        battle.flow.phase = Phase::Main;
        battle.flow.messageSpeed = 16;
        battle.formation.formationNo = 1;
        battle.schedule.startScriptsDone = 1;
        for (int i = 0; i < kActorCount; ++i) battle.schedule.gaugeOrder[i] = i;
        BTLACT& hero = battle.act[0];
        hero.inUse = 1;
        hero.side = ActorSide::Party;
        hero.hp = hero.maxHp = 100;
        hero.member = &game.state.members[0];
        Monster(kMinionSlot, kMinionId, kMinionImage, 200);
        BTLACT& boss = Monster(kBossSlot, kBossId, kBossImage, 160);
        boss.noSurprise = 2;
        boss.resultBits |= Result::SecondGroup;
        boss.hp = 0;
        battle.KillEnemy(boss);
        // Set after KillEnemy, so the count is 1, for the minion, whatever that call does to it.
        battle.formation.livingEnemyCount = 1;

        // The minion calls the other group in; the boss, once there, changes its look.
        using content::Byte;
        using content::Word;
        content::BattleScript swap, change;
        swap.Op(BscOp::Swap).End();
        change.Op(BscOp::Transform, {Word(kBossSecondImage), Byte(0), Byte(0)}).End();
        // The keys 0 and 1 are the script numbers that the test passes as the last argument of
        // StartBattleScript. The file has to be written before Set and InitBattleScript use it.
        Write("bsc.dat", content::BuildBattleScriptFile({{0, swap.Build()}, {1, change.Build()}}, {}));
        game.battleScripts.Set("bsc.dat");
        ASSERT_EQ(battle.InitBattleScript(), 1);
    }

    // One frame of the battle: objects, particles and palettes move; the schedule goes on when nothing waits.
    void Update() {
        AsHost([&] {
            // Objects, particles and palettes move even during a wait, so that what is waited for
            // can finish. The schedule comes last and acts on the state they leave.
            battle.ObjCtrlWorkExec();
            battle.ParticleCtrlWorkExec();
            game.palette.PaletteExec();
            if (!battle.IsBtlWait()) battle.BattleScadule();
        });
    }

    // Decides what counts as rest. Work that none of these conditions covers has to be added here,
    // or RunWhileBusy stops before it is done.
    bool Busy() const {
        if (battle.damage.damageDisplayOn || battle.damage.reflectionPending || battle.flow.waitFlags.ToWord() != 0 ||
            battle.script.scriptDepth >= 0)
            return true;
        for (const BTLACT& a : battle.act)
            if (a.isActing) return true;
        return false;
    }

    template <typename Each>
    void RunWhileBusy(Each&& each) {
        // Busy is asked before the first update, so a battle at rest runs none. The callback runs
        // outside AsHost and can therefore call Draw, which enters the host itself. After 3000
        // updates the run ends with a failure instead of hanging.
        int updates = 0;
        for (; updates < 3000 && Busy(); ++updates) {
            Update();
            each();
        }
        EXPECT_LT(updates, 3000) << "the battle never came to rest";
    }
    void RunWhileBusy() {
        RunWhileBusy([] {});
    }

    int LiveParticles() const {
        int n = 0;
        for (int i = 0; i < game.particlePool.count; ++i)
            if (game.particlePool.items[i].isUse && game.particlePool.items[i].life > 0) ++n;
        return n;
    }

    void Draw() {
        // Lit takes black as empty, so this clear colour and that count belong together. Particles
        // are drawn after the objects and so lie over them.
        Clear(0x000000FF);
        AsHost([&] {
            g.SetBlendMode(kBlendAlpha);
            g.Set2DModeMatrix(640.0f, 384.0f);
            battle.ObjCtrlWorkDraw(&g);
            battle.ParticleCtrlWorkDraw(&g);
            g.Flush();
        });
    }

    // Lit pixels in a box of the picture.
    int Lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Rgb(x, y) != 0;
        return n;
    }

    BattleClass& battle;
    host::HostEnv host;

private:
    std::string folder_;
    MONSTER_DATA monsters_[4]{};
};

// The boss's fight as a script plays it: the minion swaps the groups, the boss changes its look, and a fatal hit
// makes it crumble into pieces of its picture that fly up and away; then the battle is won.
TEST_F(BossScenarioTest, TheBossSwapsGroupsChangesFormCrumblesAndTheBattleIsWon) {
    BTLACT& minion = battle.act[kMinionSlot];
    BTLACT& boss = battle.act[kBossSlot];
    ASSERT_NE(boss.objCtrl->anime.imageList, nullptr);
    QelTexture* firstLook = boss.objCtrl->anime.imageList[0];
    ASSERT_NE(firstLook, nullptr);
    ASSERT_EQ(firstLook->width, 48);

    AsHost([&] { ASSERT_EQ(battle.StartBattleScript(0, minion, static_cast<int>(ScriptTrigger::Turn), 0), 1); });
    RunWhileBusy();
    EXPECT_TRUE(minion.Has(Status::Defeated));
    EXPECT_FALSE(minion.objCtrl->anime.visible);
    EXPECT_FALSE(boss.Has(Status::Defeated));
    EXPECT_TRUE(boss.objCtrl->playing);
    EXPECT_TRUE(boss.objCtrl->anime.visible);
    // MakeBattle left the boss at 0 hp, so the swap has refilled it to its maximum.
    EXPECT_EQ(boss.hp, 300);
    EXPECT_EQ(battle.formation.livingEnemyCount, 1);
    EXPECT_EQ(battle.flow.phase, Phase::Main);

    AsHost([&] { ASSERT_EQ(battle.StartBattleScript(0, boss, static_cast<int>(ScriptTrigger::Turn), 1), 1); });
    RunWhileBusy();
    EXPECT_EQ(boss.anmIndex, 1);
    EXPECT_EQ(boss.imageNo, kBossSecondImage);
    ASSERT_NE(boss.objCtrl->anime.imageList[0], nullptr);
    EXPECT_NE(boss.objCtrl->anime.imageList[0], firstLook);
    Draw();
    gl.SaveScreenshot("boss-second-form");
    // A picture is centred on its object: the boss at (160, 180), 48 pixels wide and high, covers
    // x 136 to 183 and y 156 to 203. That is 2304 pixels, of which more than 1600 must be lit. The
    // minion at x 200, 32 pixels wide, covered x 184 to 215.
    EXPECT_GT(Lit(136, 156, 184, 204), 40 * 40);  // the new look stands at the boss's place
    EXPECT_EQ(Lit(184, 164, 216, 196), 0);        // the minion has gone

    // The fatal hit goes through the damage display and the application, whose fall starts the boss's death.
    boss.hpDelta = -boss.hp;
    boss.resultBits |= Result::Affected | Result::HpChange | Result::NoPopup;
    AsHost([&] { battle.StartDamageAction(false); });
    Update();
    AsHost([&] { battle.StartReflectionDamage(true); });
    bool shot = false;
    int most = 0;
    RunWhileBusy([&] {
        // Taken before the early return, so the peak also covers the updates after the screenshot.
        most = std::max(most, LiveParticles());
        // Waits until at least half of the 48-pixel picture has crumbled, and looks once. The
        // depth is tested before actStack[0] because a negative depth means that no action is on
        // the stack.
        if (shot || boss.actDepth < 0 || boss.actStack[0].actionId != static_cast<int>(ActionId::BossDead) ||
            boss.objCtrl->anime.imageRect.height > 24.0f)
            return;
        shot = true;
        Draw();
        gl.SaveScreenshot("boss-crumbling");
        // The lower half still stands; above and to the left of it the pieces of the upper half fly.
        EXPECT_GT(Lit(136, 180, 184, 204), 30 * 20);
        EXPECT_GT(Lit(60, 60, 160, 168), 60);
    });
    // Without this, a death that never came down to half height would skip the checks in the
    // callback unnoticed.
    EXPECT_TRUE(shot);
    EXPECT_GE(most, 40);
    EXPECT_TRUE(boss.Has(Status::Defeated));
    EXPECT_FALSE(boss.objCtrl->anime.visible);
    // RunWhileBusy stops as soon as nothing is pending, so one more update lets the schedule turn
    // the boss's death into victory.
    Update();
    EXPECT_EQ(battle.flow.phase, Phase::Victory);
    EXPECT_TRUE(battle.flow.resultFlags.Has(ResultFlag::Victory));
    for (int i = 0; i < 30; ++i) Update();
    Draw();
    EXPECT_EQ(Lit(0, 0, 640, 384), 0);  // nothing of either monster is left on the screen
}

}  // namespace
