/*
 * Reads a 4 x 4 grid of flags from text, writes it back, and carries it through a mirror and
 * quarter turns. The text constructor relies on TryParse, and ToString writes the form TryParse
 * accepts, so the low 16 bits survive a round trip.
 */
#include "nodus/base/BoolMatrix4x4.h"

#include "nodus/base/Exceptions.h"

namespace Nodus {

namespace {

constexpr int CellCount = 16;

} // namespace

std::optional<BoolMatrix4x4> BoolMatrix4x4::TryParse(std::string_view text) {
    std::uint32_t data = 0;
    int index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        const std::string_view piece =
            text.substr(start, blank == std::string_view::npos ? blank : blank - start);
        // The index is tested before the shift, so a seventeenth piece ends the parse. Doubled,
        // leading or trailing blanks produce an empty piece, which fails here too.
        if (index >= CellCount || (piece != "0" && piece != "1")) return std::nullopt;
        if (piece == "1") data |= 1u << index;
        ++index;
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    if (index != CellCount) return std::nullopt;
    return BoolMatrix4x4(static_cast<std::int32_t>(data));
}

BoolMatrix4x4::BoolMatrix4x4(std::string_view text) {
    const auto parsed = TryParse(text);
    if (!parsed) throw ArgumentException("Bool matrix must have 16 values 0 or 1");
    _data = parsed->_data;
}

BoolMatrix4x4 BoolMatrix4x4::ToBoolMatrix4x4(const BoolMatrix4x4& matrix, const Orientation2& orientation) {
    const auto turns = static_cast<int>(orientation.Rotation);
    if (turns < 0 || turns > 3) throw ArgumentOutOfRangeException();
    std::uint32_t result = 0;
    for (int index = 0; index < CellCount; ++index) {
        // The loop stops at 16 cells, so higher bits of the source are dropped from the result.
        if (!matrix.CheckValue(index)) continue;
        int x = index % 4;
        int y = index / 4;
        if (orientation.Flip == Flip2::Yes) x = 3 - x;
        for (int turn = 0; turn < turns; ++turn) {
            // One counter-clockwise quarter turn takes (x, y) to (3 - y, x). Cell (1, 0), bit 1,
            // lands on (3, 1), bit 7.
            const int turnedX = 3 - y;
            y = x;
            x = turnedX;
        }
        result |= 1u << (x + 4 * y);
    }
    return BoolMatrix4x4(static_cast<std::int32_t>(result));
}

std::string BoolMatrix4x4::ToString() const {
    std::string text;
    text.reserve(2 * CellCount - 1);
    for (int index = 0; index < CellCount; ++index) {
        if (index > 0) text += ' ';
        text += CheckValue(index) ? '1' : '0';
    }
    return text;
}

} // namespace Nodus
