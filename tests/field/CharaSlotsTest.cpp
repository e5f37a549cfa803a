/*
 * Checks a field character's record from its raw saved bytes up to its use in a slot. The slot
 * tests start from a fixture whose constructor has already put the slots into their free state, so
 * each one then fills a slot through the player, an event header or direct writes and reads the
 * record back. A slot counts as free by its event id of -1, and new characters go into the first
 * such slot, so the order of calls within a test decides which slot number it must look at.
 */
#include <cstring>
#include <set>

#include "tests/field/CharaFixture.h"

namespace {

using CharaSlotsTest = CharaFixture;

// Needs no game or field, only the byte layout: a member added, resized or reordered in the record
// moves later ones off the offsets used here. The bytes are little-endian, so 02 01 reads as
// 0x0102, 258.
TEST(CharaRecordTest, TheSavedRecordReadsFromItsPinnedBytes) {
    uint8_t bytes[152] = {};
    // Bytes not put stay zero, so a field read from a wrong offset mostly gives 0 instead of its
    // expected value.
    const auto put = [&bytes](int at, std::initializer_list<uint8_t> values) {
        std::memcpy(bytes + at, values.begin(), values.size());
    };
    put(0, {0x02, 0x01});                // eventId 258
    put(12, {0x00, 0x00, 0x20, 0x42});   // height 40.0f
    // Bit 15 is set on purpose: read as a signed 16-bit number this would be -29631 and the
    // comparison with 0x8C41 would fail.
    put(42, {0x41, 0x8C});               // flags 0x8C41, unsigned
    put(46, {0x05, 0x00});               // slot 5
    put(48, {0x00, 0x00, 0xC9, 0x42});   // posX 100.5f
    put(58, {0x03, 0x00});               // lookDir 3
    // 200 is above 127, so the packed value has its top bit set. Sign extension while unpacking
    // would fill the bits above the row, which the level check below would show.
    put(94, {0x07, 0xC8});               // packedCell: column 7, row 200
    put(112, {0x00, 0x00, 0x00, 0x40});  // moveStart x 2.0f
    put(136, {0x01});                    // inputMove
    put(142, {0xFF, 0xFF});              // rangeEvent1 -1
    put(146, {0x01, 0x00});              // blockBox
    put(149, {0x01});                    // restoreFacing

    FieldCharaData chara;
    std::memcpy(&chara, bytes, sizeof bytes);
    EXPECT_EQ(chara.eventId, 258);
    EXPECT_EQ(chara.height, 40.0f);
    EXPECT_EQ(chara.flags, 0x8C41);
    EXPECT_EQ(chara.slot, 5);
    EXPECT_EQ(chara.posX, 100.5f);
    EXPECT_EQ(chara.lookDir, 3);
    EXPECT_EQ(FieldClass2::CompressToCellX(chara.PackedCell()), 7);
    EXPECT_EQ(FieldClass2::CompressToCellY(chara.PackedCell()), 200);
    EXPECT_EQ(FieldClass2::CompressToCellZ(chara.PackedCell()), 0) << "row 200 must not smear into the level";
    EXPECT_EQ(chara.moveStart[0], 2.0f);
    EXPECT_EQ(chara.inputMove, 1);
    EXPECT_EQ(chara.rangeEvent1, -1);
    EXPECT_EQ(chara.blockBox, 1);
    EXPECT_EQ(chara.restoreFacing, 1);

    // Copying the record out again must give the same 152 bytes, including those no field check
    // above reads.
    uint8_t back[152];
    std::memcpy(back, &chara, sizeof back);
    EXPECT_EQ(std::memcmp(back, bytes, sizeof bytes), 0);
}

TEST_F(CharaSlotsTest, EverySlotStartsFreeWithTheConstantsAndThePlayerTakesSlotZero) {
    for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
        const FieldCharaData& c = *field.GetChara(slot);
        ASSERT_EQ(c.slot, slot);
        EXPECT_EQ(c.eventId, -1);
        EXPECT_EQ(c.imageEntry, -1);
        EXPECT_EQ(c.commandEvent, -1);
        EXPECT_EQ(c.rangeEvent2, -1);
        // Compared whole, so a default flag that is added or dropped fails here as well.
        EXPECT_EQ(c.flags, 0x0443);
        EXPECT_EQ(c.standType, 1);
        EXPECT_EQ(c.speed, 1);
        EXPECT_EQ(c.keptSpeed, 1);
        EXPECT_EQ(c.frequency, 1);
        EXPECT_EQ(c.alpha, 3);
        EXPECT_EQ(c.animeSpeed, 2);
        EXPECT_EQ(c.sizeClass, 1);
        // The centre of column 0: cells are 32 pixels wide, so 0 * 32 + 16.
        EXPECT_EQ(c.posX, 16.0f);
        EXPECT_EQ(c.lookDir, kFaceDown);
    }
    // Asking for an empty slot does not claim it. The player pointer already refers to slot 0
    // before the player is set up.
    EXPECT_EQ(field.GetCharaOfEmpty(), field.GetChara(0));
    EXPECT_EQ(field.player.player, field.GetChara(0));

    // Layer 1, cell (3, 4), offset (5, -6): the position becomes (117, 138), which still lies in
    // row 4 since 138 / 32 is 4.
    field.InitPlayer(1, 3, 4, kMoveLeft, 5, -6);
    FieldCharaData& p = *field.GetChara(0);
    EXPECT_EQ(field.GetCharaOfEventID(kPlayerEventId), &p);
    EXPECT_EQ(field.GetCharaOfEmpty(), field.GetChara(1));
    // Differs from the 1 a free slot holds, so the setup itself must have written it, and the
    // player state must carry the same number.
    EXPECT_EQ(p.speed, 2);
    EXPECT_EQ(field.player.playerSpeed, 2);
    EXPECT_EQ(p.state, kCharaStateControl);
    EXPECT_EQ(p.layer, 1);
    EXPECT_EQ(p.posX, 3 * 32 + 16 + 5.0f);
    EXPECT_EQ(p.posY, 4 * 32 + 16 - 6.0f);
    EXPECT_EQ(p.cellY, 4);
    EXPECT_EQ(p.lookDir, kFaceLeft);
    EXPECT_TRUE(p.Has(chara_flag::kShown));
    EXPECT_EQ(field.GetCharaOfPosition(1, 3, 4), &p);
    // The layer is part of the match: the same cell on layer 0 is empty.
    EXPECT_EQ(field.GetCharaOfPosition(0, 3, 4), nullptr);
    FieldClass2::SetCharaFlagsDisabled(&p, chara_flag::kPresent);
    EXPECT_EQ(field.GetCharaOfPosition(1, 3, 4), nullptr) << "only present characters are found by position";
}

// A character event's 70-byte header.
std::vector<uint8_t> Header(int id, int charaFlags) {
    std::vector<uint8_t> h(kEventHeaderBytes, 0);
    // The id is stored high byte first, unlike in the saved record: 500 is 01 F4.
    h[0] = static_cast<uint8_t>(id >> 8);
    h[1] = static_cast<uint8_t>(id);
    h[2] = 3;     // column
    h[3] = 4;     // row
    h[6] = 0xFE;  // offset x -2
    h[7] = 5;
    h[8] = 0x3;  // options: solid, option 1
    h[42] = 7;
    h[43] = 9;
    h[44] = 30;  // vanish animation
    h[48] = 1;
    h[56] = 2;
    h[57] = 3;
    h[58] = 3;  // wander
    h[59] = kMoveLeft;
    h[60] = static_cast<uint8_t>(charaFlags);
    h[61] = 2;
    h[62] = 1;  // column offset
    h[64] = 1;
    h[66] = 0xFF;  // range limit, signed: non-zero
    h[67] = 1;
    return h;
}

TEST_F(CharaSlotsTest, AnEventCharacterIsPlacedFromItsHeaderAndStartsHidden) {
    const std::vector<uint8_t> header = Header(42, chara_flag::kAnimated);
    field.InitEventData(FieldEventHeader(header.data()));
    const FieldCharaData& c = *field.GetChara(0);
    EXPECT_EQ(c.eventId, 42);
    EXPECT_EQ(c.layer, 1);
    // Column 3 plus the column offset 1 gives cell 4, so 4 * 32 + 16 - 2 = 142.
    EXPECT_EQ(c.posX, (3 + 1) * 32 + 16 - 2.0f);
    EXPECT_EQ(c.posY, 4 * 32 + 16 + 5.0f);
    EXPECT_EQ(c.lookDir, kFaceLeft);
    EXPECT_EQ(c.animeData, 7);
    EXPECT_EQ(c.standType, 9);
    EXPECT_EQ(c.speed, 2);
    EXPECT_EQ(c.defaultSpeed, 2);
    EXPECT_EQ(c.autoPattern, 3);
    EXPECT_EQ(c.rangeLimited, 1);
    EXPECT_EQ(c.blockBox, 1);
    EXPECT_EQ(c.sizeClass, 2);
    EXPECT_EQ(c.animeSpeed, 3);
    EXPECT_EQ(c.flags, chara_flag::kAnimated | chara_flag::kSolid | chara_flag::kEventOption1)
        << "the header's flags replace the slot's";
    EXPECT_EQ(c.state, kCharaStateHide);
    EXPECT_EQ(c.action, kActionVanish);
    EXPECT_EQ(c.animeId, 30) << "the vanish animation";

    // Kept visible when hidden: shown and present, still in state hide. Appearing shows the other.
    field.InitEventData(FieldEventHeader(Header(43, chara_flag::kKeepShownWhenHidden).data()));
    // Event 42 still holds slot 0, so this one lands in slot 1.
    FieldCharaData& kept = *field.GetChara(1);
    EXPECT_TRUE(kept.Has(chara_flag::kShown));
    EXPECT_FALSE(kept.Has(chara_flag::kAppeared));
    EXPECT_EQ(kept.state, kCharaStateHide);
    field.SetCharaAppear(field.GetChara(0));
    EXPECT_TRUE(field.GetChara(0)->Has(chara_flag::kAppearedShown));
    EXPECT_EQ(field.GetChara(0)->state, kCharaStateAuto);

    // Same header but for one byte, so the missing character can only be due to the event's kind.
    std::vector<uint8_t> object = Header(44, 0);
    object[9] = 1;  // not a character event
    field.InitEventData(FieldEventHeader(object.data()));
    EXPECT_EQ(field.GetCharaOfEventID(44), nullptr);
}

TEST_F(CharaSlotsTest, WithEverySlotTakenNoFurtherEventCharacterIsMade) {
    // With ids from 0 up, no slot keeps the -1 that marks it free.
    for (int slot = 0; slot < kFieldCharaSlots; ++slot) field.GetChara(slot)->eventId = static_cast<int16_t>(slot);
    // A copy taken before the call, compared byte by byte afterwards, shows that a full table
    // leaves this slot as it was instead of reusing it.
    const FieldCharaData last = *field.GetChara(71);
    field.InitEventData(FieldEventHeader(Header(500, 0).data()));
    EXPECT_EQ(field.GetCharaOfEventID(500), nullptr);
    EXPECT_EQ(field.GetCharaOfEmpty(), nullptr);
    EXPECT_EQ(std::memcmp(&last, field.GetChara(71), sizeof last), 0);
}

TEST_F(CharaSlotsTest, FacingFollowsTheMoveDirectionUnlessFixed) {
    FieldCharaData& c = *field.GetChara(3);
    // Move directions 0 to 3 face the same number; 4 to 7 fold onto 0 and 1 by their remainder on
    // division by 2.
    const struct { int moveDir, facing; } facings[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 1}, {6, 0}, {7, 1}};
    for (const auto& f : facings) {
        field.SetCharaMoveDir(&c, f.moveDir);
        EXPECT_EQ(c.moveFacing, f.facing) << f.moveDir;
        EXPECT_EQ(c.lookDir, f.facing) << f.moveDir;
    }

    field.SetCharaMoveDir(&c, kMoveLeft);
    FieldClass2::SetCharaFlagsEnabled(&c, chara_flag::kFacingFixed);
    field.SetCharaMoveDir(&c, kMoveRight);
    EXPECT_EQ(c.moveDir, kMoveRight);
    EXPECT_EQ(c.moveFacing, kFaceRight);
    EXPECT_EQ(c.lookDir, kFaceLeft) << "fixed facing";
    // With true as the last argument the turn happens although the facing is still fixed, and the
    // facing it replaces is kept as the last one.
    field.SetCharaLookDir(&c, kFaceUp, true);
    EXPECT_EQ(c.lookDir, kFaceUp);
    EXPECT_EQ(c.lastLookDir, kFaceLeft);
}

TEST_F(CharaSlotsTest, DirectionsTowardsAnotherFollowTheLongerAxis) {
    // On a tie the vertical axis wins, so (2, -2) faces up, and the same cell gives down. Rows
    // grow downwards.
    const struct {
        int dx, dy, facing;
    } cells[] = {{0, 0, kFaceDown},   {0, -3, kFaceUp}, {2, 0, kFaceRight}, {-2, 0, kFaceLeft},
                 {3, -2, kFaceRight}, {2, -2, kFaceUp}, {-1, 5, kFaceDown}, {-4, 1, kFaceLeft}};
    for (const auto& c : cells) {
        EXPECT_EQ(FieldClass2::GetDirOfRelative(10, 10, 10 + c.dx, 10 + c.dy), c.facing) << c.dx << "," << c.dy;
    }

    FieldCharaData a{};
    FieldCharaData b{};
    // Two characters at the same position have no direction between them, and the first one's move
    // direction is the answer, as the first row below expects.
    a.moveDir = kMoveRight;
    // Here a tie goes to the horizontal axis, (-3, 3) facing left, the reverse of the cell
    // version. Half a pixel is enough to count, so the difference must not be cut to whole pixels
    // first.
    const struct {
        float dx, dy;
        int facing;
    } pixels[] = {{0, 0, kMoveRight}, {1, -2, kFaceUp}, {-3, 3, kFaceLeft}, {0.5f, 0, kFaceRight}, {0, 1, kFaceDown}};
    for (const auto& p : pixels) {
        b.posX = a.posX + p.dx;
        b.posY = a.posY + p.dy;
        EXPECT_EQ(FieldClass2::GetDirOfLookAt(&a, &b), p.facing) << p.dx << "," << p.dy;
    }

    // The given direction must never come up and the other three must all do so. With roughly even
    // draws, 200 tries miss one of them with a chance far below one in a billion.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int d = FieldClass2::GetDirOfRandom(kFaceLeft);
        EXPECT_NE(d, kFaceLeft);
        seen.insert(d);
    }
    EXPECT_EQ(seen, (std::set<int>{kFaceUp, kFaceDown, kFaceRight}));
}

TEST_F(CharaSlotsTest, TheDrawingPositionAddsTheOffsetAndTheShakeOfItsTarget) {
    FieldCharaData& c = *field.GetChara(4);
    c.posX = 100.75f;
    c.posY = 50.5f;
    c.drawOffsetX = 3;
    c.drawOffsetY = 9;  // applied by the drawing, not here
    field.screen.shake.offsetX = 5;
    field.screen.shake.offsetY = -2;
    // 100.75 + 3 is 103.75, cut to 103; 50.5 is cut to 50. The shake offsets are set but not
    // added, as nothing is targeted yet.
    EXPECT_EQ(field.GetCharaAnimePositionX(&c), 103);
    EXPECT_EQ(field.GetCharaAnimePositionY(&c), 50);
    // Targets are a bit mask by slot, bit 4 for slot 4. The shake then gives 108.75 and 48.5, cut
    // to 108 and 48.
    field.screen.shake.targets[0] = 1u << 4;
    EXPECT_EQ(field.GetCharaAnimePositionX(&c), 108);
    EXPECT_EQ(field.GetCharaAnimePositionY(&c), 48);
    field.screen.shake.targets[0] = 0;
    // Shaking everything reaches the character even with its own target bit cleared.
    field.screen.shake.everything = 1;
    EXPECT_EQ(field.GetCharaAnimePositionX(&c), 108);
}

}  // namespace
