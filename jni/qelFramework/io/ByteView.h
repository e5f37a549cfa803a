#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A borrowed range of bytes that came from outside: the pack, the save file or the host.
//
// Every read is checked and needs no alignment. A read that does not lie wholly inside the view gives 0 or an empty
// result, so an offset taken from the data itself may be passed as it is. Offsets are 64 bits wide on every ABI, which
// leaves room to add and multiply 32-bit values from a file.
class ByteView {
public:
    using Offset = int64_t;

    constexpr ByteView() = default;
    ByteView(const void* data, Offset size)
        : data_(static_cast<const uint8_t*>(data)), size_(data != nullptr && size > 0 ? size : 0) {}

    // Any contiguous container of bytes.
    template <std::convertible_to<std::span<const uint8_t>> Bytes>
    ByteView(const Bytes& bytes) : ByteView(std::data(bytes), static_cast<Offset>(std::size(bytes))) {}

    const uint8_t* data() const { return data_; }
    Offset size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const uint8_t* begin() const { return data_; }
    const uint8_t* end() const { return data_ + size_; }

    bool Contains(Offset offset, Offset count) const { return offset >= 0 && count >= 0 && count <= size_ - offset; }

    ByteView Slice(Offset offset, Offset count) const {
        return Contains(offset, count) ? ByteView(data_ + offset, count) : ByteView();
    }
    ByteView From(Offset offset) const { return offset >= 0 ? Slice(offset, size_ - offset) : ByteView(); }

    // The bytes from the offset up to the next NUL, or up to the end of the view when there is none.
    std::string_view Text(Offset offset = 0) const;

    uint8_t U8(Offset offset) const { return Contains(offset, 1) ? data_[offset] : 0; }
    int8_t S8(Offset offset) const { return static_cast<int8_t>(U8(offset)); }

    uint16_t U16Le(Offset offset) const { return static_cast<uint16_t>(LittleEndian<2>(offset)); }
    int16_t S16Le(Offset offset) const { return static_cast<int16_t>(LittleEndian<2>(offset)); }
    uint32_t U32Le(Offset offset) const { return LittleEndian<4>(offset); }
    int32_t S32Le(Offset offset) const { return static_cast<int32_t>(LittleEndian<4>(offset)); }
    float F32Le(Offset offset) const { return std::bit_cast<float>(LittleEndian<4>(offset)); }

    uint16_t U16Be(Offset offset) const { return static_cast<uint16_t>(BigEndian<2>(offset)); }
    int16_t S16Be(Offset offset) const { return static_cast<int16_t>(BigEndian<2>(offset)); }
    uint32_t U32Be(Offset offset) const { return BigEndian<4>(offset); }
    int32_t S32Be(Offset offset) const { return static_cast<int32_t>(BigEndian<4>(offset)); }
    float F32Be(Offset offset) const { return std::bit_cast<float>(BigEndian<4>(offset)); }

private:
    template <int Width>
    uint32_t LittleEndian(Offset offset) const {
        if (!Contains(offset, Width)) return 0;
        uint32_t value = 0;
        for (int i = Width - 1; i >= 0; --i) value = value << 8 | data_[offset + i];
        return value;
    }

    template <int Width>
    uint32_t BigEndian(Offset offset) const {
        if (!Contains(offset, Width)) return 0;
        uint32_t value = 0;
        for (int i = 0; i < Width; ++i) value = value << 8 | data_[offset + i];
        return value;
    }

    const uint8_t* data_ = nullptr;
    Offset size_ = 0;
};
