// The field when the pack lets it down in play: a map change to a map the pack lacks neither stops nor hangs the
// game, and the suspend record written in the town is not replaced by one of no place.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "field/FieldClass2.h"
#include "game/save/SaveFile.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"

namespace {

std::vector<char> SuspendRecord(const std::string& folder) {
    std::ifstream file(folder + "/save.bin", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < static_cast<std::size_t>(kSuspendRecordOffset + kSuspendRecordSize)) return {};
    return {bytes.begin() + kSuspendRecordOffset, bytes.begin() + kSuspendRecordOffset + kSuspendRecordSize};
}

TEST(FieldRobustness, AMissingMapKeepsTheGameRunningAndTheGoodSuspendRecord) {
    MenuRun m;
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    FieldClass2& field = m.game().field;
    // Walking freely in the town writes the suspend record once.
    ASSERT_TRUE(m.Until([&] { return field.mapValues.loaded && field.pause.suspendWritten != 0; }, 900));
    m.Updates(10);
    const std::vector<char> good = SuspendRecord(m.run().SaveDirectory());
    ASSERT_FALSE(good.empty());

    // Map 7 is past the last map of the pack.
    field.SetMapChangeSelect(7, 0, 3, 3, 1, 0, 0);
    ASSERT_TRUE(m.Until([&] { return !field.mapValues.loaded; }, 300));
    m.Updates(300);
    EXPECT_EQ(m.mode(), static_cast<int>(MainMode::Field));
    EXPECT_FALSE(field.mapValues.loaded);
    // Keys and a pause while there is no map: nothing moves, nothing is written.
    m.Key(MenuRun::kConfirm);
    m.Key(MenuRun::kDown);
    m.run().Pause();
    m.run().Resume();
    m.Updates(30);
    EXPECT_EQ(SuspendRecord(m.run().SaveDirectory()), good) << "the town's record stays";

    // A map change to the town brings the field back, and the game plays on.
    field.SetMapChangeSelect(0, 0, 10, 7, 1, 0, 0);
    ASSERT_TRUE(m.Until([&] { return field.mapValues.loaded && !m.game().IsWipeActive(); }, 600));
    EXPECT_EQ(field.currentMapId, 0);
    m.Updates(30);
    m.Screenshot("field-back-from-missing-map");
}

}  // namespace
