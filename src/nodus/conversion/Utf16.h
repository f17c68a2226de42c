#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 (the program's texts) to and from UTF-16 code units (the byte forms'
// texts).
namespace Nodus::Conversion {

// Malformed bytes become U+FFFD, one per byte that cannot start a sequence;
// three-byte forms of surrogates are kept as the units they encode.
std::u16string ToUtf16(std::string_view text);
// A lone surrogate is written in the three-byte form, so that any UTF-16 text
// survives the trip through UTF-8 and back.
std::string ToUtf8(std::u16string_view text);
// Well-formed UTF-8 for whatever shows or stores the text outside the program: a lone surrogate becomes
// U+FFFD.
std::string ToWellFormedUtf8(std::u16string_view text);
// The number of code units ToUtf16 makes of the text, without allocating.
std::size_t Utf16Length(std::string_view text);

// The code point at `at` and moves `at` past it; a byte that cannot start a
// well-formed sequence gives U+FFFD and moves `at` by one.
inline char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
        minimum = 0x10000;
    }
    bool valid = length != 0 && length <= text.size() - at;
    for (std::size_t k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) valid = false;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    if (valid && (cp < minimum || cp > 0x10FFFF)) valid = false;
    if (!valid) {
        ++at;
        return 0xFFFD;
    }
    at += length;
    return cp;
}

// Calls `sink` with each code unit ToUtf16 would make, in order.
template <typename Sink> void ForEachUtf16Unit(std::string_view text, Sink&& sink) {
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t cp = NextCodePoint(text, at);
        if (cp < 0x10000) {
            sink(static_cast<char16_t>(cp));
        } else {
            cp -= 0x10000;
            sink(static_cast<char16_t>(0xD800 + (cp >> 10)));
            sink(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
    }
}

} // namespace Nodus::Conversion
