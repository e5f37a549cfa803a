#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace content {

using Bytes = std::vector<uint8_t>;

enum class ByteOrder { Little, Big };

// Appends values to a growing file. An integer that fits its field neither as signed nor as unsigned throws
// std::out_of_range.
class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order) : order_(order) {}

    ByteWriter& Int8(int64_t value) { return Integer(value, 1); }
    ByteWriter& Int16(int64_t value) { return Integer(value, 2); }
    ByteWriter& Int32(int64_t value) { return Integer(value, 4); }
    ByteWriter& Float(float value);
    ByteWriter& Append(std::span<const uint8_t> bytes);
    // The characters alone: no length, no terminator.
    ByteWriter& Text(std::string_view text);
    ByteWriter& Zeros(size_t count);
    ByteWriter& Align(size_t multiple);

    // Overwrite a value written earlier, such as an offset that was not yet known.
    void PatchInt16(size_t offset, int64_t value) { Patch(offset, value, 2); }
    void PatchInt32(size_t offset, int64_t value) { Patch(offset, value, 4); }

    size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }

private:
    ByteWriter& Integer(int64_t value, int width);
    void Patch(size_t offset, int64_t value, int width);

    ByteOrder order_;
    Bytes bytes_;
};

}  // namespace content
