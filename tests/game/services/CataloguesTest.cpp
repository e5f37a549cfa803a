/*
 * Feeds hand-made boot packs to the bestiary and the sound test list and checks what they read,
 * count and refuse. Both catalogues are singletons that a test fills with loadData and the fixture
 * empties with terminate. Kill counts live in the game's system save rather than in the book, so a
 * test can change them after loading and the book's sums follow. Numbers in the packs are stored
 * high byte first.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/MonsterBook.h"
#include "game/services/SoundPlayer.h"
#include "tests/game/services/GameObjectFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The places of the three entries in the boot pack. A bestiary load needs both 13 and 22; the
// sound test needs just 14.
constexpr int kBestiary = 13, kSoundTest = 14, kForms = 22;

// Two entries: monster 10 (values shown, background 3, extra 9, image 300) and monster 20 (values hidden).
const Bytes kBestiaryEntry = {0x00, 0x02, 0x00, 0x0A, 0x00, 0x03, 0x09, 0x01,
                              0x2C, 0x00, 0x14, 0x01, 0x05, 0x00, 0xFF, 0xFF};
// One group: base 10, flags 0, forms 11 (hidden) and 12 (shown), the other seven empty.
const Bytes kFormsEntry = {0x00, 0x01, 0x00, 0x0A, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x0C, 0x01,
                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

class CataloguesTest : public GameObjectTest {
protected:
    CataloguesTest() { game.master.monsterCount = 512; }
    // The singletons outlive the fixture, so both are emptied here to keep one test's entries out
    // of the next.
    ~CataloguesTest() override {
        book.terminate();
        player.terminate();
    }
    // Callers often pass a temporary pack and read the book after it is gone, so the book must not
    // keep pointers into these bytes. The cast is needed because bytearray holds a pointer to
    // writable bytes.
    int Load(const Bytes& pack) {
        const bytearray bytes{const_cast<uint8_t*>(pack.data()), static_cast<int32_t>(pack.size()), 0};
        return book.loadData(bytes);
    }
    void Kills(int monster, int n) { game.systemSave.SetKillCount(monster, n); }

    MonsterBook& book = *MonsterBook::getInstance();
    SoundPlayer& player = *SoundPlayer::getInstance();
};

TEST_F(CataloguesTest, BestiaryReadsItsEntriesAndFormGroupsFromTheBootPack) {
    ASSERT_EQ(Load(BootPackBytes({{kBestiary, kBestiaryEntry}, {kForms, kFormsEntry}})), 1);
    ASSERT_EQ(book.count, 2);
    const MonsterBookData* first = book.getData(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 10);
    EXPECT_EQ(first->flags, 0);
    EXPECT_EQ(first->bgID, 3);
    EXPECT_EQ(first->extra, 9);
    // A record is a 2-byte id, one byte each for flags, background and extra, and a 2-byte image:
    // 0x01, 0x2C gives 256 + 44 = 300.
    EXPECT_EQ(first->imageID, 300);
    EXPECT_EQ(book.getData(1)->flags, 1);
    // The image is read as a signed number, so 0xFF, 0xFF becomes -1.
    EXPECT_EQ(book.getData(1)->imageID, -1);
    EXPECT_EQ(book.getData(2), nullptr);
    EXPECT_EQ(book.getData(-1), nullptr);
    // A group has ten places: the base at 0, then nine forms of 3 bytes each, a 2-byte id and a
    // shown byte. With the count, the base and the flags that makes 2 + 3 + 27 = 32 bytes.
    const MonsterBookPairData* group = book.getPairData(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(book.pairCount, 1);
    EXPECT_EQ(group->ids[0], 10);
    EXPECT_EQ(group->visible[0], 1) << "the base form is always shown";
    EXPECT_EQ(group->ids[1], 11);
    EXPECT_EQ(group->visible[1], 0);
    EXPECT_EQ(group->ids[2], 12);
    EXPECT_EQ(group->visible[2], 1);
    EXPECT_EQ(group->ids[9], 0);
    EXPECT_EQ(book.getPairData(1), nullptr);
    EXPECT_EQ(book.getExcelIndex(20), 1);
    // Monster 11 is known as a form but has no bestiary entry of its own, hence -1.
    EXPECT_EQ(book.getExcelIndex(11), -1);
}

TEST_F(CataloguesTest, DamagedOrMissingEntriesLoadNothing) {
    Bytes shortEntry = kBestiaryEntry;
    // Byte 1 is the low byte of the count.
    shortEntry[1] = 3;  // three entries announced, two there
    Bytes truncatedPack = BootPackBytes({{kBestiary, kBestiaryEntry}, {kForms, kFormsEntry}});
    truncatedPack.resize(60);  // cut inside the offsets
    // The three packs fail in different ways: a count larger than its data, no form groups at all,
    // and a pack cut short. The load is all or nothing, so an intact bestiary is dropped too when
    // the groups are missing.
    for (const Bytes& pack : {BootPackBytes({{kBestiary, shortEntry}, {kForms, kFormsEntry}}),
                              BootPackBytes({{kBestiary, kBestiaryEntry}}), truncatedPack}) {
        EXPECT_EQ(Load(pack), 0);
        EXPECT_EQ(book.count, 0);
        EXPECT_EQ(book.getData(0), nullptr);
    }
    EXPECT_EQ(book.loadData(bytearray{}), 0);
}

TEST_F(CataloguesTest, KillsOfOtherFormsCountForTheBaseMonsterUpTo9999) {
    Bytes ownOnly = kFormsEntry;
    // Byte 4 holds the group's flags; 1 keeps the kills of the other forms out of the base
    // monster's count.
    ownOnly[4] = 1;
    const struct {
        const Bytes& forms;
        int base, eleven, twelve, expected;
    } cases[] = {
        {kFormsEntry, 3, 5, 9996, 9999},
        {kFormsEntry, 3, 5, 10, 18},
        {ownOnly, 3, 5, 9996, 3},
        {kFormsEntry, 0, 0, 0, 0},
    };
    // 3 + 5 + 9996 = 10004 is capped at 9999, while 3 + 5 + 10 = 18 passes unchanged. With the
    // flag set, the base's own 3 is left.
    for (const auto& c : cases) {
        ASSERT_EQ(Load(BootPackBytes({{kBestiary, kBestiaryEntry}, {kForms, c.forms}})), 1);
        Kills(10, c.base);
        Kills(11, c.eleven);
        Kills(12, c.twelve);
        EXPECT_EQ(book.calcKillCount(10), c.expected) << c.base << " " << c.eleven << " " << c.twelve;
        // The total over all monsters has no such cap and ignores the groups' flags: the first
        // case gives 10004.
        EXPECT_EQ(book.getKillMonsterCount(), c.base + c.eleven + c.twelve);
        // Types are counted by bestiary entry, so the three forms make one type at most.
        EXPECT_EQ(book.getKillMonsterTypeCount(), c.expected > 0 ? 1 : 0) << "monster 20 has no defeat";
    }
}

TEST_F(CataloguesTest, PercentShowsAnyDefeatAsOneAndAllAsHundred) {
    // 200 fits in the low byte of the count, and the ids 1 to 200 fit in one byte as well.
    constexpr int kEntries = 200;
    Bytes entry{0x00, kEntries};
    for (int id = 1; id <= kEntries; ++id) {
        const Bytes record{0x00, static_cast<uint8_t>(id), 0, 0, 0, 0, 0};
        entry.insert(entry.end(), record.begin(), record.end());
    }
    ASSERT_EQ(Load(BootPackBytes({{kBestiary, entry}, {kForms, {0, 0}}})), 1);
    EXPECT_EQ(book.getKillMonsterPersent(), 0);
    const struct {
        int defeated, percent;
    } cases[] = {{1, 1}, {2, 1}, {3, 1}, {106, 53}, {118, 59}, {199, 99}, {200, 100}};
    // One of 200 is half a percent but shows as 1, so that a first defeat is visible. Otherwise
    // fractions are cut: 3 gives 1.5 and shows 1, and 199 gives 99.5 and shows 99, which keeps 100
    // for a full book. 106 and 118 come out at exactly 53 and 59 and must not slip to 52 or 58.
    for (const auto& c : cases) {
        // Sets or clears every count, so nothing is left over from the case before.
        for (int id = 1; id <= kEntries; ++id) Kills(id, id <= c.defeated ? 1 : 0);
        EXPECT_EQ(book.getKillMonsterPersent(), c.percent) << c.defeated;
    }
    ASSERT_EQ(Load(BootPackBytes({{kBestiary, {0, 0}}, {kForms, {0, 0}}})), 1);
    EXPECT_EQ(book.getKillMonsterPersent(), 0) << "no entries";
}

TEST_F(CataloguesTest, FormsCycleThroughTheVisibleOnes) {
    ASSERT_EQ(Load(BootPackBytes({{kBestiary, kBestiaryEntry}, {kForms, kFormsEntry}})), 1);
    // The argument is the position in the bestiary, not the monster's id: 0 is monster 10 and 1 is
    // monster 20.
    EXPECT_TRUE(book.isViewChangeMonster(0));
    EXPECT_FALSE(book.isViewChangeMonster(1)) << "monster 20 has no group";
    EXPECT_FALSE(book.isViewChangeMonster(5));
    // The second argument is the form shown now. From 10 the search skips the hidden 11 and stops
    // at 12; from 12 it wraps round to the base.
    EXPECT_EQ(book.calcNextChangeMonsterID(0, 10), 12) << "form 11 is hidden";
    EXPECT_EQ(book.calcNextChangeMonsterID(0, 12), 10);
    EXPECT_EQ(book.calcNextChangeMonsterID(0, 77), 77) << "not in the group";
    EXPECT_EQ(book.calcNextChangeMonsterID(1, 20), 20);
    // A position past the entries gives back the id that was passed in.
    EXPECT_EQ(book.calcNextChangeMonsterID(9, 10), 10);

    Bytes allHidden = kFormsEntry;
    // Byte 10 is the shown byte of form 12. Form 11 is hidden already, so nothing is left to
    // switch to.
    allHidden[10] = 0;
    ASSERT_EQ(Load(BootPackBytes({{kBestiary, kBestiaryEntry}, {kForms, allHidden}})), 1);
    EXPECT_FALSE(book.isViewChangeMonster(0));
    EXPECT_EQ(book.calcNextChangeMonsterID(0, 10), 10) << "only the base is left";
}

TEST_F(CataloguesTest, HiddenValuesShowQuestionMarks) {
    ASSERT_EQ(Load(BootPackBytes({{kBestiary, kBestiaryEntry}, {kForms, kFormsEntry}})), 1);
    // Wrapping the result in std::string compares the text and not the address.
    EXPECT_EQ(std::string(book.GetValueMessage(book.getData(1), 1234)), "????");
    // A hidden 0 shows the same four marks, so their number gives nothing away about the value.
    EXPECT_EQ(std::string(book.GetValueMessage(book.getData(1), 0)), "????");
    EXPECT_EQ(std::string(book.GetValueMessage(book.getData(0), 1234)), "1234");
    EXPECT_TRUE(book.IsStatusView(book.getData(0)));
    EXPECT_FALSE(book.IsStatusView(book.getData(1)));
    EXPECT_EQ(std::string(book.GetHatenaStr()), "????");
}

TEST_F(CataloguesTest, TerminateLeavesBothCataloguesEmpty) {
    // One record of 7 bytes after the count: title 5, no music, jingle 12, flag 1.
    const Bytes soundTest = {0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0C, 0x01};
    const Bytes pack = BootPackBytes({{kBestiary, kBestiaryEntry}, {kSoundTest, soundTest}, {kForms, kFormsEntry}});
    ASSERT_EQ(Load(pack), 1);
    const bytearray bytes{const_cast<uint8_t*>(pack.data()), static_cast<int32_t>(pack.size()), 0};
    ASSERT_EQ(player.loadData(bytes), 1);
    book.terminate();
    player.terminate();
    EXPECT_EQ(book.count, 0);
    EXPECT_EQ(book.pairCount, 0);
    EXPECT_EQ(book.table, nullptr);
    EXPECT_EQ(book.pairTable, nullptr);
    EXPECT_EQ(player.getDataMax(), 0);
    EXPECT_EQ(player.getData(0), nullptr);
    // Loading must work again after terminate. This pack is valid but has no groups, so a group
    // found here would be a leftover.
    EXPECT_EQ(Load(BootPackBytes({{kBestiary, {0, 0}}, {kForms, {0, 0}}})), 1);
    EXPECT_EQ(book.getPairData(0), nullptr) << "a start after quit reads afresh";
}

TEST_F(CataloguesTest, KillCountEditorWrapsCountsAndFillsOrClearsThemAll) {
    // Three monsters, 0 to 2, keep the wrap short and make number 3 the first one outside the
    // table.
    game.master.monsterCount = 3;
    // Writes both key words on each call, so no key stays down from the press before, then runs
    // the editor once.
    const auto press = [&](Key repeat, Key trigger = Key{}) {
        game.keys.repeat = static_cast<uint32_t>(repeat);
        game.keys.trigger = static_cast<uint32_t>(trigger);
        book.debug(1);
    };
    press(Key::Left);
    EXPECT_EQ(game.systemSave.KillCount(0), 9999) << "below 0 wraps to 9999";
    press(Key::Right);
    press(Key::Right);
    // From 9999 the first press wraps to 0 and the second makes 1.
    EXPECT_EQ(game.systemSave.KillCount(0), 1);
    press(Key::Up);  // wraps to the last monster
    press(Key::Right);
    EXPECT_EQ(game.systemSave.KillCount(2), 1);
    // The soft key switches debugMode: going to 1 fills the counts with 9999, going back to 0
    // clears them. It is read from trigger, whereas the arrows are read from repeat.
    press(Key{}, Key::SoftKey);
    EXPECT_EQ(book.debugMode, 1);
    for (int monster = 0; monster < 3; ++monster) EXPECT_EQ(game.systemSave.KillCount(monster), 9999);
    EXPECT_EQ(game.systemSave.KillCount(3), 0) << "past the monster table";
    press(Key{}, Key::SoftKey);
    EXPECT_EQ(book.debugMode, 0);
    EXPECT_EQ(game.systemSave.KillCount(1), 0);
}

TEST_F(CataloguesTest, SoundTestReadsItsRecordsInOrder) {
    // Music 5 (title 1); jingle 12 (title 2, flag 1); silence (title 3).
    const Bytes soundTest = {0x00, 0x03, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00,
                             0x00, 0x00, 0x0C, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00};
    const Bytes pack = BootPackBytes({{kSoundTest, soundTest}});
    ASSERT_EQ(player.loadData(bytearray{const_cast<uint8_t*>(pack.data()), static_cast<int32_t>(pack.size()), 0}), 1);
    ASSERT_EQ(player.getDataMax(), 3);
    // A record is three 2-byte numbers, title, music and jingle, and a flag byte. Either sound may
    // be 0, and both are for the silent title.
    const struct { int titleID, bgmID, jingleID, flag; } expected[] = {{1, 5, 0, 0}, {2, 0, 12, 1}, {3, 0, 0, 0}};
    for (int n = 0; n < 3; ++n) {
        const SoundPlayerData* record = player.getData(n);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->titleID, expected[n].titleID);
        EXPECT_EQ(record->bgmID, expected[n].bgmID);
        EXPECT_EQ(record->jingleID, expected[n].jingleID);
        EXPECT_EQ(record->flag, expected[n].flag);
    }
    EXPECT_EQ(player.getData(3), nullptr);

    const Bytes empty = BootPackBytes({{kSoundTest, {0, 0}}});
    // A count of 0 is a valid list and loads with 1, unlike the damaged pack below.
    ASSERT_EQ(player.loadData(bytearray{const_cast<uint8_t*>(empty.data()), static_cast<int32_t>(empty.size()), 0}), 1);
    EXPECT_EQ(player.getDataMax(), 0);
    EXPECT_EQ(player.getData(0), nullptr);
    // Two records are announced, but just two bytes follow the count, so the load is refused.
    const Bytes cut = BootPackBytes({{kSoundTest, {0x00, 0x02, 0x00, 0x01}}});
    EXPECT_EQ(player.loadData(bytearray{const_cast<uint8_t*>(cut.data()), static_cast<int32_t>(cut.size()), 0}), 0);
    EXPECT_EQ(player.loadData(bytearray{}), 0);
}

}  // namespace
