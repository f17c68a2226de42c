#pragma once

#include "nodus/base/Orientation2.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Nodus {

// A 4 x 4 grid of flags: cell (x, y) is bit x + 4y, x from the left, y from the
// bottom. Only the low 16 bits are cells.
class BoolMatrix4x4 {
public:
    constexpr BoolMatrix4x4() = default;
    explicit constexpr BoolMatrix4x4(std::int32_t data) : _data(data) {}
    // 16 pieces split at single blanks, each "0" or "1", bit 0 first; throws
    // ArgumentException otherwise.
    explicit BoolMatrix4x4(std::string_view text);

    // The parsed grid, or nothing when the text is not 16 pieces of "0" and "1".
    static std::optional<BoolMatrix4x4> TryParse(std::string_view text);

    constexpr std::int32_t Data() const { return _data; }

    // Bits outside the 32 of the data read as false.
    constexpr bool CheckValue(std::int32_t index) const {
        return index >= 0 && index < 32 && ((static_cast<std::uint32_t>(_data) >> index) & 1u) != 0;
    }
    constexpr bool operator()(std::int32_t x, std::int32_t y) const { return CheckValue(x + 4 * y); }

    // Bit scrIndex of scrData placed at bit dstIndex, every other bit clear.
    static constexpr std::int32_t Move(std::int32_t dstIndex, std::int32_t scrData, std::int32_t scrIndex) {
        if (dstIndex < 0 || dstIndex >= 32 || !BoolMatrix4x4(scrData).CheckValue(scrIndex)) return 0;
        return static_cast<std::int32_t>(1u << dstIndex);
    }

    // The grid carried through the orientation about its centre: mirror, then turn.
    // A rotation outside its enumeration throws ArgumentOutOfRangeException.
    static BoolMatrix4x4 ToBoolMatrix4x4(const BoolMatrix4x4& matrix, const Orientation2& orientation);

    std::string ToString() const;

    constexpr bool Equals(const BoolMatrix4x4& other) const { return _data == other._data; }
    friend constexpr bool operator==(const BoolMatrix4x4& l, const BoolMatrix4x4& r) { return l.Equals(r); }
    constexpr std::int32_t GetHashCode() const { return _data; }

private:
    std::int32_t _data = 0;
};

} // namespace Nodus

template <> struct std::hash<Nodus::BoolMatrix4x4> {
    std::size_t operator()(const Nodus::BoolMatrix4x4& value) const noexcept {
        return static_cast<std::uint32_t>(value.GetHashCode());
    }
};
