/*
 * Checks which party sprites the save list keeps loaded as it scrolls. Slots are filled in the
 * game's slot table, LoadUseImage is called once per simulated update, and the list's spriteKey
 * array is then read to see what it holds. A key of 0 marks a free entry, so the helpers skip it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/ui/WidgetFixture.h"
#include "ui/JobsMenuSaveListControl.h"

namespace {

// The save screens' list: 15 rows of 610 x 87 in 262 units, so rows 0 to 3 are in view or one row beyond it.
class SaveList : public WidgetFixture {
protected:
    SaveList() {
        list = new JobsMenuSaveListControl;
        list->Initialize();
        list->Create(15);
        list->rowCount = 15;
        list->position = {-3.0f, 74.0f};
        list->size = {646.0f, 262.0f};
        list->cellSize = {610.0f, 87.0f};
        widget->AddItem(list);
    }
    // Slot s holds a party of four whose sprites have images first .. first + 3 (variant 0).
    void FillSlot(int s, int firstImage) {
        // Callers pass 1 + 4 * s to give each slot four images of its own: slot 0 has 1 to 4, slot
        // 3 has 13 to 16. Equal firstImage values make slots share them.
        game.slotTable.slots[s].exists = true;
        SAVE_SLOT_PREVIEW& preview = game.slotTable.previews[s];
        for (int k = 0; k < kPartySize; ++k) {
            preview.party[k] = k;
            MEMBER_STATUS& member = preview.members[k];
            member.modelOverride.enabled = 1;
            member.modelOverride.image = firstImage + k;
            member.modelOverride.variant = 0;
        }
    }
    // The key CalcSpriteKey gives for these members at variant 0. It is never 0 for the images
    // used here, so it cannot be mistaken for a free entry.
    static int Key(int image) { return 9 * 65536 + image * 256; }
    std::set<int> CachedKeys() const {
        std::set<int> keys;
        for (int key : list->spriteKey) {
            if (key != 0) keys.insert(key);
        }
        return keys;
    }
    // Counts entries, while CachedKeys merges equal keys; a sprite held twice would raise only
    // this count.
    int CachedCount() const {
        return static_cast<int>(
            std::count_if(std::begin(list->spriteKey), std::end(list->spriteKey), [](int key) { return key != 0; }));
    }

    JobsMenuSaveListControl* list;
};

TEST_F(SaveList, SpritesOfTheRowsNearTheViewLoadThreeAtATime) {
    for (int s = 0; s < 15; ++s) FillSlot(s, 1 + 4 * s);
    EXPECT_EQ(list->GetCharaAnime(&game.slotTable.previews[0].members[0]), nullptr);
    // Four near rows of four sprites make 16. Five calls load three each, the sixth loads the last
    // one, and the seventh finds nothing to do.
    const int expected[] = {3, 6, 9, 12, 15, 16, 16};
    for (int count : expected) {
        list->LoadUseImage();
        EXPECT_EQ(CachedCount(), count);
    }
    // Rows 0 .. 3 (16 sprites) and nothing of row 4.
    EXPECT_EQ(CachedKeys().count(Key(16)), 1u);
    EXPECT_EQ(CachedKeys().count(Key(17)), 0u);
    EXPECT_NE(list->GetCharaAnime(&game.slotTable.previews[3].members[3]), nullptr);
    EXPECT_EQ(JobsMenuSaveListControl::CalcSpriteKey(game.slotTable.previews[1].members[2]), Key(7));
}

TEST_F(SaveList, RowsScrolledMoreThanOneRowAwayGiveBackTheirImages) {
    for (int s = 0; s < 15; ++s) FillSlot(s, 1 + 4 * s);
    // Six calls could load 18 sprites, so the 16 near ones are all in before the list scrolls.
    for (int i = 0; i < 6; ++i) list->LoadUseImage();
    fVector2 down{0.0f, -435.0f};  // row 5 at the top: rows 3 .. 8 are near
    list->SetScrollPosition(down);
    list->LoadUseImage();
    const std::set<int> keys = CachedKeys();
    EXPECT_EQ(keys.count(Key(1)), 0u) << "row 0 is released";
    EXPECT_EQ(keys.count(Key(9)), 0u) << "row 2 is released";
    EXPECT_EQ(keys.count(Key(13)), 1u) << "row 3 stays one row above the view";
    // Releasing and loading happen in the same call: the four sprites of row 3 stay and three new
    // ones join them.
    EXPECT_EQ(static_cast<int>(keys.size()), 4 + 3);
}

TEST_F(SaveList, SlotsThatShareAPatternShareAnImageAndAnEmptyPartyHasNone) {
    FillSlot(0, 40);
    FillSlot(1, 40);
    FillSlot(2, 50);
    // The slot exists and its members have images, but no party entry refers to them, so nothing
    // is loaded for it.
    for (int k = 0; k < kPartySize; ++k) game.slotTable.previews[2].party[k] = kNoMember;
    // Three calls have room for nine sprites, so the count of 4 comes from sharing and not from
    // the limit per call.
    for (int i = 0; i < 3; ++i) list->LoadUseImage();
    EXPECT_EQ(CachedCount(), 4);
    EXPECT_EQ(list->GetCharaAnime(&game.slotTable.previews[0].members[1]),
              list->GetCharaAnime(&game.slotTable.previews[1].members[1]));
    EXPECT_EQ(CachedKeys().count(Key(50)), 0u);
    list->Finalize();
    EXPECT_EQ(CachedCount(), 0);
    EXPECT_EQ(list->itemCount, 0);
}

}  // namespace
