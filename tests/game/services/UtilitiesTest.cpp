/*
 * Checks the game's helper routines against fixed numbers: integer maths, text handling, sorting,
 * array allocation and error reporting. The tests are independent of each other and share only the
 * fixture, whose game object holds the sort keys that QuickSort works on. Expected values are
 * written out by hand or rebuilt from the input, so a change in rounding, wrap-around or
 * truncation shows up as a failed case.
 */
#include <cstring>
#include <functional>

#include "tests/game/data/DataFixture.h"

namespace {

using UtilitiesTest = DataFixture;

// A full circle is 256 steps and the amplitude is 256. Angles wrap in both directions: -300 is the
// same as -44, just short of the trough at -64, and gives -225. The pair 36 and 92 mirror each
// other around the peak at 64, so both give 196.
TEST_F(UtilitiesTest, SineRunsTheFullCircleInQuarterTableSteps) {
    const struct {
        int angle, expected;
    } cases[] = {{0, 0},      {36, 196},       {64, 256},    {92, 196}, {128, 0}, {192, -256},
                 {-64, -256}, {256 + 64, 256}, {-300, -225}, {1, 6},    {127, 6}, {129, -6}};
    for (const auto& c : cases) EXPECT_EQ(game.GetSin(c.angle), c.expected) << c.angle;
}

// The height follows 4 * height * t * (length - t) / length². For 32, 4, 16 that is 4 * 32 * 4 *
// 12 / 256 = 24. A length of zero cannot be divided by and gives -1.
TEST_F(UtilitiesTest, AJumpPeaksAtHalfItsLength) {
    const struct {
        int height, t, length, expected;
    } cases[] = {{32, 8, 16, 32}, {32, 0, 16, 0}, {32, 16, 16, 0}, {32, 4, 16, 24}, {5, 3, 0, -1}};
    for (const auto& c : cases) EXPECT_EQ(game.GetParabolaY(c.height, c.t, c.length), c.expected) << c.t;
}

// The last argument runs from 0 to 256, and the outer points only shape the curve. Halfway, the
// value is (-p0 + 9 * p1 + 9 * p2 - p3) / 16, so 0, 0, 100, 100 gives (900 - 100) / 16 = 50.
TEST_F(UtilitiesTest, ACurveRunsFromItsSecondPointToItsThird) {
    EXPECT_EQ(game.CalcCatmullRomSplinePoint(0, 10, 20, 30, 0), 10);
    EXPECT_EQ(game.CalcCatmullRomSplinePoint(0, 10, 20, 30, 256), 20);
    EXPECT_EQ(game.CalcCatmullRomSplinePoint(0, 10, 20, 30, 128), 15);
    EXPECT_EQ(game.CalcCatmullRomSplinePoint(0, 0, 100, 100, 128), 50);
}

TEST_F(UtilitiesTest, ReplaceStepsOverDoubleByteCharacters) {
    // The literal is split because a hex escape takes in all hex digits after it: \x61 followed
    // directly by 'a' would be one longer escape. The closing \x81 has only the terminator after
    // it, which must not be stepped over as a trail byte.
    char text[] =
        "a\x82\x61"
        "a/\x81";  // a trail byte equal to 'a', then a lead byte before the end
    replace(text, 'a', 'b');
    EXPECT_STREQ(text,
                 "b\x82\x61"
                 "b/\x81");
    EXPECT_TRUE(ismbblead('\x81'));
    EXPECT_TRUE(ismbblead('\xFC'));
    EXPECT_FALSE(ismbblead('\xA0'));
}

TEST_F(UtilitiesTest, IndexSortMovesTheValuesAlongside) {
    intarray keys{};
    intarray values{};
    keys.new_int(3);
    values.new_int(3);
    const int k[] = {3, 1, 2};
    const int v[] = {30, 10, 20};
    std::memcpy(keys.data, k, sizeof k);
    std::memcpy(values.data, v, sizeof v);
    game.IndexSort(keys, values, true);
    EXPECT_EQ(std::vector<int>(keys.data, keys.data + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::vector<int>(values.data, values.data + 3), (std::vector<int>{10, 20, 30}));
    // The keys are already ascending from the first call, so this pass has to turn both arrays
    // round.
    game.IndexSort(keys, values, false);
    EXPECT_EQ(std::vector<int>(values.data, values.data + 3), (std::vector<int>{30, 20, 10}));
    keys.free();
    values.free();
    EXPECT_EQ(keys.data, nullptr);
    EXPECT_EQ(keys.length, 0);
}

TEST_F(UtilitiesTest, QuickSortOrdersDistinctKeysAndTheirValues) {
    const int64_t keys[] = {50, -7, 300000000000, 12, 0, 99, 3, -400, 8, 41, 77, 5};
    constexpr int n = static_cast<int>(std::size(keys));
    int values[n];
    for (int i = 0; i < n; ++i) {
        // QuickSort reads its keys from the game object, not from an argument, so they must be in
        // place before the call. Its bounds are inclusive, hence n - 1.
        game.sort.sortKey[i] = keys[i];
        // Each value starts as its own index, so after the sort values[i] tells where the key now
        // at i came from.
        values[i] = i;
    }
    game.QuickSort(values, 0, n - 1);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(game.sort.sortKey[i], keys[values[i]]) << i;
        if (i > 0) {
            EXPECT_LT(game.sort.sortKey[i - 1], game.sort.sortKey[i]) << i;
        }
    }
}

// The extreme cases have sums that do not fit 64 bits, yet the exact mean must come out. Two max
// and one min add up to 9223372036854775806, and a third of that is 3074457345618258602. With max,
// min and 0 the sum is -1, which rounds to 0.
TEST(SortPivot, TheMeanOfThreeKeysRoundsTowardZeroAtEveryRange) {
    constexpr int64_t max = INT64_MAX;
    constexpr int64_t min = INT64_MIN;
    const struct {
        int64_t a, b, c, expected;
    } cases[] = {{1, 2, 3, 2},
                 {0, 0, 1, 0},
                 {0, 0, -1, 0},
                 {-1, -1, -2, -1},
                 {1, 1, -3, 0},
                 {-2, -2, -2, -2},
                 {50, -7, 300000000000, 100000000014},
                 {max, max, max, max},
                 {min, min, min, min},
                 {max, max, min, 3074457345618258602},
                 {min, min, max, -3074457345618258603},
                 {max, min, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(MeanOfThree(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
}

TEST_F(UtilitiesTest, QuickSortOrdersAFullKeyAreaInAnyStartingOrder) {
    // Item sorts fill all 300 keys; the pending ranges must fit the fixed stack whatever order they come in.
    const auto ascending = [](int i) { return int64_t{i}; };
    const auto descending = [](int i) { return int64_t{kSortKeys - i}; };
    // Even numbers rise through the first half and odd ones fall through the second: 0, 2, ...
    // 298, then 301, 299, ... 3. No key occurs twice, which the strict comparison below depends
    // on.
    const auto organPipe = [](int i) { return int64_t{i < kSortKeys / 2 ? 2 * i : 2 * (kSortKeys - i) + 1}; };
    // The index in the low 20 bits keeps the keys distinct whatever the upper part is.
    const auto scattered = [](int i) { return int64_t{(i * 7919) % kSortKeys} << 20 | i; };
    const std::function<int64_t(int)> orders[] = {ascending, descending, organPipe, scattered};
    for (size_t order = 0; order < std::size(orders); ++order) {
        int values[kSortKeys];
        for (int i = 0; i < kSortKeys; ++i) {
            game.sort.sortKey[i] = orders[order](i);
            values[i] = i;
        }
        game.QuickSort(values, 0, kSortKeys - 1);
        for (int i = 0; i < kSortKeys; ++i) {
            // The generator is called again with the original index, so no copy of the unsorted
            // keys is needed.
            ASSERT_EQ(game.sort.sortKey[i], orders[order](values[i])) << order << " " << i;
            if (i > 0) {
                ASSERT_LT(game.sort.sortKey[i - 1], game.sort.sortKey[i]) << order << " " << i;
            }
        }
    }
}

TEST_F(UtilitiesTest, RandomNumbersStayBelowTheBound) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(game.Rand(1), 0);
        const int r = game.Rand(7);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 7);
    }
    EXPECT_EQ(game.Rand(0), 0);
}

TEST_F(UtilitiesTest, ArraysOfRowsSitBehindAlignedRowPointers) {
    // The arguments are element size, rows and columns. The block begins with three 8-byte row
    // pointers, which puts row 0 at byte 24 and each further row 5 * 4 = 20 bytes on.
    auto** rows = static_cast<int32_t**>(createArray2D(4, 3, 5));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(rows[0]) % 8, 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(rows[i]) % alignof(int32_t), 0u);
        EXPECT_EQ(reinterpret_cast<uint8_t*>(rows[i]) - reinterpret_cast<uint8_t*>(rows), 24 + i * 20);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(rows[i][j], 0);
    }
    rows[2][4] = 7;  // the last element is inside the block
    EXPECT_EQ(createArray2D(4, 0, 5), nullptr);
}

TEST_F(UtilitiesTest, StringArraysPackTheirRecordsIntoOnePool) {
    // Each record starts with its length, here one byte. In the two-byte form further down the
    // high byte comes first, so 00 02 means 2, and FF FF reads as a negative length and yields an
    // empty string.
    char one[] =
        "\x03"
        "abc";
    char empty[] = "\x00";
    char two[] =
        "\x00\x02"
        "hi";
    char negative[] =
        "\xFF\xFF"
        "x";
    StringArray strings{};
    strings.new_array(3);
    strings.set(0, one);
    strings.set(1, empty);
    strings.set(7, one);  // outside the table: ignored
    strings.create();
    EXPECT_STREQ(strings.slots[0], "abc");
    EXPECT_STREQ(strings.slots[1], "");
    // Slot 2 was never set, yet it must hold an empty string rather than a null pointer.
    EXPECT_STREQ(strings.slots[2], "");
    strings.free();
    EXPECT_EQ(strings.count, 0);

    strings.new_array(2);
    strings.set(0, two);
    strings.set(1, negative);
    strings.create_len2byte();
    EXPECT_STREQ(strings.slots[0], "hi");
    EXPECT_STREQ(strings.slots[1], "");
    strings.free();
}

TEST_F(UtilitiesTest, OnlyTheFirstErrorIsKept) {
    EXPECT_EQ(getError(), nullptr);
    Error("map %d", 7);
    Error("later");
    Warning("low %s", "memory");
    EXPECT_STREQ(getError(), "map 7");
    EXPECT_STREQ(g_myApplet->warningText, "low memory");
    // Twelve bytes fit the longest int, -2147483648, with its terminator.
    char buffer[12];
    EXPECT_STREQ(toString(buffer, -42), "-42");
    EXPECT_EQ(Micro3DApp_sin(90), 4095);  // the angle is formed in float, a little past 90 degrees
    EXPECT_EQ(Micro3DApp_cos(60), 2047);
    EXPECT_EQ(Micro3DApp_sqrt(99), 9);
}

}  // namespace
