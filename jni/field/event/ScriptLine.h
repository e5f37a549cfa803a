#pragma once

#include <cstdint>
#include <string_view>

#include "field/event/ScriptCodes.h"
#include "qelFramework/io/ByteView.h"

// One script line read in place: byte 0 is the command code, the operands follow from byte 1. Every read is
// bounded by the line's own length (0 .. 255), needs no alignment and reads multi-byte values big-endian. A read
// that does not lie wholly inside the line gives 0 and marks the line short, so a handler reads its operands and
// then returns without effect when `Short()`: a truncated line or a bad operand does nothing. Copying is cheap.
class ScriptLine {
public:
    ScriptLine() = default;
    ScriptLine(const uint8_t* bytes, int length) : bytes_(bytes, length) {}

    int Length() const { return static_cast<int>(bytes_.size()); }
    bool Empty() const { return bytes_.empty(); }
    const uint8_t* data() const { return bytes_.data(); }
    ByteView Bytes() const { return bytes_; }

    // The command code; an empty line has none and runs as an unknown code.
    int CodeByte() const { return bytes_.empty() ? -1 : bytes_.U8(0); }
    ScriptCode Code() const { return static_cast<ScriptCode>(bytes_.U8(0)); }

    // True when the line holds `count` bytes from `offset`.
    bool Holds(int offset, int count) const { return bytes_.Contains(offset, count); }

    // b: unsigned byte; sb: signed byte; w: signed 16-bit; uw: the same 16 bits unsigned; l: signed 32-bit; f: float.
    uint8_t B(int offset) const { return Checked(offset, 1) ? bytes_.U8(offset) : 0; }
    int8_t SB(int offset) const { return Checked(offset, 1) ? bytes_.S8(offset) : 0; }
    int16_t W(int offset) const { return Checked(offset, 2) ? bytes_.S16Be(offset) : 0; }
    uint16_t UW(int offset) const { return Checked(offset, 2) ? bytes_.U16Be(offset) : 0; }
    int32_t L(int offset) const { return Checked(offset, 4) ? bytes_.S32Be(offset) : 0; }
    float F(int offset) const { return Checked(offset, 4) ? bytes_.F32Be(offset) : 0.0f; }

    // A length-prefixed string: a byte length, then the bytes; empty (and short) when it does not fit.
    std::string_view String(int offset) const {
        const int length = B(offset);
        return Checked(offset + 1, length) ? std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset + 1,
                                                              static_cast<size_t>(length))
                                           : std::string_view();
    }

    // Some read since construction or the last ClearShort did not fit in the line.
    bool Short() const { return short_; }
    void ClearShort() const { short_ = false; }

private:
    bool Checked(int offset, int count) const {
        if (bytes_.Contains(offset, count)) return true;
        short_ = true;
        return false;
    }

    ByteView bytes_;
    mutable bool short_ = false;
};
