#pragma once

#include <type_traits>

// A set of the bits named by a scoped enumeration, as large as the enumeration's underlying type. Bits without a name
// are carried along, so a word read from a file is written back as it was.
template <typename Bit>
class Flags {
public:
    using Word = std::underlying_type_t<Bit>;

    constexpr Flags() = default;
    constexpr Flags(Bit bit) : word_(static_cast<Word>(bit)) {}

    template <typename Integer>
    static constexpr Flags FromWord(Integer word) {
        return Flags(static_cast<Bit>(static_cast<Word>(word)));
    }
    constexpr Word ToWord() const { return word_; }

    // True when at least one of the bits is set.
    constexpr bool Has(Flags bits) const { return (word_ & bits.word_) != 0; }
    constexpr bool HasAll(Flags bits) const { return (word_ & bits.word_) == bits.word_; }
    constexpr bool Any() const { return word_ != 0; }
    constexpr bool None() const { return word_ == 0; }
    constexpr Flags Without(Flags bits) const { return FromWord(word_ & ~bits.word_); }

    constexpr void Set(Flags bits, bool on = true) { *this = on ? *this | bits : Without(bits); }
    constexpr void Clear(Flags bits) { *this = Without(bits); }

    constexpr Flags& operator|=(Flags bits) { return *this = *this | bits; }
    constexpr Flags& operator&=(Flags bits) { return *this = *this & bits; }
    constexpr Flags& operator^=(Flags bits) { return *this = *this ^ bits; }

    friend constexpr Flags operator|(Flags a, Flags b) { return FromWord(a.word_ | b.word_); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromWord(a.word_ & b.word_); }
    friend constexpr Flags operator^(Flags a, Flags b) { return FromWord(a.word_ ^ b.word_); }
    friend constexpr bool operator==(Flags a, Flags b) = default;

private:
    Word word_ = 0;
};

// Names the set type of an enumeration and lets two of its bits be joined with |.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are a type and a name, which cannot take brackets.
#define DECLARE_FLAGS(SetName, Bit)                \
    constexpr Flags<Bit> operator|(Bit a, Bit b) { \
        return Flags<Bit>(a) | b;                  \
    }                                              \
    using SetName = Flags<Bit>
// NOLINTEND(bugprone-macro-parentheses)
