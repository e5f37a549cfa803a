/*
 * Builds the actors, a pool of objects and a growing monster table by hand and takes them apart
 * again. The destructor lets go of controls and objects before it deletes the pool's array and
 * clears the game's pointers to that array and to monsters_.
 */
#include "tests/battle/ActorFixture.h"

#include "qelFramework/animation/ObjCtrl.h"

ActorTest::ActorTest() : battle(game.battle), objects_(btl::kActorCount) {
    game.objPool.items = new QelObjCtrl[kObjPool];
    game.objPool.count = kObjPool;
    game.objPool.Initialize();
    game.battleFormations.Set("form.bin");
    for (int slot = 0; slot < btl::kActorCount; ++slot) {
        battle.act[slot].slot = slot;
        battle.act[slot].Init();
    }
    // Room for 64 records keeps references from Monster valid while later calls add records up to
    // number 63; a move would leave them dangling.
    monsters_.reserve(64);
}

ActorTest::~ActorTest() {
    for (BTLACT& actor : battle.act) {
        for (QelAnmCtrl& control : actor.anmCtrl) control.Release();
    }
    for (int i = 0; i < game.objPool.count; ++i) {
        if (game.objPool.items[i].isUse) game.objPool.items[i].Finalize();
    }
    for (QelObjCtrl& object : objects_) object.Finalize();
    game.objPool.Initialize();
    delete[] game.objPool.items;
    game.objPool.items = nullptr;
    game.objPool.count = 0;
    game.battleFormations.Init();
    game.master.monsters = nullptr;
    game.master.monsterCount = 0;
}

MONSTER_DATA& ActorTest::Monster(int n) {
    if (static_cast<int>(monsters_.size()) <= n) monsters_.resize(n + 1, MONSTER_DATA{});
    // Set on each call, because growing the table can move it.
    game.master.monsters = monsters_.data();
    game.master.monsterCount = static_cast<int>(monsters_.size());
    return monsters_[n];
}

BTLACT& ActorTest::Use(int slot, btl::ActorSide side, float w, float h) {
    BTLACT& actor = battle.act[slot];
    actor.inUse = 1;
    actor.side = side;
    if (w > 0.0f) {
        QelObjCtrl& object = objects_[slot];
        object.Initialize();
        object.width = w;
        object.height = h;
        actor.objCtrl = &object;
    }
    return actor;
}
