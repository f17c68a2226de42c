/*
 * Table-driven checks of two ray casts: one clips a segment against a box and reports where and
 * through which side it enters, the other lists the grid cells a segment crosses. Each table row
 * becomes a named test of its own. The box cast is judged by its result and by the point and
 * normal it writes, the cell cast by the exact order of the cells it appends.
 */
#include "nodus/geometry/RayCast2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Nodus {
namespace {

// A start inside the box is no hit, yet it still defines the outputs: the start point itself and a
// zero normal.
struct ClipCase {
    std::string name;
    Vector2f begin;
    Vector2f end;
    bool hit;
    Vector2f point;
    Vector2f normal;
    // A miss after clipping leaves no defined outputs.
    bool outputs = true;
};

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// ClipCase.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class RayCast2ClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(RayCast2ClipTest, EntersUnitBox) {
    const ClipCase& c = GetParam();
    const Bounds2f box(0.0f, 0.0f, 1.0f, 1.0f);
    // No row expects 99, so an output that should have been written but was not fails the
    // comparison.
    Vector2f point(99.0f, 99.0f);
    Vector2f normal(99.0f, 99.0f);
    EXPECT_EQ(RayCast2::RayCast(box, c.begin, c.end, point, normal), c.hit);
    if (!c.outputs) return;
    EXPECT_FLOAT_EQ(point.X, c.point.X);
    EXPECT_FLOAT_EQ(point.Y, c.point.Y);
    // The normals are exact axis directions, while the interpolated point above is allowed a few
    // units of rounding.
    EXPECT_EQ(normal.X, c.normal.X);
    EXPECT_EQ(normal.Y, c.normal.Y);
}

// In TwoClips the segment meets x = 0 at y = 1.5, above the box, and then y = 1 at x = 0.5. In
// MissesAfterClip it meets y = 1 at x = -0.7, left of the box. The last two rows place the start
// tolerance between 0.00005 and 0.0002.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayCast2ClipTest,
    testing::Values(
        ClipCase{"FromLeft", {-1.0f, 0.5f}, {2.0f, 0.5f}, true, {0.0f, 0.5f}, {-1.0f, 0.0f}},
        ClipCase{"FromAbove", {0.5f, 2.0f}, {0.5f, -1.0f}, true, {0.5f, 1.0f}, {0.0f, 1.0f}},
        ClipCase{"FromRight", {3.0f, 0.25f}, {0.5f, 0.25f}, true, {1.0f, 0.25f}, {1.0f, 0.0f}},
        ClipCase{"FromBelowSlanted", {0.75f, -1.0f}, {0.25f, 1.0f}, true, {0.5f, 0.0f}, {0.0f, -1.0f}},
        // Both coordinates go out of range; the X side is clipped first and
        // the corner lies inside the widened box.
        ClipCase{"ThroughCorner", {-1.0f, -1.0f}, {2.0f, 2.0f}, true, {0.0f, 0.0f}, {-1.0f, 0.0f}},
        // Clipping X first lands outside on Y; the second clip finds the top side.
        ClipCase{"TwoClips", {-1.0f, 2.5f}, {1.0f, 0.5f}, true, {0.5f, 1.0f}, {0.0f, 1.0f}},
        ClipCase{"BothEndsAbove", {-1.0f, 2.0f}, {2.0f, 2.0f}, false, {}, {}, false},
        ClipCase{"MissesAfterClip", {-1.0f, 0.5f}, {0.5f, 3.0f}, false, {}, {}, false},
        ClipCase{"StartsInside", {0.5f, 0.5f}, {3.0f, 0.5f}, false, {0.5f, 0.5f}, {0.0f, 0.0f}},
        ClipCase{
            "StartsWithinTolerance", {-0.00005f, 0.5f}, {3.0f, 0.5f}, false, {-0.00005f, 0.5f}, {0.0f, 0.0f}},
        ClipCase{
            "StartsJustOutsideTolerance", {-0.0002f, 0.5f}, {3.0f, 0.5f}, true, {0.0f, 0.5f}, {-1.0f, 0.0f}}),
    [](const testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

struct CellsCase {
    std::string name;
    Vector2f begin;
    Vector2f end;
    std::vector<Vector2i> cells;
};

void PrintTo(const CellsCase& c, std::ostream* os) {
    *os << c.name;
}

class RayCast2CellsTest : public testing::TestWithParam<CellsCase> {};

TEST_P(RayCast2CellsTest, ListsCrossedCellsInOrder) {
    const CellsCase& c = GetParam();
    // The list is appended to, not replaced.
    std::vector<Vector2i> cells{Vector2i(7, 7)};
    RayCast2::RayCast(c.begin, c.end, cells);
    std::vector<Vector2i> expected{Vector2i(7, 7)};
    expected.insert(expected.end(), c.cells.begin(), c.cells.end());
    EXPECT_EQ(cells, expected);
}

// Shallow crosses x = 1 at y = 0.75, y = 1 at x = 1.5 and x = 2 at y = 1.25, which gives its four
// cells. ZeroLength shows that coordinates are rounded down, not toward zero: -0.7 belongs to row
// -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayCast2CellsTest,
    testing::Values(CellsCase{"Shallow", {0.5f, 0.5f}, {2.5f, 1.5f}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
                    // Through a corner exactly: the horizontal step comes first.
                    CellsCase{"ThroughCorner", {0.5f, 0.5f}, {1.5f, 1.5f}, {{0, 0}, {1, 0}, {1, 1}}},
                    CellsCase{"Down", {0.5f, 0.5f}, {0.5f, -1.5f}, {{0, 0}, {0, -1}, {0, -2}}},
                    CellsCase{
                        "LeftAndDown", {1.5f, 0.25f}, {-0.5f, -0.25f}, {{1, 0}, {0, 0}, {0, -1}, {-1, -1}}},
                    CellsCase{"ZeroLength", {3.2f, -0.7f}, {3.2f, -0.7f}, {{3, -1}}},
                    // dx is within the tolerance, so the walk keeps to column 0.
                    CellsCase{"NearlyVertical", {0.99995f, 0.5f}, {1.00004f, 2.5f}, {{0, 0}, {0, 1}, {0, 2}}},
                    CellsCase{"Horizontal", {-1.5f, 4.5f}, {1.5f, 4.5f}, {{-2, 4}, {-1, 4}, {0, 4}, {1, 4}}}),
    [](const testing::TestParamInfo<CellsCase>& info) { return info.param.name; });

} // namespace
} // namespace Nodus
