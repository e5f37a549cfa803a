// Small shared facilities of the game core: owned arrays, packed string tables, first-error texts, Shift-JIS-aware
// replacement, fixed-point curves, the game object's sorts and its random numbers.

#include "game/services/Utilities.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

// ---- owned arrays --------------------------------------------------------------------------------------------------

void intarray::new_int(int n) {
    // The bound keeps n * 4 within an int. A count of zero or less, or a failed allocation, leaves
    // data null and length 0. An earlier block is not released here, so call free before reusing
    // the array.
    data = n > 0 && n <= INT32_MAX / 4 ? static_cast<int32_t*>(_MALLOC(n * 4)) : nullptr;
    length = data != nullptr ? n : 0;
}

// Only this copy of the struct is cleared. Since intarray is passed by value, other copies still
// hold the old pointer and must not be used afterwards.
void intarray::free() {
    _FREE(data);
    data = nullptr;
    length = 0;
}

void StringArray::new_array(int n) {
    slots = n > 0 && n <= INT32_MAX / static_cast<int>(sizeof(char*))
                ? static_cast<char**>(_MALLOC(n * static_cast<int>(sizeof(char*))))
                : nullptr;
    pool = nullptr;
    count = slots != nullptr ? n : 0;
}

// Stores the pointer without copying, so the loaded file must stay in memory until create or
// create_len2byte has packed the records. An index outside the array is ignored.
void StringArray::set(int i, char* record) {
    if (i >= 0 && i < count) slots[i] = record;
}

namespace {

// Packs every slot's record into one pool; `lengthOf` reads a record's prefix, `prefix` is its size in bytes.
template <typename LengthOf>
void PackRecords(StringArray& strings, int prefix, int extraPerSlot, LengthOf lengthOf) {
    // The size is summed in 64 bits so that the limit below tests the true total. One-byte records
    // of lengths 3, 0 and 2 need 4 + 1 + 3 = 8 bytes, and their texts start at 0, 4 and 5.
    int64_t size = 0;
    for (int i = 0; i < strings.count; ++i) size += lengthOf(strings.slots[i]) + extraPerSlot;
    _FREE(strings.pool);
    strings.pool = size > 0 && size < INT32_MAX ? static_cast<char*>(_MALLOC(static_cast<int>(size))) : nullptr;
    // On failure the slots still point at the prefixed records, not at terminated texts.
    if (strings.pool == nullptr) return;
    char* position = strings.pool;
    for (int i = 0; i < strings.count; ++i) {
        const int length = lengthOf(strings.slots[i]);
        if (length > 0) std::memcpy(position, strings.slots[i] + prefix, static_cast<size_t>(length));
        // The slot is redirected only after its record was copied. From here on it no longer has a
        // length prefix, so the same slots must not be packed a second time.
        strings.slots[i] = position;
        // The extra byte is the text's terminator. Nothing here writes it, so it depends on
        // _MALLOC returning zeroed memory.
        position += length + 1;
    }
}

}  // namespace

void StringArray::create() {
    // The prefix is read as unsigned, so a length byte of 200 means 200 and not -56. A null record
    // becomes an empty text.
    PackRecords(*this, 1, 1, [](const char* record) { return record != nullptr ? int{uint8_t(record[0])} : 0; });
}

void StringArray::create_len2byte() {
    PackRecords(*this, 2, 2, [](const char* record) {
        // The prefix is a big-endian signed 16-bit length: bytes 01 2C give 300. A negative length
        // counts as an empty text, which keeps it out of the size sum and the copy.
        const int length = record != nullptr ? ByteView(record, 2).S16Be(0) : 0;
        return length > 0 ? length : 0;
    });
}

void StringArray::free() {
    _FREE(slots);
    _FREE(pool);
    slots = nullptr;
    pool = nullptr;
    count = 0;
}

// The row pointers come first, padded to 8 bytes so that the rows behind them stay aligned.
void* createArray2D(int elemSize, int rows, int cols) {
    if (elemSize <= 0 || rows <= 0 || cols <= 0) return nullptr;
    // With 4-byte pointers, 3 rows need 12 bytes, rounded up to 16. If elemSize is 4 and cols is
    // 5, the rows then start at 16, 36 and 56 and the block is 76 bytes long. Pointers and rows
    // share that block, so a single free releases both.
    const int64_t header = (int64_t{rows} * static_cast<int64_t>(sizeof(void*)) + 7) / 8 * 8;
    const int64_t rowBytes = int64_t{elemSize} * cols;
    const int64_t total = header + rowBytes * rows;
    if (total >= INT32_MAX) return nullptr;
    auto* block = static_cast<uint8_t*>(_MALLOC(static_cast<int>(total)));
    if (block == nullptr) return nullptr;
    auto** rowPointers = reinterpret_cast<uint8_t**>(block);
    for (int i = 0; i < rows; ++i) rowPointers[i] = block + header + i * rowBytes;
    return block;
}

// ---- first error and warning ---------------------------------------------------------------------------------------

namespace {

void KeepFirst(char (&text)[128], const char* format, va_list arguments) {
    // A buffer that already has text is left alone, so the first message survives those that
    // follow from it. A message longer than 127 characters is cut to fit.
    if (text[0] != '\0') return;
    std::vsnprintf(text, sizeof text, format, arguments);
}

}  // namespace

void Error(const char* format, ...) {
    if (g_myApplet == nullptr || format == nullptr) return;
    va_list arguments;
    va_start(arguments, format);
    KeepFirst(g_myApplet->errorText, format, arguments);
    va_end(arguments);
}

void Warning(const char* format, ...) {
    if (g_myApplet == nullptr || format == nullptr) return;
    va_list arguments;
    va_start(arguments, format);
    KeepFirst(g_myApplet->warningText, format, arguments);
    va_end(arguments);
}

const char* getError() {
    return g_myApplet != nullptr && g_myApplet->errorText[0] != '\0' ? g_myApplet->errorText : nullptr;
}

// The buffer holds at least 12 bytes.
char* toString(char* buffer, int n) {
    // Twelve bytes are just enough for the longest value, -2147483648, which has 11 characters and
    // a terminator.
    std::snprintf(buffer, 12, "%d", n);
    return buffer;
}

// ---- Shift-JIS -----------------------------------------------------------------------------------------------------

bool ismbblead(char c) {
    // The cast matters where char is signed: 0x81 would otherwise compare as a negative number and
    // never match. Bytes 0xA0 to 0xDF lie between the two lead ranges and count as single
    // characters.
    const auto byte = static_cast<uint8_t>(c);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void replace(char* text, char from, char to) {
    if (text == nullptr) return;
    for (char* p = text; *p != '\0';) {
        // A trail byte can equal an ASCII character, such as 0x5C, the backslash, so two-byte
        // characters are stepped over whole. Replacing inside one would turn it into another
        // character.
        if (ismbblead(*p)) {
            // A lead byte at the very end has no partner; skipping two bytes would run past the
            // terminator.
            if (p[1] == '\0') return;
            p += 2;
            continue;
        }
        if (*p == from) *p = to;
        ++p;
    }
}

// ---- fixed-point trigonometry and curves ---------------------------------------------------------------------------

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr double kMicroScale = 4096.0;

}  // namespace

// Takes whole degrees and returns the sine with 4096 standing for 1.0, cut toward zero: 45 gives
// 2896 and -45 gives -2896.
int Micro3DApp_sin(int degrees) {
    const float angle = static_cast<float>(degrees) * kDegreesToRadians;
    return static_cast<int>(kMicroScale * std::sin(static_cast<double>(angle)));
}

int Micro3DApp_cos(int degrees) {
    const float angle = static_cast<float>(degrees) * kDegreesToRadians;
    return static_cast<int>(kMicroScale * std::cos(static_cast<double>(angle)));
}

int Micro3DApp_sqrt(int n) {
    // The root is rounded down, so 10 gives 3; zero and negative input give 0.
    return n > 0 ? static_cast<int>(std::sqrt(static_cast<double>(n))) : 0;
}

// floor(256 sin(i pi / 128)) for i = 0 .. 64, except entry 36, which the game has always used as 196.
const int16_t g_QuarterSineTable[65] = {
    0,   6,   12,  18,  25,  31,  37,  43,  49,  56,  62,  68,  74,  80,  86,  92,  97,  103, 109, 115, 120, 126,
    131, 136, 142, 147, 152, 157, 162, 167, 171, 176, 181, 185, 189, 193, 196, 201, 205, 209, 212, 216, 219, 222,
    225, 228, 231, 234, 236, 238, 241, 243, 244, 246, 248, 249, 251, 252, 253, 254, 254, 255, 255, 255, 256};

// 256 steps to the circle, any angle (taken modulo 256), the result from -256 to 256.
int GameClass::GetSin(int angle) const {
    constexpr int kQuarter = 64;
    constexpr int kHalf = 128;
    // The mask also wraps negative angles, so -1 becomes 255. One quarter serves the whole circle
    // by mirroring and negating: 200 gives b = 72, past the quarter, so the result is -table[56] =
    // -251.
    const int a = angle & 255;
    if (a <= kQuarter) return g_QuarterSineTable[a];
    if (a <= kHalf) return g_QuarterSineTable[kHalf - a];
    const int b = a - kHalf;
    return b <= kQuarter ? -g_QuarterSineTable[b] : -g_QuarterSineTable[kHalf - b];
}

// An arc that is 0 at t = 0 and t = length and reaches height halfway. With height 10 and length
// 20, t = 10 gives (-200 + 400) / 20 = 10, and t = 5 gives (-50 + 200) / 20 = 7 after truncation.
// A zero length returns -1 instead of dividing.
int GameClass::GetParabolaY(int height, int t, int length) const {
    if (length == 0) return -1;
    const int64_t h = height;
    return static_cast<int>((-4 * h * t * t / length + 4 * h * t) / length);
}

// 8.8 fixed point; t in 1/256 steps from p1 (0) to p2 (256). The end segments mirror their one tangent.
int GameClass::CalcCatmullRomSplinePoint(int p0, int p1, int p2, int p3, int t) const {
    const int64_t t2 = (int64_t{t} * t) >> 8;
    const int64_t t3 = (t2 * t) >> 8;
    int64_t m1 = (int64_t{p2} - p0) * 128;
    int64_t m2 = (int64_t{p3} - p1) * 128;
    // A doubled end point marks the first or last segment, which has no neighbour to take a slope
    // from. For 10, 10, 20, 30 the far tangent m2 is 2560, so m1 becomes 10 * 256 - 2560 = 0.
    if (p0 == p1) {
        m1 = (int64_t{p2} - p0) * 256 - m2;
    } else if (p2 == p3) {
        m2 = (int64_t{p3} - p1) * 256 - m1;
    }
    // The weights are in 1/256 and h00 + h01 is 256. For points 0, 10, 20, 30 at t = 128, h00 and
    // h01 are both 128 and the tangent terms cancel, giving 983040 >> 16 = 15.
    const int64_t h00 = 2 * t3 - 3 * t2 + 256;
    const int64_t h01 = 3 * t2 - 2 * t3;
    const int64_t h10 = t3 - 2 * t2 + t;
    const int64_t h11 = t3 - t2;
    return static_cast<int>((int64_t{p1} * 256 * h00 + int64_t{p2} * 256 * h01 + m1 * h10 + m2 * h11) >> 16);
}

// ---- sorts ---------------------------------------------------------------------------------------------------------

// Thirds and remainders are summed apart; the floor of the mean then fits, and is moved toward zero.
int64_t MeanOfThree(int64_t a, int64_t b, int64_t c) {
    const int64_t thirds = a / 3 + b / 3 + c / 3;
    const int64_t remainders = a % 3 + b % 3 + c % 3;
    // The remainders add up to between -6 and 6, and division truncates, so negative sums need
    // their own floor. For keys -1, 0 and -1 the sum is -2 and its floor -1; as that is inexact,
    // the last step moves the mean to 0.
    const int64_t floorOfRemainders = remainders >= 0 ? remainders / 3 : -((2 - remainders) / 3);
    const int64_t meanFloor = thirds + floorOfRemainders;
    const bool inexact = remainders != floorOfRemainders * 3;
    return meanFloor < 0 && inexact ? meanFloor + 1 : meanFloor;
}

// A full stack drops the range: the sort area is fixed and holds 150.
void GameClass::AddQuickSortStack(int low, int high) {
    if (low >= high || sort.sortStackCount >= kSortStackDepth) return;
    sort.sortStack[sort.sortStackCount].low = static_cast<int16_t>(low);
    sort.sortStack[sort.sortStackCount].high = static_cast<int16_t>(high);
    ++sort.sortStackCount;
}

// Sorts sortKey[low .. high] ascending, moving values[low .. high] alongside. Callers make the keys distinct.
void GameClass::QuickSort(int* values, int low, int high) {
    if (low < 0) low = 0;
    if (high >= kSortKeys) high = kSortKeys - 1;
    if (values == nullptr || low >= high) return;
    int64_t* key = sort.sortKey;
    sort.sortStackCount = 0;
    AddQuickSortStack(low, high);
    while (sort.sortStackCount > 0) {
        --sort.sortStackCount;
        const int l = sort.sortStack[sort.sortStackCount].low;
        const int r = sort.sortStack[sort.sortStackCount].high;
        if (l >= r) continue;
        const int m = l + (r - l) / 2;
        // The pivot is a mean and need not be one of the keys, so the scans below are also stopped
        // by the ends of the range. Keys 5, 1, 9 give pivot 5; swapping the first two leaves 1, 5,
        // 9.
        const int64_t pivot = MeanOfThree(key[l], key[m], key[r]);
        int i = l;
        int j = r;
        while (true) {
            while (i < r && key[i] < pivot) ++i;
            while (j > l && key[j] > pivot) --j;
            if (i >= j || key[i] == key[j]) break;
            std::swap(key[i], key[j]);
            std::swap(values[i], values[j]);
        }
        // A range of two is already in order after the exchange above. If i were still at l, the
        // right part would be the same range again and the loop would not end.
        if (l + 1 < r && i != l) {
            AddQuickSortStack(l, i - 1);
            AddQuickSortStack(i, r);
        }
    }
}

// An exchange sort: largest first, equal keys keeping their order; or, ascending, smallest first.
void GameClass::IndexSort(intarray sortKeys, intarray values, bool ascending) {
    if (sortKeys.data == nullptr) return;
    const int n = sortKeys.length;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const bool exchange =
                ascending ? sortKeys.data[i] >= sortKeys.data[j] : sortKeys.data[i] < sortKeys.data[j];
            if (!exchange) continue;
            std::swap(sortKeys.data[i], sortKeys.data[j]);
            // The arrays arrive by value but share the caller's data, so the exchange is visible
            // there. Values may be shorter than the keys: since i is below j, testing j covers
            // both indexes.
            if (values.data != nullptr && j < values.length) std::swap(values.data[i], values.data[j]);
        }
    }
}

int GameClass::Rand(int n) const {
    // Zero is answered before the modulo, which would divide by it. For a positive n the result
    // runs from 0 to n - 1.
    if (n == 0) return 0;
    return static_cast<int>((GetRand() & 0x7FFFFFFF) % n);
}
