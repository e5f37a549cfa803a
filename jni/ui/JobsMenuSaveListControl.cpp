/*
 * Draws the save slots as rows and keeps a small cache of the party sprites they need. Draw first
 * runs LoadUseImage, which works out the pictures wanted near the visible rows, drops cached ones
 * no longer wanted and loads a few missing ones. DrawSlot then writes a row from the game's slot
 * table and looks its sprites up by key. The key array ties the two together: entry i describes
 * both animation i and texture slot kFirstSpriteSlot + i, and a key of 0 marks the entry free. A
 * sprite that is not loaded yet is left out until a later draw.
 */
#include "ui/JobsMenuSaveListControl.h"

#include <cstdio>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/WidgetIcons.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int kTextColour = static_cast<int>(0xFFFFFFFFu);
constexpr int kLeftTop = 9;
constexpr int kRightMiddle = 0x0C;
constexpr int kLeftMiddle = 0x11;
constexpr int kCentre = 0x12;
constexpr int kRowFontSize = 12;
constexpr int kSmallFontSize = 10;
constexpr int kNormalFontSize = 16;

// System messages of a row.
constexpr int kMessageSlotLabel = 182;
constexpr int kMessageEmptySlot = 183;
constexpr int kMessageLevel = 80;
constexpr int kMessageHitPoints = 83;
constexpr int kMessageMagicPoints = 84;
constexpr int kMessageSeparator = 3;
constexpr int kMessageMastered = 105;

// The save list's party sprites: battle animation 9 of image I and variant V, bound to sub-pack 0's entry 10.
constexpr int kSpriteSubPack = 0;
constexpr int kSpriteAnimation = 10;
// Bit of a slot's field flag word that shows the cleared mark.
constexpr int kClearedMarkBit = 0x4;
constexpr int kClearedMarkAnime = 8;
// Party position k stands at 148 + 54 x k from the cell's left edge: 148, 202, 256 and so on.
constexpr int kPartySpriteX = 148;
constexpr int kPartySpriteStep = 54;
constexpr int kPartySpriteY = 56;

// The slot label is the table's own text of its message, not the one-line form that GetSystemMessage makes.
const char* StoredSystemMessage(const GameClass& game, int n) {
    // An absent table, a number outside it or an empty entry gives an empty string, so the result
    // can go straight into a %s.
    const MyLocalStringArray& table = game.messages.system;
    if (table.Entries() == nullptr || n < 0 || n >= table.Count() || table.Entries()[n] == nullptr) return "";
    return table.Entries()[n];
}

// A picture wanted in this draw. It is listed once per key, however many members share it, with
// the first member that asked for it.
struct WantedSprite {
    int key;
    MEMBER_STATUS* member;
};

}  // namespace

// The keys must be 0 before the first LoadUseImage, which would otherwise take random values for
// loaded sprites.
JobsMenuSaveListControl::JobsMenuSaveListControl() {
    kind = kItemSaveList;
    for (int i = 0; i < kSpriteCache; ++i) {
        spriteAnime[i].Initialize();
        spriteKey[i] = 0;
    }
}

JobsMenuSaveListControl::~JobsMenuSaveListControl() {
    JobsMenuSaveListControl::Finalize();
}

// Marks the cache as free but leaves the animation controls alone; a later load binds them again.
void JobsMenuSaveListControl::Initialize() {
    JobsMenuListControl::Initialize();
    for (int& key : spriteKey) key = 0;
}

// Can run more than once, as the destructor calls it too. Clearing the keys together with the
// animations keeps GetCharaAnime from returning a released one.
void JobsMenuSaveListControl::Finalize() {
    JobsMenuListControl::Release();
    // The images stay in their texture slots; the next owner of the slots replaces them.
    for (int i = 0; i < kSpriteCache; ++i) {
        spriteAnime[i].Release();
        spriteKey[i] = 0;
    }
}

// The rows are drawn from the slot table and not from the entries, so only isEnable is set here,
// for empty slots as well. Clearing the keys makes the next draw load its sprites afresh. This is
// not a virtual method: a call through the base type would run the base version and skip both
// steps.
void JobsMenuSaveListControl::Create(int n) {
    JobsMenuListControl::Create(n);
    for (int i = 0; i < itemCount; ++i) items[i].isEnable = true;
    for (int& key : spriteKey) key = 0;
}

// Image 3 and variant 2 of animation 0 give 3 x 256 + 2 = 770. LoadUseImage takes image and
// variant apart again as single bytes, so each must stay below 256.
int JobsMenuSaveListControl::CalcSpriteKey(MEMBER_STATUS& member) {
    int animation = 0, image = 0, variant = 0;
    Game().CalcPlayerJobModelPattern(member, animation, image, variant, false, true, member.status, true);
    return animation * 65536 + image * 256 + variant;
}

// Only looks up and never loads, so null also means that the picture is still waiting for its
// turn. The test against 0 keeps free entries from matching.
QelAnmCtrl* JobsMenuSaveListControl::GetCharaAnime(MEMBER_STATUS* member) {
    if (member == nullptr) return nullptr;
    const int key = CalcSpriteKey(*member);
    for (int i = 0; i < kSpriteCache; ++i) {
        if (spriteKey[i] != 0 && spriteKey[i] == key) return &spriteAnime[i];
    }
    return nullptr;
}

// Works in four steps whose order matters: collect the wanted keys, match them against the cache,
// free what nobody wants, then load. Freeing comes before loading so that the entries given up can
// be filled in the same call.
void JobsMenuSaveListControl::LoadUseImage() {
    GameClass& game = Game();
    const float cellW = cellSize.x, cellH = cellSize.y;
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    WantedSprite wanted[kSpriteCache];
    int wantedCount = 0;
    // Adds a key once. When the list is full, further pictures are ignored, as the cache could not
    // hold them anyway.
    const auto want = [&](int key, MEMBER_STATUS* member) {
        for (int i = 0; i < wantedCount; ++i) {
            if (wanted[i].key == key) return;
        }
        if (wantedCount < kSpriteCache) wanted[wantedCount++] = {key, member};
    };
    // The rows in view and one more above and below.
    for (int r = 0; r < rowCount && r < kSlotTableSize; ++r) {
        // With cells 80 high and a scroll of -200, row 0 at -200 is skipped, but row 1 at -120 is
        // kept although it ends above the list, so its sprites can be ready before it scrolls in.
        const int y = TruncToInt(static_cast<float>(r) * cellH + scroll.y);
        if (static_cast<float>(y) + 2.0f * cellH < 0.0f || static_cast<float>(y) - cellH > static_cast<float>(h - 4)) {
            continue;
        }
        for (int c = 0; c < columnCount; ++c) {
            const int x = TruncToInt(static_cast<float>(c) * cellW + scroll.x);
            if (static_cast<float>(x) + cellW < 0.0f || x > w - 4) continue;
            if (!game.slotTable.slots[r].exists) continue;
            SAVE_SLOT_PREVIEW& preview = game.slotTable.previews[r];
            for (int k = 0; k < kPartySize; ++k) {
                // A negative party value marks an empty position, whose member data is not used.
                if (preview.party[k] >= 0) want(CalcSpriteKey(preview.members[k]), &preview.members[k]);
            }
        }
    }
    bool used[kSpriteCache] = {};
    bool present[kSpriteCache] = {};
    // Sorts both sides at once: used keeps a cache entry from being freed, present keeps a wanted
    // picture from being loaded twice.
    for (int i = 0; i < kSpriteCache; ++i) {
        for (int j = 0; j < wantedCount && spriteKey[i] != 0; ++j) {
            if (wanted[j].key != spriteKey[i]) continue;
            used[i] = true;
            present[j] = true;
        }
    }
    for (int i = 0; i < kSpriteCache; ++i) {
        if (spriteKey[i] == 0 || used[i]) continue;
        game.palette.DisposeImage(kFirstSpriteSlot + i);
        spriteKey[i] = 0;
    }
    // Spreads the loading over several draws: eight missing pictures arrive as 3, 3 and 2.
    int loads = 0;
    for (int j = 0; j < wantedCount && loads < kLoadsPerDraw; ++j) {
        if (present[j]) continue;
        int slot = -1;
        for (int i = 0; i < kSpriteCache && slot < 0; ++i) {
            if (spriteKey[i] == 0) slot = i;
        }
        if (slot < 0) continue;
        const int key = wanted[j].key;
        char name[64];
        // Key 770 gives svchr3_2_1.dat. The animation part of the key does not enter the name.
        std::snprintf(name, sizeof name, "svchr%d_%d_1.dat", (key >> 8) & 0xFF, key & 0xFF);
        game.palette.ReadResourceImageForICP(name, kFirstSpriteSlot + slot, false);
        game.SetBattleAnimeData(&spriteAnime[slot], kSpriteSubPack, kSpriteAnimation);
        spriteAnime[slot].SetImageList(0, GetTexture(kFirstSpriteSlot + slot));
        spriteAnime[slot].SetAnimeID(0);
        // Set last, once image and animation are bound, because a key other than 0 makes the entry
        // visible to GetCharaAnime.
        spriteKey[slot] = key;
        ++loads;
    }
}

// Replaces the base drawing completely, so entry icons, texts and scroll arrows do not appear
// here. The decorated frame comes first and the rows go over it. The sprites are loaded before the
// rows, so that those read in this draw already show.
void JobsMenuSaveListControl::Draw(QelGraphics3D& g) {
    GameClass& game = Game();
    const int x0 = TruncToInt(position.x), y0 = TruncToInt(position.y);
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    const float cellW = cellSize.x, cellH = cellSize.y;
    if (frameType == kFrameDecorated) game.DrawWindowFrame(&g, 25, 0, 0, w, h, alpha, kWhiteTint);
    LoadUseImage();
    g.SetScissor(x0 + 3, y0 + 3, w - 6, h - 6);
    ++drawCount;
    int selectedRow = -1, selectedColumn = -1;
    for (int r = 0; r < rowCount; ++r) {
        const int y = TruncToInt(static_cast<float>(r) * cellH + scroll.y);
        if (static_cast<float>(y) + cellH < 0.0f || y > h - 4) continue;
        for (int c = 0; c < columnCount; ++c) {
            const int e = r * columnCount + c;
            const int x = TruncToInt(static_cast<float>(c) * cellW + scroll.x);
            if (static_cast<float>(x) + cellW < 0.0f || x > w - 4) continue;
            if (isHeaderRow && e > 0 && e < columnCount) continue;
            if (e == selectIndex) {
                selectedRow = r;
                selectedColumn = c;
            }
            const int cw = TruncToInt(isHeaderRow && e == 0 ? cellW * static_cast<float>(columnCount) : cellW);
            // Cells past the entries get an empty frame and no slot text.
            if (e >= itemCount) {
                game.DrawBorderWindow(&g, x + 2, y + 2, cw, TruncToInt(cellH), alpha, 0, 0, isFlashSelected);
                continue;
            }
            DrawSlot(g, r, x, y);
        }
    }
    g.ResetScissor();
    // Drawn after the rows with a scissor that starts 32 units further left, since the row scissor
    // would cut off the part that sticks out. The selection's row stays -1 while it is out of
    // view.
    if (isCursorEnable && isCursorVisible && selectedRow >= 0) {
        g.SetScissor(x0 - 32, y0, w - 4, h);
        int cursorAlpha = 255;
        if (isCursorBlink) cursorAlpha = ++cursorBlinkCount % 2 != 0 ? 0x88 : 0;
        game.DrawCursor(TruncToInt(static_cast<float>(selectedColumn) * cellW + scroll.x) + 8,
                        TruncToInt(static_cast<float>(selectedRow) * cellH + scroll.y) + 10, 0, cursorAlpha, true);
        g.ResetScissor();
    }
    g.SetScissor(x0, y0, w, h);
    game.DrawWindowShadow(&g, -4, 2, w, 32, 0, 9);
    game.DrawWindowShadow(&g, -4, TruncToInt(static_cast<float>(h) - 2.0f), w, 32, 2, 0x21);
    g.ResetScissor();
}

// Offsets in here count from the cell's corner (x, y). Both ways out set the font size to
// kNormalFontSize, not to the size found on entry.
void JobsMenuSaveListControl::DrawSlot(QelGraphics3D& g, int slot, int x, int y) {
    GameClass& game = Game();
    const float cellH = cellSize.y;
    game.DrawBorderWindow(&g, x + 2, y + 2, TruncToInt(cellSize.x), TruncToInt(cellH), alpha, 0, 0, isFlashSelected);
    g.SetFontSize(kRowFontSize);
    game.SetColor(&g, kTextColour);
    // Null texts are skipped, so a missing name or message just leaves its place blank.
    const auto put = [&](const char* s, int dx, int dy, int flags) {
        if (s != nullptr) game.DrawString(&g, s, x + dx, y + dy, flags);
    };
    const auto number = [&](int value, int dx, int dy) { put(game._sprintf("%d", value), dx, dy, kRightMiddle); };
    // Slots count from 0 but are shown from 1. The label comes before the test for a save, so
    // empty slots are numbered too.
    put(game._sprintf("%s%d", StoredSystemMessage(game, kMessageSlotLabel), slot + 1), 38, 14, kLeftTop);
    // The range is tested first because the table must not be read outside its kSlotTableSize
    // slots.
    if (slot < 0 || slot >= kSlotTableSize || !game.slotTable.slots[slot].exists) {
        put(game.GetSystemMessage(kMessageEmptySlot), TruncToInt(2.0f + itemTextOffset.x),
            TruncToInt(2.0f + itemTextOffset.y), kCentre);
        g.SetFontSize(kNormalFontSize);
        return;
    }
    const SAVE_SLOT_INFO& info = game.slotTable.slots[slot];
    SAVE_SLOT_PREVIEW& preview = game.slotTable.previews[slot];
    if ((info.fieldFlagWord & kClearedMarkBit) != 0) {
        game.DrawClockIconAnime(&g, kClearedMarkAnime, 0, static_cast<float>(x + 22),
                                static_cast<float>(y) + 2.0f + cellH * 0.5f, -1, kLeftTop, 0, 255, kWhiteTint);
    }
    put(info.mapName, 122, 14, kLeftTop);
    game.DrawPlayTime(&g, info.playSeconds, x + 74, y + 68, true);
    // The leader is the first occupied position: if position 0 is empty and 1 is taken, member 1
    // is shown. A party without anyone falls back to member 0, which keeps the index in range.
    int leaderPosition = 0;
    while (leaderPosition < kPartySize && preview.party[leaderPosition] < 0) ++leaderPosition;
    MEMBER_STATUS& leader = preview.members[leaderPosition < kPartySize ? leaderPosition : 0];
    put(game.GetSystemMessage(kMessageLevel), 348, 68, kLeftTop);
    // The stored level counts from 0, so 0 is shown as 1. The job level further down is shown as
    // stored.
    number(leader.level + 1, 392, 68);
    put(game.GetSystemMessage(kMessageHitPoints), 448, 54, kLeftTop);
    number(leader.hp, 516, 54);
    put(game.GetSystemMessage(kMessageSeparator), 528, 54, kLeftTop);
    number(leader.Total(MemberTotal::MaxHp), 576, 54);
    put(game.GetSystemMessage(kMessageMagicPoints), 448, 68, kLeftTop);
    number(leader.mp, 516, 68);
    put(game.GetSystemMessage(kMessageSeparator), 528, 68, kLeftTop);
    number(leader.Total(MemberTotal::MaxMp), 576, 68);
    put(game.GetMemberName(leader), 38, 48, kLeftMiddle);

    g.SetFontSize(kSmallFontSize);
    game.DrawIcon(&g, widget_icon::kJob, static_cast<float>(x + 342), static_cast<float>(y + 38), kLeftTop, 0, 255,
                  kWhiteTint);
    // The job number also indexes jobLevels and jobPoints, so an invalid one skips the whole job
    // block.
    const JOB_DATA* job = IsJobNumber(leader.job) ? game.GetJobData(leader.job) : nullptr;
    if (job != nullptr) {
        const int jobLevel = leader.jobLevels[leader.job];
        put(job->name, 348, 40, kLeftTop);
        put(game.GetSystemMessage(kMessageLevel), 463, 40, kLeftTop);
        number(jobLevel, 500, 40);
        // A mastered job shows a message in place of its points and the target. Otherwise the row
        // reads points, separator, target, where job level 2 takes its target from levels[2].
        if (JobManager::isMemberJobMaster(leader.job, leader)) {
            put(game.GetSystemMessage(kMessageMastered), 526, 40, kLeftTop);
        } else {
            number(leader.jobPoints[leader.job], 526, 40);
            put(game.GetSystemMessage(kMessageSeparator), 536, 40, kLeftTop);
            // A job level beyond the table shows no target rather than reading past it.
            if (jobLevel >= 0 && jobLevel < kJobLevelSteps) number(job->levels[jobLevel].points, 566, 40);
        }
    }
    for (int k = 0; k < kPartySize; ++k) {
        if (preview.party[k] < 0) continue;
        QelAnmCtrl* sprite = GetCharaAnime(&preview.members[k]);
        if (sprite == nullptr) continue;
        // Members with the same key share one animation control, so the position has to be set
        // right before each Draw. Empty positions keep their gap.
        sprite->position = fVector3{static_cast<float>(x + kPartySpriteX + kPartySpriteStep * k),
                                    static_cast<float>(y + kPartySpriteY), 0.0f};
        sprite->Draw(g);
    }
    g.SetFontSize(kNormalFontSize);
}
