/*
 * Feeds small maps of solid cells to the outline tracer and compares the corner points it returns.
 * A callback says whether a cell is solid, the calculator turns the answers into a grid of border
 * counts, and a walk over those counts yields the outlines. The tests run these stages through the
 * one full call and also one after another. Each test shares a counter with its callback, and it
 * has to stay at 0 because the tracer may ask only about cells inside the box.
 */
#include "nodus/geometry/objectboundaries/Calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

using Nodus::Bounds2i;
using Nodus::Vector2f;
using Nodus::Vector2i;
using Nodus::ObjectBoundariesOnTheField::Calculator;
using Points = std::vector<Vector2f>;
using Cells = std::vector<std::pair<int, int>>;

namespace {

// With a zero offset the corners of cell (0, 0) lie at -0.5 and 0.5. Adding half a cell puts them
// on 0 and 1, so the expected points can be whole numbers.
const Vector2f CellCorners(0.5f, 0.5f);

// The callback holds its own copies of the cells and the box but refers to the caller's counter,
// so the counter must outlive it. A question outside the box is counted and still answered, which
// lets the trace finish before the test reports it.
Calculator::GetData Solid(const Cells& cells, const Bounds2i& bounds, int& askedOutside) {
    std::set<std::pair<int, int>> solid(cells.begin(), cells.end());
    return [solid, bounds, &askedOutside](const Vector2i& cell) {
        if (!bounds.Contains(cell)) ++askedOutside;
        return solid.count({cell.X, cell.Y}) != 0;
    };
}

// Corners on whole numbers, joined by axis-aligned steps that turn at every
// point, enclosing the region counter-clockwise.
void ExpectCornerOutline(const Points& outline) {
    ASSERT_GE(outline.size(), 4u);
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2f& p = outline[i];
        const Vector2f& next = outline[(i + 1) % outline.size()];
        const Vector2f& after = outline[(i + 2) % outline.size()];
        EXPECT_EQ(p.X, std::round(p.X));
        EXPECT_EQ(p.Y, std::round(p.Y));
        const Vector2f step = next - p;
        const Vector2f nextStep = after - next;
        // Exactly one part of the step may be non-zero, which rules out a diagonal as well as a
        // repeated point.
        EXPECT_TRUE((step.X == 0.0f) != (step.Y == 0.0f)) << "step " << i << " is axis-aligned and not empty";
        // A zero cross product would mean that the next step runs straight on or straight back.
        EXPECT_NE(Vector2f::Cross(step, nextStep), 0.0f) << "point " << i + 1 << " is a corner";
        twiceArea += Vector2f::Cross(p, next);
    }
    // The shoelace sum is positive for counter-clockwise order: the unit square starting at (0, 0)
    // gives 0 + 1 + 1 + 0 = 2.
    EXPECT_GT(twiceArea, 0.0f);
}

TEST(ObjectBoundariesTest, TracesTheOutlinesSeenFromTheOpenSpace) {
    const Bounds2i box(-2, -2, 4, 4);
    struct Case {
        const char* name;
        Cells solid;
        std::vector<Points> outlines;
    };
    // Cells that touch at a corner share one outline, which passes (1, 1) twice. The pocket inside
    // the ring adds no outline because the open space cannot reach it. Separate blocks come back
    // ordered by Y and then X, whatever the order of the cells in the list.
    const Case cases[] = {
        {"2x2 block", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}},
        {"L shape", {{0, 0}, {1, 0}, {0, 1}}, {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}},
        {"corner touch",
         {{0, 0}, {1, 1}},
         {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}}},
        {"ring around a pocket",
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
         {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}}},
        {"two blocks, lowest first",
         {{2, 2}, {0, 0}, {-1, 2}},
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
          {{-1, 2}, {0, 2}, {0, 3}, {-1, 3}},
          {{2, 2}, {3, 2}, {3, 3}, {2, 3}}}},
        {"empty field", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int askedOutside = 0;
        Calculator calculator;
        const auto outlines = calculator.GetBorders(Solid(c.solid, box, askedOutside), box, CellCorners);
        // A wrong count has to end the test here, since the loop below indexes the expected list
        // by the traced one.
        ASSERT_EQ(outlines.size(), c.outlines.size());
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            const Points& traced = outlines[i];
            EXPECT_EQ(traced, c.outlines[i]) << "outline " << i;
            ExpectCornerOutline(traced);
        }
        EXPECT_EQ(askedOutside, 0);
    }
}

TEST(ObjectBoundariesTest, TheWalkUsesUpEveryBorderCount) {
    const Bounds2i box(-2, -2, 5, 4);
    // A filled 3x3 block with (3, 1) attached to its right side, and a lone cell in the last
    // column: the upper limits of the box are exclusive, so X runs from -2 to 4.
    const Cells solid{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2},
                      {1, 2}, {2, 2}, {1, 1}, {3, 1}, {4, -1}};
    int askedOutside = 0;
    Calculator calculator;
    // The full call sets the box that the flood and the scan below work on.
    calculator.GetBorders(Solid(solid, box, askedOutside), box, CellCorners);
    Calculator::BorderGrid borders = calculator.GetBorders(Solid(solid, box, askedOutside));

    // Before the walk: the sides of each cell that face the open space.
    auto count = [&](int x, int y) {
        // Rows come first and both indices are shifted by the box minimum of -2, so cell (4, -1)
        // is borders[1][6].
        return borders[static_cast<std::size_t>(y + 2)][static_cast<std::size_t>(x + 2)];
    };
    EXPECT_EQ(count(0, 0), 2);
    EXPECT_EQ(count(1, 0), 1);
    EXPECT_EQ(count(1, 1), 0);
    EXPECT_EQ(count(3, 1), 3);
    EXPECT_EQ(count(4, -1), 3) << "its right side lies outside the box";
    EXPECT_EQ(count(-1, -1), 0);

    const auto outlines = calculator.CalculateBorders(borders, CellCorners);
    // The block with its attached cell gives one outline and the lone cell the other, although
    // only three of the lone cell's four sides were counted.
    EXPECT_EQ(outlines.size(), 2u);
    for (const auto& row : borders) {
        EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](int value) { return value == 0; }));
    }
    EXPECT_EQ(askedOutside, 0);
    // A traced cell has nothing left to trace.
    EXPECT_TRUE(calculator.CalculateBorder(borders, {0, 0}, CellCorners).empty());
}

TEST(ObjectBoundariesTest, CellsBeyondTheBoxReadAsEmpty) {
    // Solid cells in the outermost row and column: the walk looks past the box.
    const Bounds2i box(0, 0, 3, 3);
    int askedOutside = 0;
    Calculator calculator;
    const auto outlines = calculator.GetBorders(Solid({{2, 2}, {2, 1}}, box, askedOutside), box, CellCorners);
    // Without an outline the loops below would check nothing.
    ASSERT_FALSE(outlines.empty());
    for (const auto& outline : outlines) {
        for (const auto& point : outline) {
            EXPECT_GE(point.X, 2.0f);
            EXPECT_LE(point.X, 3.0f);
            EXPECT_GE(point.Y, 1.0f);
            EXPECT_LE(point.Y, 3.0f);
        }
    }
    EXPECT_EQ(askedOutside, 0);
}

TEST(ObjectBoundariesTest, PointsAreCellCornersShiftedByTheOffset) {
    const Bounds2i box(-2, -2, 4, 4);
    int askedOutside = 0;
    Calculator calculator;
    // No offset this time, so the points stay half a cell away from the cell's own coordinates.
    const auto outlines = calculator.GetBorders(Solid({{0, 0}}, box, askedOutside), box, Vector2f(0, 0));
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(static_cast<const Points&>(outlines[0]),
              Points({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}));
}

TEST(ObjectBoundariesTest, ABoxWithoutCellsGivesNothing) {
    int askedOutside = 0;
    Calculator calculator;
    // One box has no width and the other an upper Y below its lower Y. The callback would call (0,
    // 0) solid, so a tracer that ignored the limits would be noticed.
    for (const Bounds2i box : {Bounds2i(0, 0, 0, 5), Bounds2i(0, 0, 5, -1)}) {
        EXPECT_TRUE(calculator.GetBorders(Solid({{0, 0}}, box, askedOutside), box, CellCorners).empty());
    }
    EXPECT_EQ(askedOutside, 0);
}

} // namespace
