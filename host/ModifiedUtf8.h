#pragma once

// Java's modified UTF-8, the encoding of JNI's UTF strings: U+0000 as C0 80, characters above U+FFFF as two encoded
// surrogates, no four-byte forms.

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

bool IsModifiedUtf8(std::string_view bytes);
// Converts standard UTF-8; bytes that are not UTF-8 become U+FFFD.
std::string ToModifiedUtf8(std::string_view utf8);
// Converts back to standard UTF-8; malformed bytes become U+FFFD.
std::string FromModifiedUtf8(std::string_view bytes);
// The length in UTF-16 units, as Java's String.length().
std::size_t Utf16Length(std::string_view modifiedUtf8);

}  // namespace host
