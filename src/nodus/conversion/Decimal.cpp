#include "nodus/conversion/Decimal.h"

#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <array>

namespace Nodus {

namespace {

// 2^96 - 1, the largest magnitude.
constexpr std::string_view MaxMagnitude = "79228162514264337593543950335";

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Both texts are digit strings without leading zeros.
bool DigitsGreater(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return a > b;
}

std::string_view StripLeadingZeros(std::string_view digits) {
    std::size_t i = 0;
    while (i < digits.size() && digits[i] == '0') ++i;
    return digits.substr(i);
}

// Drops the last `count` digits, rounding half away from zero on the first one
// dropped. May grow by one digit ("999" -> "1000" at count 0 after a carry).
std::string DropDigits(std::string_view digits, std::size_t count) {
    std::string kept(digits.substr(0, digits.size() - count));
    if (count == 0 || digits[digits.size() - count] < '5') return kept;
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
        kept.insert(kept.begin(), '1');
    } else {
        ++kept[i - 1];
    }
    return kept;
}

} // namespace

Decimal::Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale)
    : mLo(lo), mMid(mid), mHi(hi), mScale(scale) {
    if (scale < 0 || scale > MaxScale) throw ArgumentOutOfRangeException("scale must be between 0 and 28");
    mNegative = negative && !IsZero();
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && IsWhite(text[i])) ++i;
    while (end > i && IsWhite(text[end - 1])) --end;

    bool negative = false;
    bool leadingSign = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        leadingSign = true;
        ++i;
    }
    // A trailing sign, with optional white space before it, when none leads.
    if (!leadingSign && end > i && (text[end - 1] == '+' || text[end - 1] == '-')) {
        negative = text[end - 1] == '-';
        --end;
        while (end > i && IsWhite(text[end - 1])) --end;
    }

    std::string digits;
    std::size_t integerDigits = 0;
    bool point = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDecimalDigit(c)) {
            digits.push_back(c);
            if (!point) ++integerDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;

    // Leading zeros of the integer part carry nothing; dropping them keeps the
    // fit test a plain comparison of digit strings.
    const std::size_t leading = std::min(integerDigits, digits.size() - StripLeadingZeros(digits).size());
    std::string_view all = std::string_view(digits).substr(leading);
    integerDigits -= leading;
    const std::size_t decimals = all.size() - integerDigits;

    // Every rounding starts again from the full text, so no digit is rounded twice.
    std::size_t drop = decimals > static_cast<std::size_t>(MaxScale) ? decimals - MaxScale : 0;
    std::string kept;
    for (;; ++drop) {
        if (drop > decimals) return std::nullopt;
        kept = DropDigits(all, drop);
        if (!DigitsGreater(StripLeadingZeros(kept), MaxMagnitude)) break;
    }

    std::array<std::uint32_t, 3> words{};
    for (const char c : kept) {
        std::uint64_t carry = static_cast<std::uint64_t>(c - '0');
        for (std::uint32_t& word : words) {
            const std::uint64_t value = static_cast<std::uint64_t>(word) * 10 + carry;
            word = static_cast<std::uint32_t>(value);
            carry = value >> 32;
        }
    }
    return Decimal(words[0], words[1], words[2], negative, static_cast<int>(decimals - drop));
}

std::string Decimal::ToString() const {
    std::array<std::uint32_t, 3> words{mHi, mMid, mLo};
    std::string digits;
    do {
        std::uint64_t remainder = 0;
        for (std::uint32_t& word : words) {
            const std::uint64_t value = (remainder << 32) | word;
            word = static_cast<std::uint32_t>(value / 10);
            remainder = value % 10;
        }
        digits.push_back(static_cast<char>('0' + remainder));
    } while ((words[0] | words[1] | words[2]) != 0);
    while (digits.size() <= static_cast<std::size_t>(mScale)) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());

    std::string text;
    if (mNegative) text.push_back('-');
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(mScale);
    text.append(digits, 0, integerDigits);
    if (mScale > 0) {
        text.push_back('.');
        text.append(digits, integerDigits, std::string::npos);
    }
    return text;
}

} // namespace Nodus
