/*
 * Turns colours into hexadecimal text and reads such text or a colour name back. Writing passes
 * each channel through ToByte and Append, two digits at a time. Parse picks its path by the first
 * character: "#" leads to ParseHex, anything else to the name table, and unreadable text gives
 * nullopt.
 */
#include "host/core/HtmlColor.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Host::HtmlColor {
namespace {

constexpr char Digits[] = "0123456789ABCDEF";

std::uint32_t ToByte(float channel) {
    // Written as a negated test so that NaN, which fails every comparison, also ends here and does
    // not reach lround.
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    // A channel of 0.5 gives 127.5, which lround takes away from zero to 128, written as "80".
    return static_cast<std::uint32_t>(std::lround(channel * 255.0f));
}

void Append(std::string& out, float channel) {
    const std::uint32_t b = ToByte(channel);
    out.push_back(Digits[b >> 4]);
    out.push_back(Digits[b & 15u]);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::optional<Color> ParseHex(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha starts at 1, so three or six digits, which fill only the first three channels, give an
    // opaque colour.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int d = HexValue(digits[i * width + k]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        // Repeating a digit d means d * 16 + d, or d * 17: "a" is 10 and becomes 170, the same as
        // "aa".
        if (shortForm) value *= 17;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::string ToRGB(const Color& color) {
    std::string out = "#";
    Append(out, color.r);
    Append(out, color.g);
    Append(out, color.b);
    return out;
}

std::string ToRGBA(const Color& color) {
    std::string out = ToRGB(color);
    Append(out, color.a);
    return out;
}

std::string ToHexRGBA(const Color& color) {
    return ToRGBA(color).substr(1);
}

std::optional<Color> Parse(std::string_view text) {
    // A leading "#" settles the matter: "#red" goes to ParseHex and fails on "r", without a look
    // at the names.
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    static constexpr std::array<std::pair<std::string_view, Color>, 11> Names{{
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
        {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
        {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"clear", {0.0f, 0.0f, 0.0f, 0.0f}},
    }};
    for (const auto& [name, color] : Names)
        if (EqualsIgnoringCase(text, name)) return color;
    return std::nullopt;
}

} // namespace Host::HtmlColor
