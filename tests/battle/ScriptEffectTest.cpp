#include <gtest/gtest.h>

#include <cstring>

#include "content/BattleScript.h"
#include "content/EffectWriter.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/battle/EffectFixture.h"

using namespace btl;
using content::BattleScript;
using content::Byte;
using content::SignedByte;
using content::Word;

namespace {

// Script effects of set 0 are the layer's set 1: one plain effect there. A party actor in slot 0 casts on itself and
// on an enemy in slot 4.
class ScriptEffectTest : public EffectLayerTest {
protected:
    ScriptEffectTest() {
        content::EffectWriter plain(3);
        plain.Layer(kEfcRect);
        SetEffects({{}, {plain.Build()}});
        for (BTLACT& actor : battle.act) {
            actor.linkedSlot = -1;
            actor.weaponItem = -1;
        }
        for (int slot : {0, 4}) {
            BTLACT& actor = battle.act[slot];
            actor.slot = slot;
            actor.inUse = 1;
            actor.side = slot == 0 ? ActorSide::Party : ActorSide::Enemy;
            actor.objCtrl = battle.AllocObjCtrl();
        }
        for (int32_t& slot : battle.actions.actionSet) slot = -1;
    }
    ~ScriptEffectTest() override {
        battle.FreeBattleScript();
        game.battleScripts.Init();
    }

    // Runs `s` as the caster's turn from a file put straight into the scripts' buffer.
    void Run(const BattleScript& s) {
        const content::Bytes file = content::BuildBattleScriptFile({{0, s.Build()}}, {});
        BufferControl& buffer = game.battleScripts;
        battle.FreeBattleScript();
        buffer.Init();
        buffer.data.data = static_cast<uint8_t*>(_MALLOC(static_cast<int>(file.size())));
        std::memcpy(buffer.data.data, file.data(), file.size());
        buffer.data.length = static_cast<int32_t>(file.size());
        buffer.useCount = 1;  // held: loading takes these bytes
        ASSERT_EQ(battle.InitBattleScript(), 1);
        ASSERT_EQ(battle.StartBattleScript(0, battle.act[0], 4, 0), 1);
        battle.BattleScriptExec();
    }
    int Playing() const { return ListedCount(game.efcPool); }
};

TEST_F(ScriptEffectTest, EffectsGoToTheEffectActorOrToEveryHitTarget) {
    BTLACT& caster = battle.act[0];
    BTLACT& enemy = battle.act[4];
    const auto effect = [](int mode, int hitOnly) {
        return BattleScript()
            .Op(BscOp::EffectActor, {Byte(1), Byte(2), Byte(0), Word(0)})
            .Op(BscOp::Effect, {Byte(mode), Byte(hitOnly), Byte(0), Word(0), Byte(0), SignedByte(-1)})
            .End();
    };
    enemy.charId = 0;
    Run(effect(0, 0));  // to the effect actor: the enemy found by the search
    EXPECT_EQ(Playing(), 1);
    ASSERT_NE(game.efcPool.head, nullptr);
    EXPECT_EQ(game.efcPool.head->priority, 7);  // a negative hand is taken as 7

    const int before = Playing();
    Run(effect(0, 1));  // only when the target was hit
    EXPECT_EQ(Playing(), before);
    enemy.resultBits = Result::HpChange;
    Run(effect(0, 1));
    EXPECT_EQ(Playing(), before + 1);

    // To the target list: an effect on a member is drawn turned round.
    battle.targets.targetBuf = {2, {&caster, &enemy}};
    Run(effect(1, 0));
    EXPECT_EQ(Playing(), before + 3);
    int flipped = 0;
    for (QelEfcCtrl* e = game.efcPool.head; e != nullptr; e = e->next) flipped += e->flip == 1 ? 1 : 0;
    EXPECT_EQ(flipped, 1);
    Run(effect(2, 0));
    EXPECT_EQ(Playing(), before + 3);
}

}  // namespace

namespace {

// The background effects of instruction 0x36: entry i of the change table names the effect set (i + 1), mode 0 plays
// into one of the two slots and any other mode frees it.
TEST_F(ScriptEffectTest, BackgroundEffectsPlayIntoTheirSlotAndAreFreed) {
    const auto background = [](int mode, int slot, int index) {
        return BattleScript()
            .Op(BscOp::BackgroundEffect, {Byte(mode), Byte(slot), Byte(index), Word(0), Byte(0)})
            .End();
    };
    Run(background(0, 1, 0));
    QelEfcCtrl* played = battle.background.subEffect[1];
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(battle.background.subEffect[0], nullptr);
    EXPECT_TRUE(played->keep);
    Run(background(0, 0, 6));  // beyond the table
    Run(background(0, 2, 0));  // no such slot
    EXPECT_EQ(battle.background.subEffect[0], nullptr);
    Run(background(1, 1, 0));
    EXPECT_EQ(battle.background.subEffect[1], nullptr);
    EXPECT_EQ(FreeCount(game.efcPool), kEfcPool);

    // Scripted effects reach sets 0-5 only.
    Run(BattleScript().Op(BscOp::Effect, {Byte(0), Byte(0), Byte(6), Word(0), Byte(0), SignedByte(0)}).End());
    EXPECT_EQ(Playing(), 0);
    Run(BattleScript().Op(BscOp::Effect, {Byte(0), Byte(0), Byte(0), Word(0), Byte(0), SignedByte(0)}).End());
    EXPECT_EQ(Playing(), 1);
}

}  // namespace
