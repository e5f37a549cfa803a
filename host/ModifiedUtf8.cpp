/*
 * Converts between standard UTF-8 and Java's modified form by stepping through the input one
 * sequence at a time. DecodeUnit reads the modified form and yields UTF-16 units, while DecodeUtf8
 * reads the standard form and yields whole characters; both take a position and move it forward by
 * at least one byte, so the loops end on any input. AppendUtf8 writes the output for both
 * directions. Characters above U+FFFF are split into surrogates on the way to Java and joined
 * again on the way back.
 */
#include "host/ModifiedUtf8.h"

#include <cstdint>
#include <optional>

namespace host {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(std::string_view bytes, std::size_t at) {
    return at < bytes.size() && (static_cast<uint8_t>(bytes[at]) & 0xC0) == 0x80;
}

// One sequence of one to three bytes as Java writes them (surrogates allowed, overlong forms refused except C0 80).
// Gives the code unit and moves `at` past it; nothing for a malformed sequence (then `at` moves one byte).
std::optional<char32_t> DecodeUnit(std::string_view bytes, std::size_t& at) {
    const uint8_t lead = static_cast<uint8_t>(bytes[at]);
    if (lead < 0x80) {
        ++at;
        // A bare zero byte would end a C string early, so it counts as malformed here; U+0000 has
        // to come as C0 80.
        if (lead == 0) return std::nullopt;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0 && IsContinuation(bytes, at + 1)) {
        const char32_t unit = (lead & 0x1Fu) << 6 | (static_cast<uint8_t>(bytes[at + 1]) & 0x3Fu);
        // Refuses a value that fits in one byte: C1 81 gives 0x41, which must be written as 41. C0
        // 80 gives 0 and passes.
        if (unit < 0x80 && unit != 0) {
            ++at;
            return std::nullopt;
        }
        at += 2;
        return unit;
    }
    if ((lead & 0xF0) == 0xE0 && IsContinuation(bytes, at + 1) && IsContinuation(bytes, at + 2)) {
        const char32_t unit = (lead & 0x0Fu) << 12 | (static_cast<uint8_t>(bytes[at + 1]) & 0x3Fu) << 6 |
                              (static_cast<uint8_t>(bytes[at + 2]) & 0x3Fu);
        // Surrogates pass this test, since each half is a unit of its own: ED A0 80 gives 0xD800.
        // E0 80 80 gives 0 and is refused, as C0 80 is the one long form of zero.
        if (unit < 0x800) {
            ++at;
            return std::nullopt;
        }
        at += 3;
        return unit;
    }
    // Stray continuation bytes, cut sequences and four-byte leads end here. A four-byte character
    // therefore fails four times, once for each of its bytes.
    ++at;
    return std::nullopt;
}

// Does not check for surrogates, because ToModifiedUtf8 relies on the three-byte branch to write
// each half. The four-byte branch serves the pairs FromModifiedUtf8 has joined.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// Standard UTF-8 decoding of one character; U+FFFD for a malformed one.
char32_t DecodeUtf8(std::string_view utf8, std::size_t& at) {
    const uint8_t lead = static_cast<uint8_t>(utf8[at]);
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    if (length == 0) {
        ++at;
        return kReplacement;
    }
    // Shifting 0x7F by the length leaves the payload bits of the lead byte: 0x1F for two bytes,
    // 0x0F for three, 0x07 for four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (!IsContinuation(utf8, at + i)) {
            // Skips the lead alone, so the byte that broke the sequence is read afresh: E2 41
            // gives U+FFFD and then A.
            ++at;
            return kReplacement;
        }
        code = code << 6 | (static_cast<uint8_t>(utf8[at + i]) & 0x3Fu);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The sequence has the right shape from here on, so it is consumed whole even if its value is
    // refused. C0 80 or an encoded surrogate thus gives one U+FFFD.
    at += length;
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return kReplacement;
    return code;
}

}  // namespace

bool IsModifiedUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (!DecodeUnit(bytes, at)) return false;
    }
    return true;
}

std::string ToModifiedUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = DecodeUtf8(utf8, at);
        if (code == 0) {
            out += "\xC0\x80";
        } else if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give 0xD83D and its lower ten 0xDE00,
            // three bytes each.
            AppendUtf8(out, 0xD800 + ((code - 0x10000) >> 10));
            AppendUtf8(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            AppendUtf8(out, code);
        }
    }
    return out;
}

std::string FromModifiedUtf8(std::string_view bytes) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::optional<char32_t> unit = DecodeUnit(bytes, at);
        if (!unit) {
            AppendUtf8(out, kReplacement);
            continue;
        }
        if (IsHighSurrogate(*unit)) {
            // Looks ahead on a copy of the position. If no low surrogate follows, `at` stays put
            // and the next unit is decoded again on its own account.
            std::size_t next = at;
            const std::optional<char32_t> low = next < bytes.size() ? DecodeUnit(bytes, next) : std::nullopt;
            if (low && IsLowSurrogate(*low)) {
                AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
                at = next;
                continue;
            }
        }
        AppendUtf8(out, IsHighSurrogate(*unit) || IsLowSurrogate(*unit) ? kReplacement : *unit);
    }
    return out;
}

std::size_t Utf16Length(std::string_view modifiedUtf8) {
    std::size_t units = 0;
    // A malformed byte counts as one unit, matching the single U+FFFD that FromModifiedUtf8 puts
    // in its place; a surrogate pair counts as two.
    for (std::size_t at = 0; at < modifiedUtf8.size(); ++units) DecodeUnit(modifiedUtf8, at);
    return units;
}

}  // namespace host
