/*
 * Reads the wall clock, breaks it into local time, hands out random numbers seeded from it and
 * copies C strings into _MALLOC memory.
 */
#include <time.h>

#include <cstdlib>
#include <cstring>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

bool g_IsRandInit = false;

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr long kNanosecondsPerMillisecond = 1'000'000;
constexpr long kRandMask = 0x7FFFFFFF;

}  // namespace

int64_t GetCurrentTimeMillis() {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return 0;
    // Widened before the multiplication so that a 32-bit time_t cannot overflow; 5 s and
    // 250,900,000 ns give 5250.
    return static_cast<int64_t>(now.tv_sec) * kMillisecondsPerSecond + now.tv_nsec / kNanosecondsPerMillisecond;
}

QelDate GetQelLocalDate() {
    const time_t seconds = static_cast<time_t>(GetCurrentTimeMillis() / kMillisecondsPerSecond);
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return QelDate{0, 0, 0};
    return QelDate{local.tm_hour, local.tm_min, local.tm_sec};
}

long GetRand() {
    if (!g_IsRandInit) {
        // Seeded at the first call only, as seeding each time would repeat numbers within one
        // millisecond.
        srand48(static_cast<long>(GetCurrentTimeMillis()));
        g_IsRandInit = true;
    }
    return lrand48();
}

int GetRand(int n) {
    if (n == 0) return 0;
    // A draw of 17 with n = 5 gives 2; a positive n gives 0 to n - 1.
    return static_cast<int>((GetRand() & kRandMask) % n);
}

// Copies the bytes unchanged; the caller owns the result.
char* ChangeFormatCStringToUTF8NS(const char* text) {
    if (text == nullptr) return nullptr;
    const size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(_MALLOC(static_cast<int>(size)));
    if (copy != nullptr) std::memcpy(copy, text, size);
    return copy;
}

int getFreeMemorySize() {
    return 0;
}

int getUseMemorySize() {
    return 0;
}

void SetFixScreen(bool /*fix*/) {}
