/*
 * Grows a byte vector in the byte order fixed at construction. Integers, and floats as their bit
 * patterns, first append zeros and then go through Patch, which also overwrites earlier offsets,
 * so both paths share one range check.
 */
#include "content/ByteWriter.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace content {

ByteWriter& ByteWriter::Float(float value) {
    return Int32(std::bit_cast<uint32_t>(value));
}

ByteWriter& ByteWriter::Append(std::span<const uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count) {
    bytes_.resize(size() + count);
    return *this;
}

// At size 6 with multiple 4 this adds 2 bytes; at size 8 the outer modulo turns 4 into 0. The
// multiple must not be zero.
ByteWriter& ByteWriter::Align(size_t multiple) {
    return Zeros((multiple - size() % multiple) % multiple);
}

ByteWriter& ByteWriter::Integer(int64_t value, int width) {
    Zeros(width);
    Patch(size() - width, value, width);
    return *this;
}

void ByteWriter::Patch(size_t offset, int64_t value, int width) {
    const int64_t range = int64_t{1} << (8 * width);
    // One byte takes -128 to 255, so signed and unsigned values share a field; 256 throws before
    // Patch writes anything.
    if (value < -range / 2 || value >= range) {
        throw std::out_of_range(std::to_string(value) + " does not fit in " + std::to_string(8 * width) + " bits");
    }
    for (int i = 0; i < width; ++i) {
        const int significance = order_ == ByteOrder::Little ? i : width - 1 - i;
        bytes_.at(offset + i) = static_cast<uint8_t>(value >> (8 * significance));
    }
}

}  // namespace content
