#include "nodus/conversion/Utf16.h"

namespace Nodus::Conversion {

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsHighUtf16(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowUtf16(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A lone surrogate is written as loneSurrogate, or as itself when that is 0.
std::string Utf8Of(std::u16string_view text, char32_t loneSurrogate) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsHighUtf16(unit) && i + 1 < text.size() && IsLowUtf16(text[i + 1])) {
            const char32_t low = text[++i];
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (loneSurrogate != 0 && (IsHighUtf16(unit) || IsLowUtf16(unit))) {
            AppendUtf8(out, loneSurrogate);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    ForEachUtf16Unit(text, [&out](char16_t unit) { out.push_back(unit); });
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    return Utf8Of(text, 0);
}

std::string ToWellFormedUtf8(std::u16string_view text) {
    return Utf8Of(text, 0xFFFD);
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    ForEachUtf16Unit(text, [&length](char16_t) { ++length; });
    return length;
}

} // namespace Nodus::Conversion
