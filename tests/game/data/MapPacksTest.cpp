#include "content/AnimationWriter.h"
#include "content/MapPackWriter.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "tests/game/data/DataFixture.h"

namespace {

class MapPacksTest : public DataFixture {
protected:
    ~MapPacksTest() override { game.mapPack.Init(); }
};

TEST_F(MapPacksTest, ReadsADirectoryFromLiteralBytes) {
    // Counts in 1 byte, map ids in 2, sizes in 4; pack 0 holds maps 7 and 9, pack 1 holds map 9 again.
    Store("mpkh0.dat", Literal({0xDE, 0xAD, 0xBE, 0xEF, 1,    2,    4,    2,                                   //
                                2,    0x00, 0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x09, 0x00, 0x00, 0x00, 0x02,  //
                                1,    0x00, 0x09, 0x00, 0x00, 0x00, 0x01}));
    Store("mpk0_0.dat", Literal({'a', 'b', 'c', 'd', 'e'}));
    ASSERT_EQ(game.LoadMapHeader(), 1);
    EXPECT_EQ(game.mapDirectory.packCount, 2);
    const MAP_DATA_INFO* nine = game.GetMapDataInfo(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->pack, 0);  // the first pack that lists it
    EXPECT_EQ(nine->offset, 3);
    EXPECT_EQ(nine->size, 2);
    EXPECT_FALSE(game.IsMapDataEnabled(8));
    const uint8_t* map = game.ReadBuffPackAndHeaderMap(9);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map[0], 'd');
    EXPECT_EQ(map[1], 'e');
}

TEST_F(MapPacksTest, MapsOfOnePackLoadItOnceAndAnotherPackReplacesIt) {
    content::MapPackWriter maps(2, 4, 2);
    maps.Add(0, 1, Literal({1, 1})).Add(0, 2, Literal({2, 2, 2})).Add(1, 30, Literal({3}));
    Store("mpkh0.dat", maps.BuildDirectory());
    Store("mpk0_0.dat", maps.BuildPack(0));
    Store("mpk0_1.dat", maps.BuildPack(1));
    ASSERT_EQ(game.LoadMapHeader(), 1);

    ASSERT_NE(game.ReadBuffPackAndHeaderMap(1), nullptr);
    Remove("mpk0_0.dat");  // the second map comes from the pack already held
    const uint8_t* second = game.ReadBuffPackAndHeaderMap(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second[2], 2);
    EXPECT_EQ(game.mapPack.useCount, 1);
    EXPECT_STREQ(game.mapPack.name, "mpk0_0.dat");

    const uint8_t* far = game.ReadBuffPackAndHeaderMap(30);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far[0], 3);
    EXPECT_STREQ(game.mapPack.name, "mpk0_1.dat");
    EXPECT_EQ(game.ReadBuffPackAndHeaderMap(1), nullptr);  // its pack is gone now
    EXPECT_EQ(game.ReadBuffPackAndHeaderMap(99), nullptr);
}

TEST_F(MapPacksTest, ADamagedDirectoryOrPackGivesNoMaps) {
    EXPECT_EQ(game.LoadMapHeader(), 0);  // missing
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"field size 3", Literal({0, 0, 0, 0, 3, 2, 4, 1, 0})},
        {"count beyond the file", Literal({0, 0, 0, 0, 1, 1, 1, 1, 100, 1, 1})},
        {"negative size", Literal({0, 0, 0, 0, 1, 1, 1, 1, 1, 5, 0xFF})},
        {"cut short", Literal({0, 0, 0, 0, 1, 2})},
    };
    for (const auto& c : cases) {
        Store("mpkh0.dat", c.bytes);
        EXPECT_EQ(game.LoadMapHeader(), 0) << c.what;
        EXPECT_EQ(game.mapDirectory.packCount, 0) << c.what;
    }
    // A map that claims more bytes than its pack holds.
    Store("mpkh0.dat", Literal({0, 0, 0, 0, 1, 1, 1, 1, 1, 4, 9}));
    Store("mpk0_0.dat", Literal({1, 2, 3}));
    ASSERT_EQ(game.LoadMapHeader(), 1);
    EXPECT_EQ(game.ReadBuffPackAndHeaderMap(4), nullptr);
}

// A cell-animation blob whose image list has `images` entries, so that the blob a control got can be told apart.
content::Bytes AnimationWithImages(int images) {
    content::AnimationWriter animation;
    for (int i = 0; i < images; ++i) animation.Image(0, i);
    animation.Cell(0, 0, 0, 8, 8);
    animation.Animation().Frame(1).Part(0, 0, 0);
    return animation.Build();
}

void AppendLittleWord(content::Bytes& bytes, size_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

TEST_F(MapPacksTest, SpecialBattleAnimationsAreFoundThroughTwoOffsetTables) {
    // Two sub-packs at file offsets 12 and 12 + 8 + |one|; the second holds animations of one and of three images,
    // each offset counted from the sub-pack's start.
    const Bytes one = AnimationWithImages(1);
    const Bytes three = AnimationWithImages(3);
    Bytes file;
    AppendLittleWord(file, 2);
    AppendLittleWord(file, 12);
    AppendLittleWord(file, 12 + 8 + one.size());
    AppendLittleWord(file, 1);
    AppendLittleWord(file, 8);
    file.insert(file.end(), one.begin(), one.end());
    AppendLittleWord(file, 2);
    AppendLittleWord(file, 12);
    AppendLittleWord(file, 12 + one.size());
    file.insert(file.end(), one.begin(), one.end());
    file.insert(file.end(), three.begin(), three.end());
    game.sharedFiles.battleSpecialAnimation = Copy(file);

    const struct {
        int subPack, animation, images;
    } cases[] = {{1, 1, 3}, {1, 0, 1}, {0, 0, 1}, {0, 1, -1}, {2, 0, -1}, {-1, 0, -1}, {1, 2, -1}};
    for (const auto& c : cases) {
        QelAnmCtrl control{};
        control.imageListCount = -1;  // left alone when nothing is bound
        game.SetBattleAnimeData(&control, c.subPack, c.animation);
        EXPECT_EQ(control.imageListCount, c.images) << c.subPack << " " << c.animation;
        control.Release();
    }
    game.sharedFiles.battleSpecialAnimation.free();
}

TEST_F(MapPacksTest, AMemberModelComesFromStatusOverrideJobOrItsOwn) {
    JOB_DATA jobs[3] = {};
    jobs[1].modelImage = 40;
    jobs[1].modelAnimation = 4;
    game.master.jobs = jobs;
    game.master.jobCount = 3;
    MEMBER_STATUS member{};
    member.ownModel = {
        .image = 11, .variant = 2, .modelValue = 0, .animation = 5, .defaultVariant = 1, .secondModelValue = 0};
    const struct {
        int job;
        bool overridden, useJob, jobModel;
        int flags;
        bool special;
        int animation, image, variant;
    } cases[] = {
        {1, false, false, true, 0, false, 4, 40, 1},     // the job's model, the member's default variant
        {1, false, false, false, 0, false, 5, 11, 2},    // job models off
        {2, false, false, true, 0, false, 5, 11, 2},     // the job has no model
        {1, false, true, true, 0x80, false, 5, 11, 2},   // flag 0x80 with useJob: own model
        {1, false, false, true, 0x80, false, 4, 40, 1},  // flag 0x80 alone changes nothing
        {1, false, false, true, 0x20, false, 0, 1, 1},   // status 0x20: image 1 whatever the job
        {1, true, false, true, 0x10, false, 0, 2, 1},    // status 0x10: image 2, before the override
        {1, true, false, true, 0, false, 8, 60, 3},      // the override
        {1, false, false, true, 0, true, 9, 40, 1},      // special: animation 9
    };
    for (const auto& c : cases) {
        member.job = c.job;
        member.modelOverride = {static_cast<uint8_t>(c.overridden ? 1 : 0), 60, 3, 8};
        int animation = -1, image = -1, variant = -1;
        game.CalcPlayerJobModelPattern(member, animation, image, variant, c.useJob, c.jobModel, c.flags, c.special);
        EXPECT_EQ(animation, c.animation) << c.job << " " << c.flags;
        EXPECT_EQ(image, c.image) << c.job << " " << c.flags;
        EXPECT_EQ(variant, c.variant) << c.job << " " << c.flags;
    }
    game.master.jobs = nullptr;
}

}  // namespace
