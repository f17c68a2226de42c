#pragma once

#include "host/core/Color.h"

#include <optional>
#include <string>
#include <string_view>

// The host's colour texts, as interface markup and editor fields write them.
namespace Host::HtmlColor {

// "#RRGGBB" and "#RRGGBBAA" in upper-case hexadecimal digits. Each channel is clamped to 0..1 (NaN reads as
// 0) and rounded to the nearest of its 256 steps, so a text read back and written again is unchanged.
std::string ToRGB(const Color& color);
std::string ToRGBA(const Color& color);
// The eight digits of ToRGBA without the "#".
std::string ToHexRGBA(const Color& color);

// Reads "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (digits of either case; a missing alpha is opaque, a
// single digit d stands for dd) and the names black, white, red, green, blue, yellow, cyan, magenta,
// grey, gray and clear (any letter case). Nothing else parses: no surrounding blanks, no other lengths.
std::optional<Color> Parse(std::string_view text);

} // namespace Host::HtmlColor
