/*
 * Turns text into integers, reals, Booleans and checked names, formats numbers back into text, and
 * converts between numeric types. The throwing conversions and the yes/no tests share the parsing
 * helpers in the unnamed namespace, which return false on refusal and write their result on
 * success only. Text for reals first has its commas turned into points, is rewritten as one digit,
 * a fraction and an exponent, and then goes to std::from_chars. Reals are written through a Digits
 * value, which ReduceToSignificant builds and LayoutFixed or the exponent form lays out. No state
 * is kept between calls, and characters are tested by code range, so the locale has no influence.
 */
#include "nodus/conversion/ConversionNumbers.h"

#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace Nodus::Conversion {

namespace {

constexpr std::string_view ValueToHexTable = "0123456789abcdef";

// Marks the table slots between the digit and letter ranges. It lies far above 15, so it cannot be
// mistaken for a digit value.
constexpr std::uint32_t NotHex = 0xFFFFFFFFu;

// Indexed by the character code minus '0', up to 'f'.
constexpr std::array<std::uint32_t, 55> HexToValueTable = [] {
    // The size 55 is 'f' - '0' + 1 (102 - 48 + 1), so index 54 is 'f' and 'g' already lies
    // outside.
    std::array<std::uint32_t, 55> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const char c = static_cast<char>('0' + i);
        if (c >= '0' && c <= '9') {
            table[i] = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            table[i] = static_cast<std::uint32_t>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            table[i] = static_cast<std::uint32_t>(c - 'a' + 10);
        } else {
            table[i] = NotHex;
        }
    }
    return table;
}();

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for a character that is no hexadecimal digit, so callers must test the sign before
// using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Returns a view into the caller's text, which must outlive it. Text of white space alone gives an
// empty view, because the second loop stops at begin.
std::string_view TrimWhite(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhite(text[begin])) ++begin;
    while (end > begin && IsWhite(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Looks at the very first characters without trimming, so " 0x1F" does not count as prefixed and
// is later refused by the decimal parser at the 'x'.
bool HasHexPrefix(std::string_view text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// Optional white space, hexadecimal digits, optional white space; the value
// must fit T's width and T receives its bits.
template <class T> bool ParseHexDigits(std::string_view text, T& result) {
    using U = std::make_unsigned_t<T>;
    const std::string_view digits = TrimWhite(text);
    if (digits.empty()) return false;
    // Digits gather in the unsigned type so that all bits of T can be filled: for std::int8_t "FF"
    // gives 255 here and -1 after the final cast.
    U value = 0;
    for (const char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return false;
        // Checked before the shift, which would otherwise push out the top four bits. For 8 bits
        // the limit is 255 >> 4 = 15: "FF" passes with 15 before its last digit, while "100" is
        // refused at 16. Leading zeros keep the value at 0 and are accepted in any number.
        if (value > (std::numeric_limits<U>::max() >> 4)) return false;
        value = static_cast<U>((value << 4) | static_cast<U>(digit));
    }
    result = static_cast<T>(value);
    return true;
}

// Reads an optional sign and decimal digits, with white space allowed around them but not between
// sign and digits. The magnitude is gathered in 64 bits whatever T is, and compared with T's range
// once at the end.
template <class T> bool ParseDecimalInteger(std::string_view text, T& result) {
    std::string_view body = TrimWhite(text);
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // Catches empty text, white space alone and a lone sign.
    if (body.empty()) return false;
    std::uint64_t magnitude = 0;
    for (const char c : body) {
        if (!IsDigit(c)) return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Rearranged from magnitude * 10 + digit <= max so that the test itself cannot wrap round.
        // With magnitude 1844674407370955161 the digit 5 still fits, and the digit 6 is refused.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    using U = std::make_unsigned_t<T>;
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (!negative) {
        if (magnitude > max) return false;
        result = static_cast<T>(magnitude);
    } else if constexpr (std::is_signed_v<T>) {
        // The negative side reaches one further than the positive side: for std::int8_t max is 127
        // and "-128" is accepted.
        if (magnitude > max + 1) return false;
        // Negates in the unsigned type, because the magnitude of the minimum does not fit T. For
        // std::int8_t and 128, 0 - 128 wraps to 128 in eight bits, which the last cast reads as
        // -128.
        result = static_cast<T>(static_cast<U>(U{0} - static_cast<U>(magnitude)));
    } else {
        // An unsigned target accepts "-0" but no other negative number.
        if (magnitude != 0) return false;
        result = 0;
    }
    return true;
}

// The 0x form first (when allowed), otherwise the decimal form.
template <class T> bool ParseInteger(std::string_view text, bool allowHex, T& result) {
    // Once the prefix is seen the choice is final: a failed hexadecimal reading is not tried again
    // as decimal. A sign before the prefix, as in "-0x1", leads to the decimal parser, which
    // refuses the 'x'.
    if (allowHex && HasHexPrefix(text)) return ParseHexDigits(text.substr(2), result);
    return ParseDecimalInteger(text, result);
}

// T cannot be deduced from the arguments, so callers name it. The message is passed through
// unchanged and does not contain the refused text.
template <class T> T ParseIntegerOrThrow(std::string_view text, const char* message) {
    T result{};
    if (!ParseInteger(text, true, result)) throw FormatException(message);
    return result;
}

// Both the point and the comma separate the decimals.
std::string UnifySeparators(std::string_view text) {
    // Works on a copy, since the input is a view. Grouping is not understood: "1,5" is read as
    // 1.5, but "1,234.5" becomes "1.234.5", which ParseReal refuses at the second point.
    std::string unified(text);
    for (char& c : unified) {
        if (c == ',') c = '.';
    }
    return unified;
}

// Reads the decimal real form (separators already unified). Out-of-range
// magnitudes are refused; magnitudes below the smallest subnormal give a
// signed zero, as a nearest-value reading would.
template <class T> bool ParseReal(std::string_view text, T& result) {
    std::string_view body = TrimWhite(text);
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }

    // Collects the digits without the point; integerDigits remembers where the point stood.
    // "12.50" gives "1250" with integerDigits 2. Both ".5" and "5." are accepted, as one digit on
    // either side is enough.
    std::string digits;
    std::size_t integerDigits = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            digits.push_back(c);
            if (!point) ++integerDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // This also refuses words such as "NaN" and "Infinity", which contain no digits.
    if (digits.empty()) return false;

    // The exponent saturates far beyond any range, so huge exponents cannot overflow.
    constexpr std::int64_t ExponentCap = 1000000000;
    std::int64_t exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            negativeExponent = body[i] == '-';
            ++i;
        }
        const std::size_t exponentBegin = i;
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            // The cap is applied after each digit, so the product stays near ten thousand million
            // at most and fits 64 bits however long the exponent is.
            exponent = std::min(exponent * 10 + (body[i] - '0'), ExponentCap);
        }
        // An 'e' must be followed by at least one digit, so "1e" and "1e+" are refused.
        if (i == exponentBegin) return false;
        if (negativeExponent) exponent = -exponent;
    }
    // Anything left over, such as a second point or a unit after the number, makes the whole text
    // invalid.
    if (i != body.size()) return false;

    // Outer zeros are cut so that the power depends on the first significant digit. "0.00120" has
    // digits "000120", integerDigits 1, first 3 and last 4, which gives power 1 - 1 - 3 = -3 and
    // the text "1.2e-3".
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        // Zero is settled here, before the exponent matters, so "0e999999" is accepted as zero.
        // The sign is kept: "-0" gives negative zero.
        result = negative ? -T(0) : T(0);
        return true;
    }
    const std::size_t last = digits.find_last_not_of('0');
    // The value is d.ddd times 10 to this power.
    const std::int64_t power =
        static_cast<std::int64_t>(integerDigits) - 1 - static_cast<std::int64_t>(first) + exponent;
    // Wider than the range of a double, roughly 1e-324 to 1e308. Values outside it are decided
    // here, and those inside are left to std::from_chars, which knows the exact limits of T.
    constexpr std::int64_t PowerLimit = 400;
    if (power > PowerLimit) return false;
    if (power < -PowerLimit) {
        result = negative ? -T(0) : T(0);
        return true;
    }

    std::string normal;
    normal.reserve(last - first + 16);
    // Only a minus is written, because std::from_chars does not accept a leading plus.
    if (negative) normal.push_back('-');
    normal.push_back(digits[first]);
    if (last > first) {
        normal.push_back('.');
        // Starts after the leading digit and takes last - first characters, which ends exactly at
        // the last non-zero digit.
        normal.append(digits, first + 1, last - first);
    }
    normal.push_back('e');
    normal += std::to_string(power);

    T value{};
    // Reads straight into T, so a float is rounded once from the text and not a second time by way
    // of double.
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error == std::errc::result_out_of_range) {
        // std::from_chars reports overflow and underflow with the same code, and the sign of the
        // power tells them apart. For float, "1e39" is refused and "1e-60" becomes zero.
        if (power > 0) return false;
        value = negative ? -T(0) : T(0);
    } else if (error != std::errc() || end != normal.data() + normal.size()) {
        return false;
    }
    result = value;
    return true;
}

// The digits "0" and "1" must stand alone, while the words may have white space around them and
// any letter case: " TRUE " is accepted, " 1" is not.
bool ParseBool(std::string_view text, bool& result) {
    if (text == "0" || text == "1") {
        result = text == "1";
        return true;
    }
    const std::string_view word = TrimWhite(text);
    const auto equalsIgnoringCase = [word](std::string_view lower) {
        if (word.size() != lower.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = word[i];
            const char folded = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            if (folded != lower[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        result = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        result = false;
        return true;
    }
    return false;
}

// Significant digits of a non-zero finite value reduced to `precision` digits:
// the value is 0.digits times 10 to `point` (so `point` counts the integer
// digits). Trailing zeros are dropped.
struct Digits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Lets std::to_chars do the rounding and then takes its text apart. For 123.456 and precision 7
// the text is "1.234560e+02", which gives digits "123456" and point 3. The value must be finite
// and not zero: zero would leave no digits, and the callers read the first one.
Digits ReduceToSignificant(double value, int precision) {
    std::array<char, 64> buffer{};
    // In scientific form the precision counts the digits after the point, hence one less than the
    // significant digits wanted.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::scientific, precision - 1);
    (void)error; // 64 characters always hold a double in this form
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    Digits result;
    std::size_t i = 0;
    if (text[i] == '-') {
        result.negative = true;
        ++i;
    }
    const std::size_t exponentAt = text.find('e');
    for (; i < exponentAt; ++i) {
        if (text[i] != '.') result.digits.push_back(text[i]);
    }
    int exponent = 0;
    const char* exponentBegin = text.data() + exponentAt + 1;
    // std::from_chars accepts a minus but no plus, so the plus of "e+02" has to be skipped.
    if (*exponentBegin == '+') ++exponentBegin;
    std::from_chars(exponentBegin, text.data() + text.size(), exponent);
    // Scientific form puts one digit before the point and Digits puts none, which shifts the power
    // by one.
    result.point = exponent + 1;
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

// Fixed form of 0.digits times 10 to `point`; digits carry no trailing zeros.
std::string LayoutFixed(const Digits& value) {
    std::string text;
    if (value.negative) text.push_back('-');
    const auto count = static_cast<int>(value.digits.size());
    // Three cases by where the point falls: digits "5" with point -2 give "0.005", "12" with point
    // 4 gives "1200", and "123456" with point 3 gives "123.456".
    if (value.point <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-value.point), '0');
        text += value.digits;
    } else if (value.point >= count) {
        text += value.digits;
        text.append(static_cast<std::size_t>(value.point - count), '0');
    } else {
        text.append(value.digits, 0, static_cast<std::size_t>(value.point));
        text.push_back('.');
        text.append(value.digits, static_cast<std::size_t>(value.point), std::string::npos);
    }
    return text;
}

// Requires a NaN or an infinity; any finite value would be labelled as an infinity.
const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Chooses between fixed and exponent form by the size of the value after rounding. With precision
// 7, 1234567 stays fixed, 10000000 becomes "1E+07", 0.0001 stays fixed and 0.00001 becomes
// "1E-05".
std::string FormatGeneral(double value, int precision) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Handled before the digits are reduced, since zero has none; negative zero is also written as
    // "0".
    if (value == 0) return "0";
    const Digits reduced = ReduceToSignificant(value, precision);
    const int exponent = reduced.point - 1;
    if (exponent < precision && exponent > -5) return LayoutFixed(reduced);

    std::string text;
    if (reduced.negative) text.push_back('-');
    text.push_back(reduced.digits[0]);
    if (reduced.digits.size() > 1) {
        text.push_back('.');
        text.append(reduced.digits, 1, std::string::npos);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits; three are written where needed, as in "1E+100".
    if (magnitude < 10) text.push_back('0');
    text += std::to_string(magnitude);
    return text;
}

// Eight-bit values are written as numbers, not characters, because std::to_chars treats signed and
// unsigned char as integers.
template <class T> std::string FormatInteger(T value) {
    std::array<char, 24> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error; // 24 characters hold every 64-bit value
    return std::string(buffer.data(), end);
}

template <class Ch> bool ValidRange(std::basic_string_view<Ch> sources, int begin, int end) {
    // Positions form a half-open range, and an empty one is valid. The order matters: once begin
    // >= 0 and begin <= end hold, end is not negative and the cast to an unsigned size keeps its
    // value.
    return begin >= 0 && begin <= end && static_cast<std::size_t>(end) <= sources.size();
}

template <class Ch> bool IsDigitUnit(Ch c) {
    return c >= Ch('0') && c <= Ch('9');
}

// Checks the shape without computing a value, so a run of digits too long for any integer type
// still passes. White space and the 0x form are refused, and so is a lone sign.
template <class Ch> bool FastCheckIntImpl(std::basic_string_view<Ch> sources, int begin, int end) {
    if (!ValidRange(sources, begin, end)) return false;
    int i = begin;
    if (i < end && (sources[i] == Ch('+') || sources[i] == Ch('-'))) ++i;
    if (i == end) return false;
    for (; i < end; ++i) {
        if (!IsDigitUnit(sources[i])) return false;
    }
    return true;
}

template <class Ch> bool FastCheckFloatImpl(std::basic_string_view<Ch> sources, int begin, int end) {
    if (!ValidRange(sources, begin, end)) return false;
    int i = begin;
    if (i < end && (sources[i] == Ch('+') || sources[i] == Ch('-'))) ++i;
    if (i == end) return false;
    const int first = i;
    bool point = false;
    for (; i < end; ++i) {
        const Ch c = sources[i];
        if (c == Ch('.')) {
            // The point needs a digit on both sides, so ".5", "+.5" and "5." are refused here
            // although ParseReal accepts them. Exponents and commas are refused too.
            if (point || i == first || i == end - 1) return false;
            point = true;
        } else if (!IsDigitUnit(c)) {
            return false;
        }
    }
    return true;
}

// Tests four characters from begin and ignores what follows them. Only the first letter may be in
// either case: "True" and "true" pass, "TRUE" does not.
template <class Ch> bool FastCheckTrueImpl(std::basic_string_view<Ch> sources, int begin) {
    // The sum is made in std::size_t, so a begin near the largest int cannot overflow.
    if (begin < 0 || static_cast<std::size_t>(begin) + 4 > sources.size()) return false;
    const auto at = static_cast<std::size_t>(begin);
    return (sources[at] == Ch('T') || sources[at] == Ch('t')) && sources[at + 1] == Ch('r') &&
           sources[at + 2] == Ch('u') && sources[at + 3] == Ch('e');
}

template <class Ch> bool FastCheckFalseImpl(std::basic_string_view<Ch> sources, int begin) {
    if (begin < 0 || static_cast<std::size_t>(begin) + 5 > sources.size()) return false;
    const auto at = static_cast<std::size_t>(begin);
    return (sources[at] == Ch('F') || sources[at] == Ch('f')) && sources[at + 1] == Ch('a') &&
           sources[at + 2] == Ch('l') && sources[at + 3] == Ch('s') && sources[at + 4] == Ch('e');
}

template <class Ch> bool FastCheckBoolImpl(std::basic_string_view<Ch> sources, int begin, int end) {
    if (!ValidRange(sources, begin, end)) return false;
    // The length picks the one word that can fit, so the prefix tests below cover the whole range
    // and trailing characters cannot slip through.
    switch (end - begin) {
    case 5:
        return FastCheckFalseImpl(sources, begin);
    case 4:
        return FastCheckTrueImpl(sources, begin);
    case 1:
        return sources[static_cast<std::size_t>(begin)] == Ch('0') ||
               sources[static_cast<std::size_t>(begin)] == Ch('1');
    default:
        return false;
    }
}

// Accepts ASCII letters and the underscore, but no digits. An empty range passes, so
// NameValidation rules out empty names beforehand.
template <class Ch> bool FastCheckNameImpl(std::basic_string_view<Ch> sources, int begin, int end) {
    if (!ValidRange(sources, begin, end)) return false;
    for (int i = begin; i < end; ++i) {
        const Ch c = sources[static_cast<std::size_t>(i)];
        if (!((c >= Ch('A') && c <= Ch('Z')) || (c >= Ch('a') && c <= Ch('z')) || c == Ch('_'))) return false;
    }
    return true;
}

// The white space of names: ASCII white space and the Unicode separators,
// decoded from UTF-8. A malformed sequence counts as a visible character.
bool IsBlankNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t code = 0;
        std::size_t length = 0;
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            length = 3;
        } else {
            // Four-byte sequences and stray continuation bytes end up here. The white space listed
            // below needs three bytes at most, so a longer sequence is visible in any case.
            return false;
        }
        // A sequence cut off by the end of the text is malformed; without this test the loop below
        // would read past the end.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits. The bytes E2 80 83 give 2, then 0x80, then
            // 0x2003, which lies in the range 0x2000 to 0x200A.
            code = (code << 6) | (next & 0x3F);
        }
        const bool white = code == 0x20 || (code >= 0x09 && code <= 0x0D) || code == 0x85 || code == 0xA0 ||
                           code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
                           code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
        if (!white) return false;
        i += length;
    }
    // Empty text arrives here without entering the loop and so counts as blank.
    return true;
}

std::uint32_t HexToValueAt(std::uint32_t code) {
    // The first test keeps the subtraction from wrapping. Codes inside the table that are no
    // digits, such as ':', do not throw but return NotHex, so callers have to check for it.
    if (code < '0' || code - '0' >= HexToValueTable.size()) throw IndexOutOfRangeException();
    return HexToValueTable[code - '0'];
}

} // namespace

std::int32_t ToInt(std::string_view text) {
    std::int32_t result = 0;
    // Passing false leaves out the 0x form, so "0x10" fails at the 'x' and throws.
    if (!ParseInteger(text, false, result)) {
        throw FormatException("Cannot convert: " + std::string(text) + " to type: int.");
    }
    return result;
}

std::uint32_t ToUInt32(std::string_view text) {
    std::uint32_t result = 0;
    if (!ParseInteger(text, true, result)) {
        // The message shows the text without its prefix: "0xZZ" is reported as "ZZ".
        const std::string_view shown = HasHexPrefix(text) ? text.substr(2) : text;
        throw FormatException("Cannot convert: " + std::string(shown) + " to type: uint.");
    }
    return result;
}

std::int16_t ToInt16(std::string_view text) {
    // The 0x form sets bits and not a magnitude: "0xFFFF" gives -1 here, while decimal "65535" is
    // out of range and throws.
    return ParseIntegerOrThrow<std::int16_t>(text, "конвертация в Int16 не возможна");
}

std::uint16_t ToUInt16(std::string_view text) {
    return ParseIntegerOrThrow<std::uint16_t>(text, "конвертация в UInt16 не возможна");
}

std::int8_t ToInt8(std::string_view text) {
    return ParseIntegerOrThrow<std::int8_t>(text, "конвертация в Int8 не возможна");
}

std::uint8_t ToUInt8(std::string_view text) {
    return ParseIntegerOrThrow<std::uint8_t>(text, "конвертация в UInt8 не возможна");
}

std::int64_t ToInt64(std::string_view text) {
    return ParseIntegerOrThrow<std::int64_t>(text, "конвертация в Int64 не возможна");
}

std::uint64_t ToUInt64(std::string_view text) {
    return ParseIntegerOrThrow<std::uint64_t>(text, "конвертация в UInt64 не возможна");
}

bool ToBool(std::string_view text) {
    bool result = false;
    if (!ParseBool(text, result)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
    }
    return result;
}

double ToDouble(std::string_view text) {
    double result = 0;
    if (!ParseReal(UnifySeparators(text), result)) throw FormatException("конвертация в double не возможна");
    return result;
}

float ToFloat(std::string_view text) {
    const std::string unified = UnifySeparators(text);
    float result = 0;
    // The message shows the text after unification, so a comma in the input appears as a point.
    if (!ParseReal(unified, result)) throw FormatException("Cannot convert: " + unified + " to type: float.");
    return result;
}

Decimal ToDecimal(std::string_view text) {
    const std::optional<Decimal> result = Decimal::Parse(UnifySeparators(text));
    if (!result) throw FormatException("конвертация в decimal не возможна");
    return *result;
}

std::string ToString(std::string_view text) {
    return std::string(text);
}

bool IsInt8(std::string_view text) {
    std::int8_t result = 0;
    return ParseInteger(text, true, result);
}

bool IsInt16(std::string_view text) {
    std::int16_t result = 0;
    return ParseInteger(text, true, result);
}

bool IsInt(std::string_view text) {
    std::int32_t result = 0;
    return ParseInteger(text, true, result);
}

bool IsInt64(std::string_view text) {
    std::int64_t result = 0;
    return ParseInteger(text, true, result);
}

bool IsUInt8(std::string_view text) {
    std::uint8_t result = 0;
    return ParseInteger(text, true, result);
}

bool IsUInt16(std::string_view text) {
    std::uint16_t result = 0;
    return ParseInteger(text, true, result);
}

bool IsUInt32(std::string_view text) {
    std::uint32_t result = 0;
    return ParseInteger(text, true, result);
}

bool IsUInt64(std::string_view text) {
    std::uint64_t result = 0;
    return ParseInteger(text, true, result);
}

bool IsDouble(std::string_view text) {
    double result = 0;
    return ParseReal(UnifySeparators(text), result);
}

bool IsFloat(std::string_view text) {
    float result = 0;
    return ParseReal(UnifySeparators(text), result);
}

bool IsDecimal(std::string_view text) {
    return Decimal::Parse(UnifySeparators(text)).has_value();
}

bool IsBool(std::string_view text) {
    bool result = false;
    return ParseBool(text, result);
}

bool IsByteArray(std::string_view text, bool hex) {
    // Without hex any text is accepted. With it, empty text passes too, since it has an even
    // length and no wrong character.
    if (!hex) return true;
    if (text.size() % 2 != 0) return false;
    for (const char c : text) {
        if (HexDigit(c) < 0) return false;
    }
    return true;
}

bool FastCheckInt(std::string_view sources, int begin, int end) {
    return FastCheckIntImpl(sources, begin, end);
}
bool FastCheckInt(std::u16string_view sources, int begin, int end) {
    return FastCheckIntImpl(sources, begin, end);
}
bool FastCheckFloat(std::string_view sources, int begin, int end) {
    return FastCheckFloatImpl(sources, begin, end);
}
bool FastCheckFloat(std::u16string_view sources, int begin, int end) {
    return FastCheckFloatImpl(sources, begin, end);
}
bool FastCheckTrue(std::string_view sources, int begin) {
    return FastCheckTrueImpl(sources, begin);
}
bool FastCheckTrue(std::u16string_view sources, int begin) {
    return FastCheckTrueImpl(sources, begin);
}
bool FastCheckFalse(std::string_view sources, int begin) {
    return FastCheckFalseImpl(sources, begin);
}
bool FastCheckFalse(std::u16string_view sources, int begin) {
    return FastCheckFalseImpl(sources, begin);
}
bool FastCheckBool(std::string_view sources, int begin, int end) {
    return FastCheckBoolImpl(sources, begin, end);
}
bool FastCheckBool(std::u16string_view sources, int begin, int end) {
    return FastCheckBoolImpl(sources, begin, end);
}
bool FastCheckName(std::string_view sources, int begin, int end) {
    return FastCheckNameImpl(sources, begin, end);
}
bool FastCheckName(std::u16string_view sources, int begin, int end) {
    return FastCheckNameImpl(sources, begin, end);
}

std::string NameValidation(const std::optional<std::string>& name) {
    // Blank names are sorted out first, which also makes it valid to dereference name from here
    // on.
    if (!name || IsBlankNumber(*name)) throw ArgumentException("name cannot be null or empty");
    // FastCheckName takes int positions, so a length beyond int must be refused before the cast.
    if (name->size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !FastCheckName(*name, 0, static_cast<int>(name->size()))) {
        throw ArgumentException("invalid name: " + *name + ", may contain only a-Z characters");
    }
    return *name;
}

std::optional<std::string> NameValidationIgnoringNullOrWhiteSpace(const std::optional<std::string>& name) {
    // Blank or absent names give an empty optional instead of an exception; a name with visible
    // but invalid characters still throws in NameValidation.
    if (!name || IsBlankNumber(*name)) return std::nullopt;
    return NameValidation(name);
}

std::string ToString(bool value) {
    return value ? "True" : "False";
}

std::string ToString(const std::vector<bool>& values) {
    std::string text;
    // A space follows each value, the last one included: {true, false} gives "True False ". An
    // empty vector gives empty text.
    for (const bool value : values) text += value ? "True " : "False ";
    return text;
}

std::string ToString(std::int64_t value) {
    return FormatInteger(value);
}
std::string ToString(std::uint64_t value) {
    return FormatInteger(value);
}
std::string ToString(std::int32_t value) {
    return FormatInteger(value);
}
std::string ToString(std::uint32_t value) {
    return FormatInteger(value);
}
std::string ToString(std::int16_t value) {
    return FormatInteger(value);
}
std::string ToString(std::uint16_t value) {
    return FormatInteger(value);
}
std::string ToString(std::int8_t value) {
    return FormatInteger(value);
}
std::string ToString(std::uint8_t value) {
    return FormatInteger(value);
}

std::string ToString(float value) {
    // Seven digits hide the tail that shows when a float is widened to double: 0.1f is about
    // 0.10000000149 and is written as "0.1". Floats that differ beyond the seventh digit give the
    // same text.
    return FormatGeneral(value, 7);
}

std::string ToString(const std::optional<float>& value) {
    return value ? ToString(*value) : "null";
}

std::string ToString(double value) {
    // Fifteen digits hide binary rounding noise, so 0.1 + 0.2 is written as "0.3". The text
    // therefore does not always read back as the same double.
    return FormatGeneral(value, 15);
}

std::string ToString(const Decimal& value) {
    return value.ToString();
}

std::string ToString(float value, int digits) {
    if (digits < 0) throw ArgumentOutOfRangeException("digits cannot be negative");
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";

    // Rounding works on the 7 significant digits, not on the binary value, so
    // 0.005f (0.00499999988...) rounds up to 0.01.
    Digits reduced = ReduceToSignificant(value, 7);
    // The number of leading digits that survive: those before the point plus the decimals asked
    // for. For 9.996 and two decimals this is 1 + 2 = 3.
    const long keep = static_cast<long>(reduced.point) + digits;
    // The first significant digit lies beyond the one that decides rounding, so nothing can round
    // up: 0.0004 with two decimals has point -3 and keep -1. A keep of 0 must go on, since its
    // first digit may still carry.
    if (keep < 0) return "0";
    if (static_cast<std::size_t>(keep) < reduced.digits.size()) {
        // Read before the resize, which removes this digit. Halves go away from zero, as the sign
        // is held apart from the digits.
        const bool roundUp = reduced.digits[static_cast<std::size_t>(keep)] >= '5';
        reduced.digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            // Carries through trailing nines. For 9.996 with two decimals "999" turns into "000",
            // a 1 goes in front and point grows to 2; with the zeros trimmed, "1" and point 2 are
            // laid out as "10".
            std::size_t i = reduced.digits.size();
            while (i > 0 && reduced.digits[i - 1] == '9') reduced.digits[--i] = '0';
            if (i == 0) {
                // This also serves the case where no digit was kept: 0.005 with two decimals has
                // keep 0, and the inserted 1 with point -1 gives "0.01".
                reduced.digits.insert(reduced.digits.begin(), '1');
                ++reduced.point;
            } else {
                ++reduced.digits[i - 1];
            }
        }
        reduced.digits.erase(reduced.digits.find_last_not_of('0') + 1);
    }
    // A value rounded away entirely is written without its sign.
    if (reduced.digits.empty()) return "0";
    return LayoutFixed(reduced);
}

char ValueToHex(std::uint32_t value) {
    if (value >= ValueToHexTable.size()) throw IndexOutOfRangeException();
    return ValueToHexTable[value];
}

std::uint32_t HexToValue(char16_t value) {
    return HexToValueAt(value);
}

std::uint32_t HexToValue(char value) {
    // Where char is signed, a direct conversion would turn bytes from 0x80 up into huge codes;
    // this way they stay between 128 and 255, which HexToValueAt refuses as beyond the table.
    return HexToValueAt(static_cast<unsigned char>(value));
}

// Float to integer: NaN gives 0 and values beyond the range saturate, so the
// result is defined for every input (a plain cast would be undefined there).
std::int64_t ToInt64(double value) {
    if (std::isnan(value)) return 0;
    // The bound is 2^63, since the largest std::int64_t has no exact double. The lower bound -2^63
    // is exact and fits the type, hence >= here and < below.
    if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Negative values give the two's-complement bits of their truncated (and
// saturated) signed value; positive values saturate at the unsigned maximum.
std::uint32_t ToUInt32(double value) {
    // NaN compares false here and is caught by the next line. Negative values must leave before
    // the last cast, which is undefined for a truncated value outside the unsigned range.
    if (value < 0) return static_cast<std::uint32_t>(ToInt(value));
    if (std::isnan(value)) return 0;
    if (value >= 4294967296.0) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}

std::uint64_t ToUInt64(double value) {
    // For example, -1.5 becomes -1 in ToInt64 and then 18446744073709551615.
    if (value < 0) return static_cast<std::uint64_t>(ToInt64(value));
    if (std::isnan(value)) return 0;
    if (value >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

std::uint16_t ToUInt16(double value) {
    // Keeps the low 16 bits of the int and so wraps instead of saturating: an int of 65537 gives
    // 1.
    return static_cast<std::uint16_t>(ToInt(value));
}

std::uint8_t ToUInt8(double value) {
    return static_cast<std::uint8_t>(ToInt(value));
}

float ToFloat(double value) {
    constexpr double FloatMax = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: from here
    // on, rounding to nearest gives infinity.
    constexpr double OverflowFrom = 0x1.ffffffp+127;
    // Converting a finite double beyond the float range is undefined in C++, so these values are
    // chosen by hand. NaN and the infinities take the plain cast, which preserves them.
    if (std::isfinite(value) && std::fabs(value) > FloatMax) {
        // Values between the largest float and the halfway mark round down to the largest float;
        // the mark itself already gives infinity.
        const float bound = std::fabs(value) >= OverflowFrom ? std::numeric_limits<float>::infinity()
                                                             : std::numeric_limits<float>::max();
        return value < 0 ? -bound : bound;
    }
    return static_cast<float>(value);
}

std::vector<std::int32_t> ToInt32Array(const std::vector<std::int16_t>& values) {
    return std::vector<std::int32_t>(values.begin(), values.end());
}

std::vector<std::int32_t> ToInt32Array(const std::vector<std::uint16_t>& values) {
    return std::vector<std::int32_t>(values.begin(), values.end());
}

std::vector<std::uint16_t> ToUInt16Array(const std::vector<std::int32_t>& values) {
    std::vector<std::uint16_t> result;
    result.reserve(values.size());
    // The cast keeps the low 16 bits without a range check: -1 becomes 65535 and 65536 becomes 0.
    for (const std::int32_t value : values) result.push_back(static_cast<std::uint16_t>(value));
    return result;
}

} // namespace Nodus::Conversion
