#include "nodus/containers/ArrayUtil.h"

#include "nodus/base/Exceptions.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>

namespace Nodus {

namespace {

constexpr std::int32_t MaxWidth = 999999;
constexpr int MaxPrecision = 99;

[[noreturn]] void BadItem() {
    throw FormatException("Input string was not in a correct format.");
}

[[noreturn]] void BadSpecifier() {
    throw FormatException("Format specifier was invalid.");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// A standard specifier: one letter and an optional precision; -1 when absent.
struct Standard {
    char Letter = 'G';
    int Precision = -1;
};

Standard ParseSpecifier(std::string_view specifier) {
    Standard standard;
    if (specifier.empty()) return standard;
    standard.Letter = specifier[0];
    const std::string_view digits = specifier.substr(1);
    if (digits.size() > 2) BadSpecifier();
    for (const char c : digits) {
        if (!IsDigit(c)) BadSpecifier();
        standard.Precision = (standard.Precision < 0 ? 0 : standard.Precision * 10) + (c - '0');
    }
    if (standard.Precision > MaxPrecision) BadSpecifier();
    return standard;
}

std::string PadDecimals(std::string text, int precision) {
    if (precision <= 0) return text;
    const std::size_t point = text.find('.');
    const std::size_t have = point == std::string::npos ? 0 : text.size() - point - 1;
    if (point == std::string::npos) text += '.';
    text.append(static_cast<std::size_t>(precision) - have, '0');
    return text;
}

std::string ZeroPad(std::string digits, int precision) {
    if (precision > 0 && digits.size() < static_cast<std::size_t>(precision)) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    }
    return digits;
}

// Decimal and hexadecimal digits of a magnitude and its two's-complement bits.
std::string FormatWhole(bool negative, std::uint64_t magnitude, std::uint64_t bitsValue, int bits,
                        std::string_view specifier) {
    const Standard standard = ParseSpecifier(specifier);
    const std::string sign = negative ? "-" : "";
    switch (standard.Letter) {
    case 'G':
    case 'g':
        if (standard.Precision >= 0) BadSpecifier();
        return sign + std::to_string(magnitude);
    case 'D':
    case 'd':
        return sign + ZeroPad(std::to_string(magnitude), standard.Precision);
    case 'F':
    case 'f':
        return PadDecimals(sign + std::to_string(magnitude), standard.Precision < 0 ? 2 : standard.Precision);
    case 'X':
    case 'x': {
        const std::uint64_t mask = bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
        const std::string digits = standard.Letter == 'X' ? fmt::format("{:X}", bitsValue & mask)
                                                          : fmt::format("{:x}", bitsValue & mask);
        return ZeroPad(digits, standard.Precision);
    }
    default:
        BadSpecifier();
    }
}

} // namespace

ArrayUtil::Item ArrayUtil::ParseItem(std::string_view format) {
    Item item;
    std::size_t at = 0;
    SkipBlanks(format, at);
    if (at < format.size() && format[at] == ',') {
        ++at;
        SkipBlanks(format, at);
        const bool left = at < format.size() && format[at] == '-';
        if (left) ++at;
        if (at == format.size() || !IsDigit(format[at])) BadItem();
        std::int32_t width = 0;
        while (at < format.size() && IsDigit(format[at])) {
            width = width * 10 + (format[at] - '0');
            if (width > MaxWidth) BadItem();
            ++at;
        }
        item.Width = left ? -width : width;
        SkipBlanks(format, at);
    }
    if (at < format.size() && format[at] == ':') {
        item.Specifier = format.substr(at + 1);
        at = format.size();
    }
    if (at != format.size()) BadItem();
    for (const char c : item.Specifier) {
        if (c == '{' || c == '}') BadItem();
    }
    return item;
}

std::string ArrayUtil::Align(std::string text, std::int32_t width) {
    const std::size_t size = static_cast<std::size_t>(width < 0 ? -width : width);
    if (text.size() >= size) return text;
    if (width < 0) return text.append(size - text.size(), ' ');
    return text.insert(0, size - text.size(), ' ');
}

std::string ArrayUtil::FormatFloat(float value, std::string_view specifier) {
    const Standard standard = ParseSpecifier(specifier);
    switch (standard.Letter) {
    case 'G':
    case 'g':
        if (standard.Precision >= 0) BadSpecifier();
        return Conversion::ToString(value);
    case 'F':
    case 'f': {
        const int precision = standard.Precision < 0 ? 2 : standard.Precision;
        if (!std::isfinite(value)) return Conversion::ToString(value);
        return PadDecimals(Conversion::ToString(value, precision), precision);
    }
    default:
        BadSpecifier();
    }
}

std::string ArrayUtil::FormatDouble(double value, std::string_view specifier) {
    const Standard standard = ParseSpecifier(specifier);
    switch (standard.Letter) {
    case 'G':
    case 'g':
        if (standard.Precision >= 0) BadSpecifier();
        return Conversion::ToString(value);
    case 'F':
    case 'f': {
        if (!std::isfinite(value)) return Conversion::ToString(value);
        return fmt::format("{:.{}f}", value, standard.Precision < 0 ? 2 : standard.Precision);
    }
    default:
        BadSpecifier();
    }
}

std::string ArrayUtil::FormatInteger(std::int64_t value, int bits, std::string_view specifier) {
    const auto bitsValue = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = value < 0 ? 0 - bitsValue : bitsValue;
    return FormatWhole(value < 0, magnitude, bitsValue, bits, specifier);
}

std::string ArrayUtil::FormatUnsigned(std::uint64_t value, int bits, std::string_view specifier) {
    return FormatWhole(false, value, value, bits, specifier);
}

} // namespace Nodus
