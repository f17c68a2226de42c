#pragma once

#include "nodus/base/Bounds2i.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"
#include "nodus/containers/CyclicalList.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Nodus::ObjectBoundariesOnTheField {

// Outlines of the solid regions of a cell grid as seen from the empty space that
// is reachable from the box's minimum corner: corner points only,
// counter-clockwise around each region. Enclosed pockets are not traced.
class Calculator {
public:
    // True when the cell is solid.
    using GetData = std::function<bool(const Vector2i&)>;
    // Per cell of the box, [y - MinY][x - MinX]: how many sides of a solid cell
    // face the reached empty space; the walk uses the counts up.
    using BorderGrid = std::vector<std::vector<std::int32_t>>;
    using Outline = Containers::CyclicalList<Vector2f>;

    Calculator();

    // With offsetAllPoints (0.5, 0.5) the cell (x, y) spans [x, x + 1] x [y, y + 1]
    // and every point falls on whole numbers.
    std::vector<Outline> GetBorders(const GetData& getData, const Bounds2i& bounds,
                                    const Vector2f& offsetAllPoints);
    // The flood over the current box; getData is asked only about cells inside it.
    BorderGrid GetBorders(const GetData& getData) const;
    std::vector<Outline> CalculateBorders(BorderGrid& borders, const Vector2f& offsetAllPoints) const;
    // The outline through a border cell; empty when the cell has no count left.
    Outline CalculateBorder(BorderGrid& borders, const Vector2i& position,
                            const Vector2f& offsetAllPoints) const;

private:
    std::int32_t& Count(BorderGrid& borders, const Vector2i& cell) const;
    // Cells outside the box count as empty.
    std::int32_t CountAt(const BorderGrid& borders, const Vector2i& cell) const;
    Vector2f Point(const Vector2i& cell, const Orientation2& orientation,
                   const Vector2f& offsetAllPoints) const;

    Bounds2i mBounds;
    Vector2f mOffset;
};

} // namespace Nodus::ObjectBoundariesOnTheField
