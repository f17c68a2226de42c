/*
 * Keeps one optional text as the only stored state and converts it on each read, so the same value
 * can be written as one type and read as another. Setters replace the text with one canonical
 * spelling, while readers accept looser spellings and fall back to zero, false or the empty
 * identifier instead of throwing. The helpers trim, compare and normalise views of that text
 * without changing it.
 */
#include "game/core/common/CommonValue.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

namespace Assets::Scripts::Core {
namespace {

std::string_view Trim(std::string_view text) {
    // The cast matters because std::isspace is undefined for a negative char, which bytes above
    // 127 can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The 32 digits of a plain or hyphenated form, in lower case; none for any other text.
std::optional<std::string> GuidDigits(std::string_view text) {
    text = Trim(text);
    // 38 is 36 characters plus a matching pair of brackets. Bracketed digits without hyphens make
    // 34 characters and fall through to the rejection below.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        text = text.substr(1, 36);
    std::string digits;
    if (text.size() == 32) {
        digits = text;
    } else if (text.size() == 36) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            // Refuses both a missing hyphen and a stray one, since position and character must
            // agree.
            if (hyphen != (text[i] == '-')) return std::nullopt;
            if (!hyphen) digits.push_back(text[i]);
        }
    } else {
        return std::nullopt;
    }
    for (char& c : digits) {
        if (!IsHex(c)) return std::nullopt;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return digits;
}

} // namespace

CommonValue::CommonValue(std::string name) : mName(std::move(name)) {}

CommonValue::CommonValue(std::string name, std::int32_t value) : mName(std::move(name)) {
    SetIntValue(value);
}

CommonValue::CommonValue(std::string name, const Nodus::GuidEx& value) : mName(std::move(name)) {
    SetGuidValue(value);
}

CommonValue::CommonValue(std::string name, bool value) : mName(std::move(name)) {
    SetBoolValue(value);
}

// Takes the text unparsed, so malformed text survives a round trip through ToDesc and only reads
// as zero.
CommonValue::CommonValue(const CommonValueDesc& desc) : mName(desc.Name), mValue(desc.Value) {}

std::int32_t CommonValue::IntValue() const {
    if (!mValue || mValue->empty()) return 0;
    std::string_view text = Trim(*mValue);
    // from_chars takes a minus but no plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return 0;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12a" parses 12 but stops before the a, so it
    // gives 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

void CommonValue::SetIntValue(std::int32_t value) {
    mValue = std::to_string(value);
}

bool CommonValue::BoolValue() const {
    if (!mValue || mValue->empty()) return false;
    return EqualsIgnoringCase(Trim(*mValue), "True");
}

void CommonValue::SetBoolValue(bool value) {
    mValue = value ? "True" : "False";
}

Nodus::GuidEx CommonValue::GuidValue() const {
    if (!mValue || mValue->empty()) return Nodus::GuidEx::Empty;
    const std::optional<std::string> digits = GuidDigits(*mValue);
    return digits ? Nodus::GuidEx(*digits) : Nodus::GuidEx::Empty;
}

void CommonValue::SetGuidValue(const Nodus::GuidEx& value) {
    const std::string digits = value.ToString();
    // Needs at least 20 characters from ToString, or substr throws.
    // 00112233445566778899aabbccddeeff becomes 00112233-4455-6677-8899-aabbccddeeff.
    mValue = digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
             digits.substr(16, 4) + "-" + digits.substr(20);
}

} // namespace Assets::Scripts::Core
