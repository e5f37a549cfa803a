#include "qelFramework/animation/EfcCtrl.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "content/AnimationWriter.h"
#include "content/EffectWriter.h"
#include "content/PackWriter.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/io/FileManager.h"
#include "tests/qelFramework/animation/AnimationTestSupport.h"

namespace {

using namespace content;
using EfcPool = vyn::test::PoolOf<QelEfcManager, QelEfcCtrl>;
using AnmPool = vyn::test::PoolOf<QelAnmManager, QelAnmCtrl>;

class EfcCtrlTest : public vyn::test::AccountedMemory {};

// An effect of the given length whose position x is ten times the frame it is evaluated at.
Bytes Ramp(int length) {
    EffectWriter effect(length);
    effect.Layer(kEfcNothing).Track(kTrackPosition).Key(0, Position{0, 0}, kEfcLinear).Key(100, Position{1000, 0});
    return effect.Build();
}

TEST_F(EfcCtrlTest, EffectIsEvaluatedAtEachFrameAndGivenBackWhenItsCounterReachesTheLength) {
    const Bytes blob = Ramp(30);
    for (const float speed : {1.0f, 2.0f}) {
        EfcPool effects(2);
        QelEfcCtrl* c = effects.pool.Alloc();
        c->SetEffectData(ByteView(blob), 0);
        c->ownerPool = &effects.pool;
        c->speed = speed;
        EXPECT_EQ(BlocksIn(kMemoryEffects), 2);
        std::vector<float> frames;
        int passes = 0;
        while (effects.pool.head != nullptr && passes < 100) {
            ++passes;
            const bool last = c->frameCounter + speed >= 30.0f;
            effects.pool.Exec(nullptr);
            if (!last) frames.push_back(c->params[0].position.x / 10.0f);
        }
        EXPECT_EQ(passes, speed == 1.0f ? 30 : 15);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front(), 0.0f);
        EXPECT_EQ(frames.back(), 30.0f - 2 * speed);
        EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
        EXPECT_EQ(effects.pool.freeList, c);
    }
}

TEST_F(EfcCtrlTest, EffectWithoutOwnerOrKeptPlaysPastItsLengthHoldingItsLastKey) {
    const Bytes blob = Ramp(5);
    EfcPool effects(3);
    QelEfcCtrl* orphan = effects.pool.Alloc();
    orphan->SetEffectData(ByteView(blob), 0);
    QelEfcCtrl* kept = effects.pool.Alloc();
    kept->SetEffectData(ByteView(blob), 0);
    kept->ownerPool = &effects.pool;
    kept->keep = true;
    for (int pass = 0; pass < 120; ++pass) effects.pool.Exec(nullptr);
    EXPECT_EQ(effects.pool.head, orphan);
    EXPECT_EQ(orphan->next, kept);
    EXPECT_EQ(orphan->params[0].position.x, 1000.0f);
    // The orphan plays on and keeps the pool playing; a kept effect is not counted.
    EXPECT_TRUE(effects.pool.IsPlaying());
    orphan->keep = true;
    EXPECT_FALSE(effects.pool.IsPlaying());
}

// Pools are made with new[], which leaves whatever the memory held in fields without an initialiser; Initialize
// leaves the owner pool alone, so it must start null or an effect nobody owns would be given to a stray pool.
TEST_F(EfcCtrlTest, OwnerPoolStartsNullOnDirtyMemoryAndSurvivesInitialize) {
    alignas(QelEfcCtrl) unsigned char storage[sizeof(QelEfcCtrl)];
    std::memset(storage, 0xA5, sizeof storage);
    QelEfcCtrl* c = new (storage) QelEfcCtrl;
    EXPECT_EQ(c->ownerPool, nullptr);
    QelEfcManager pool;
    c->ownerPool = &pool;
    c->Initialize();
    EXPECT_EQ(c->ownerPool, &pool);
    c->~QelEfcCtrl();
}

TEST_F(EfcCtrlTest, PlayingQueriesTellWaitedForEffectsFromTheOthers) {
    const Bytes blob = Ramp(5);
    EfcPool effects(2);
    QelEfcCtrl* c = effects.pool.Alloc();
    c->SetEffectData(ByteView(blob), 0);
    c->flags = kEfcNotWaitedFor;
    EXPECT_FALSE(effects.pool.IsPlaying());
    EXPECT_TRUE(effects.pool.IsNotCheckPlaying());
    c->flags = 0;
    EXPECT_TRUE(effects.pool.IsPlaying());
    EXPECT_FALSE(effects.pool.IsNotCheckPlaying());
    c->isActive = false;
    EXPECT_FALSE(effects.pool.IsPlaying());
}

TEST_F(EfcCtrlTest, ReferencesAreStoredOnlyForLayersTheEffectHas) {
    const Bytes blob = Ramp(5);
    QelTexture texture{};
    QelEfcCtrl c{};
    c.Initialize();
    c.SetImage(0, &texture);
    EXPECT_EQ(c.refs, nullptr);
    c.SetEffectData(ByteView(blob), 0);
    c.SetImage(1, &texture);
    c.SetImage(-1, &texture);
    EXPECT_EQ(c.refs[0].texture, nullptr);
    c.SetImage(0, &texture);
    EXPECT_EQ(c.refs[0].texture, &texture);
    c.Finalize();
    c.Finalize();
    EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
}

TEST_F(EfcCtrlTest, FinishedEffectGivesBackItsAnimationAndNestedEffect) {
    AnimationWriter anim;
    anim.Image(0, 0);
    anim.Animation().Frame(1).Part(anim.Cell(0, 0, 0, 2, 2), 0, 0);
    const Bytes animBlob = anim.Build();
    EffectWriter inner(3);
    inner.Layer(kEfcNothing);
    const Bytes innerBlob = inner.Build();
    EffectWriter outer(2);
    outer.Layer(kEfcAnimation).Layer(kEfcNestedEffect).Layer(kEfcNestedEffect);
    const Bytes outerBlob = outer.Build();

    EfcPool effects(4);
    AnmPool anims(2);
    QelAnmCtrl* a = anims.pool.Alloc();
    a->SetAnimeData(ByteView(animBlob), 0);
    a->ownerPool = &anims.pool;
    // The nested effect comes after its parent in the active list, so giving the parent back removes the next entry.
    QelEfcCtrl* parent = effects.pool.Alloc();
    QelEfcCtrl* child = effects.pool.Alloc();
    child->SetEffectData(ByteView(innerBlob), 0);
    child->ownerPool = &effects.pool;
    child->nested = true;
    parent->SetEffectData(ByteView(outerBlob), 0);
    parent->ownerPool = &effects.pool;
    parent->SetAnmCtrl(0, a);
    // Two layers naming the same nested effect give it back once.
    parent->SetEfcCtrl(1, child);
    parent->SetEfcCtrl(2, child);
    effects.pool.Exec(nullptr);
    effects.pool.Exec(nullptr);
    EXPECT_EQ(effects.pool.head, nullptr);
    EXPECT_EQ(anims.pool.head, nullptr);
    EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
    EXPECT_EQ(BlocksIn(kMemoryAnimations), 0);
    int freeEffects = 0;
    for (const QelEfcCtrl* e = effects.pool.freeList; e != nullptr && freeEffects < 10; e = e->next) ++freeEffects;
    EXPECT_EQ(freeEffects, 4);
}

// A storage directory of the test's own holding a pack of effects, made the host's for the test.
class EfcFileTest : public vyn::test::AccountedMemory {
protected:
    void SetUp() override {
        AccountedMemory::SetUp();
        std::memcpy(savedDirectory_, g_WorkingDirectory, kPathSize);
        directory_ = std::filesystem::temp_directory_path() / ("vyn-efc-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
        std::snprintf(g_WorkingDirectory, kPathSize, "%s", directory_.c_str());
        files.Initialize();
    }
    void TearDown() override {
        files.Release();
        std::memcpy(g_WorkingDirectory, savedDirectory_, kPathSize);
        std::filesystem::remove_all(directory_);
        AccountedMemory::TearDown();
    }

    void Store(const std::string& name, const Bytes& bytes) {
        std::ofstream(directory_ / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    QelFileManager files{};
    std::filesystem::path directory_;

private:
    char savedDirectory_[kPathSize];
};

TEST_F(EfcFileTest, EffectLoadedByNameIsOwnedAndGivenBackWithItsBlob) {
    const Bytes ramp = Ramp(6);
    content::PackWriter pack(0x5A);
    pack.Add("cut.efc", Bytes(ramp.begin(), ramp.end() - 4)).Add("ramp.efc", ramp);
    pack.Write(directory_ / "data0.pak");
    Store("loose.efc", ramp);
    ASSERT_NE(files.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);

    const struct {
        const char* name;
        bool fromPack;
    } sources[] = {{"ramp.efc", true}, {"loose.efc", false}};
    for (const auto& source : sources) {
        EfcPool effects(2);
        QelEfcCtrl* c = effects.pool.Alloc();
        c->ownerPool = &effects.pool;
        c->SetEffectDataForFile(source.name, source.fromPack ? &files : nullptr);
        ASSERT_TRUE(c->data.HasBlob()) << source.name;
        EXPECT_TRUE(c->data.owned);
        EXPECT_EQ(c->data.length, 6);
        // The blob, the references and the parameters.
        EXPECT_EQ(BlocksIn(kMemoryEffects), 3);
        for (int pass = 0; pass < 4; ++pass) effects.pool.Exec(nullptr);
        EXPECT_EQ(c->params[0].position.x, 30.0f);
        for (int pass = 0; pass < 2; ++pass) effects.pool.Exec(nullptr);
        EXPECT_EQ(effects.pool.head, nullptr);
        EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
    }
}

TEST_F(EfcFileTest, CutOrMissingEffectFailsItsLoadAndKeepsNothing) {
    const Bytes ramp = Ramp(6);
    content::PackWriter pack(0x5A);
    pack.Add("cut.efc", Bytes(ramp.begin(), ramp.end() - 4)).Add("ramp.efc", ramp);
    pack.Write(directory_ / "data0.pak");
    ASSERT_NE(files.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);

    QelEfcCtrl c{};
    c.Initialize();
    c.SetEffectDataForFile("ramp.efc", &files);
    ASSERT_TRUE(c.data.HasBlob());
    for (const char* broken : {"cut.efc", "missing.efc"}) {
        // A failed load also lets go of what the control held before.
        c.SetEffectDataForFile(broken, &files);
        EXPECT_FALSE(c.data.HasBlob()) << broken;
        EXPECT_EQ(c.refs, nullptr);
        EXPECT_EQ(c.params, nullptr);
        EXPECT_EQ(BlocksIn(kMemoryEffects), 0) << broken;
        c.Exec();
        c.SetImage(0, nullptr);
    }
    c.Finalize();
}

}  // namespace
