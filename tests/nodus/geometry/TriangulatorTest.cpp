/*
 * Checks that a polygon with holes is cut into triangles that cover it exactly once. A Polygon
 * stores the hull and hole points in a fixed winding, the calculator joins each hole to the
 * outline by a bridge, and the triangles come back as index triples into the polygon's points. The
 * main test measures the result with geometry helpers of its own instead of comparing index lists,
 * so another valid cut would pass too. The remaining tests pin down the stored order, the bridge,
 * the failure message and the treatment of collinear points.
 */
#include "nodus/geometry/Calculator.h"
#include "nodus/geometry/Polygon.h"

#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace TriangulatorTests {
namespace {

using Nodus::Vector2f;
using Nodus::Triangulator::Calculator;
using Nodus::Triangulator::Polygon;
using Outline = std::vector<Vector2f>;

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0, 0), (1,
// 0), (0, 1) gives 1.
float Cross(const Vector2f& a, const Vector2f& b, const Vector2f& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

float Area(const Outline& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        twice += Vector2f::Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    // Dropping the sign lets outlines of either winding be measured, as the cases contain both.
    return std::fabs(twice) * 0.5f;
}

// Even-odd test: the result flips for each edge that crosses the horizontal line through p to the
// right of p, so an odd number of crossings means inside. The winding of the outline does not
// matter.
bool Inside(const Outline& outline, const Vector2f& p) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2f& a = outline[i];
        const Vector2f& b = outline[j];
        // Comparing with > on both ends counts a vertex shared by two edges consistently. It also
        // skips horizontal edges before the division, so b.Y - a.Y is not 0 there.
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
            inside = !inside;
    }
    return inside;
}

// The triangles must tile the polygon exactly: each counter-clockwise with area,
// on the polygon's own points, adding up to its area, and every sample point
// inside the polygon covered by exactly one of them, every other by none.
void ExpectTiling(const Outline& hull, const std::vector<Outline>& holes, const Polygon& polygon,
                  const std::vector<std::int32_t>& triangles) {
    // An outline of n points is cut into n - 2 triangles, and each bridge adds two points to it. A
    // square with a square hole has 8 + 2 - 2 = 8 triangles, or 24 indices.
    ASSERT_EQ(triangles.size(),
              static_cast<std::size_t>(polygon.NumPoints() + 2 * polygon.NumHoles() - 2) * 3);
    const auto& points = polygon.Points();
    float area = 0.0f;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            // Both limits are asserted because the indices are used on the point list right below.
            ASSERT_GE(triangles[t + k], 0);
            ASSERT_LT(triangles[t + k], polygon.NumPoints());
        }
        const float twice = Cross(points[triangles[t]], points[triangles[t + 1]], points[triangles[t + 2]]);
        EXPECT_GT(twice, 1e-4f) << "triangle " << t / 3 << " is clockwise or flat";
        area += twice * 0.5f;
    }
    // For the 4x4 square with a 2x2 hole this is 16 - 4 = 12. The sum alone is not enough, since
    // an overlap could make up for a gap of the same size; the samples below tell them apart.
    float expected = Area(hull);
    for (const auto& hole : holes) expected -= Area(hole);
    EXPECT_NEAR(area, expected, 1e-3f);

    float minX = hull[0].X, maxX = hull[0].X, minY = hull[0].Y, maxY = hull[0].Y;
    for (const auto& p : hull) {
        minX = std::fmin(minX, p.X), maxX = std::fmax(maxX, p.X);
        minY = std::fmin(minY, p.Y), maxY = std::fmax(maxY, p.Y);
    }
    int uncovered = 0, overlapped = 0;
    // The grid starts and ends half a unit outside the hull, so triangles that spill over its
    // border are noticed as well. The uneven start and steps keep most samples off the edges.
    for (float y = minY - 0.5f + 0.0731f; y < maxY + 0.5f; y += 0.1373f) {
        for (float x = minX - 0.5f + 0.0419f; x < maxX + 0.5f; x += 0.1291f) {
            const Vector2f p(x, y);
            bool inPolygon = Inside(hull, p);
            // A point in a hole does not belong to the polygon, even though it lies inside the
            // hull.
            for (const auto& hole : holes) inPolygon = inPolygon && !Inside(hole, p);
            int covering = 0;
            bool onEdge = false;
            for (std::size_t t = 0; t < triangles.size(); t += 3) {
                const Vector2f& a = points[triangles[t]];
                const Vector2f& b = points[triangles[t + 1]];
                const Vector2f& c = points[triangles[t + 2]];
                const float sides[] = {Cross(a, b, p), Cross(b, c, p), Cross(c, a, p)};
                // Samples close to the line through a triangle's edge are left out, because
                // rounding could put them on either side. The value is the distance times the edge
                // length, so the skipped strip is narrower along longer edges.
                for (float side : sides) onEdge = onEdge || std::fabs(side) < 1e-3f;
                if (sides[0] > 0 && sides[1] > 0 && sides[2] > 0) ++covering;
            }
            if (onEdge) continue;
            // With no covering triangle the mismatch is a gap. Otherwise the sample is covered
            // more than once, or covered although it lies outside the polygon.
            if (covering != (inPolygon ? 1 : 0)) (covering == 0 ? uncovered : overlapped)++;
        }
    }
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(overlapped, 0);
}

const Outline Square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Outline SquareClockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TEST(TriangulatorTest, TrianglesTileThePolygon) {
    struct Case {
        const char* name;
        Outline hull;
        std::vector<Outline> holes;
    };
    // The concave hull has 8 points and becomes 6 triangles with an area of 16 - 6 = 10. In the
    // straight stretch (1, 0) lies on the line between its neighbours, so it has to be used
    // without producing a flat triangle.
    const Case cases[] = {
        {"square", Square, {}},
        {"square given clockwise", SquareClockwise, {}},
        {"concave hull", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}}, {}},
        {"straight stretch", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {}},
        {"square hole", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}}},
        {"hole given clockwise", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{1, 1}, {1, 3}, {3, 3}, {3, 1}}}},
        // The left hole's ray would cross the right hole unless that is joined first.
        {"two holes in a row",
         {{0, 0}, {10, 0}, {10, 4}, {0, 4}},
         {{{2, 1.5f}, {4, 1.5f}, {4, 2.5f}, {2, 2.5f}}, {{6, 1}, {8, 1}, {8, 3.5f}, {6, 3.5f}}}},
        // The left hole's ray meets both copies of the right hole's bridge.
        {"bridge onto a doubled edge",
         {{0, 0}, {10, 0}, {10, 4}, {0, 4}},
         {{{2, 3}, {5, 3}, {5, 3.5f}, {2, 3.5f}}, {{6, 1}, {8, 1}, {8, 2}, {6, 2}}}},
        // A notch in the hull hides the ray's first hit from the hole.
        {"reflex vertex in the way",
         {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {6, 6}, {5, 10}, {0, 10}},
         {{{1, 4}, {3, 4}, {3, 5}, {1, 5}}}},
        {"triangle hole in a triangle", {{0, 0}, {9, 0}, {0, 9}}, {{{1, 1}, {4, 1}, {1, 4}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Polygon polygon(c.hull, c.holes);
        ExpectTiling(c.hull, c.holes, polygon, Calculator::Triangulate(polygon));
    }
}

TEST(TriangulatorTest, TheUnitSquareInEitherWinding) {
    // The triangles are (3, 0, 1) and (3, 1, 2), both counter-clockwise on the stored points.
    const std::vector<std::int32_t> expected{3, 0, 1, 3, 1, 2};
    const Polygon counterClockwise(Square);
    EXPECT_EQ(counterClockwise.Points(), Square);
    EXPECT_EQ(Calculator::Triangulate(counterClockwise), expected);

    const Polygon clockwise(SquareClockwise);
    // A clockwise hull is stored in reverse, so index 3 now means (0, 0) and not the caller's (1,
    // 0). Triangle indices must therefore be looked up in Points(), not in the outline that was
    // passed in.
    EXPECT_EQ(clockwise.Points(), Outline({{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(Calculator::Triangulate(clockwise), expected);
}

TEST(TriangulatorTest, ABridgeDoublesBothOfItsEnds) {
    const Outline hull{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<Outline> holes{{{1, 1}, {3, 1}, {3, 3}, {1, 3}}};
    const Polygon polygon(hull, holes);
    // The hull's four points come first, so the hole starts at index 4.
    ASSERT_EQ(polygon.NumPoints(), 8);
    ASSERT_EQ(polygon.IndexOfFirstPointInHole(0), 4);
    // Holes are stored clockwise.
    EXPECT_FALSE(Polygon::PointsAreCounterClockwise(
        std::vector<Vector2f>(polygon.Points().begin() + 4, polygon.Points().end())));

    const Calculator::VertexList outline = Calculator::GenerateVertexList(polygon);
    // Eight points plus a second copy of each end of the bridge.
    ASSERT_EQ(outline.size(), 10u);
    // The map is ordered by index, so the doubled hull point is found before the doubled hole
    // point.
    std::map<std::int32_t, int> uses;
    for (const auto& vertex : outline) {
        ++uses[vertex.Index];
        // A copy must keep both the index and the position of its original, or the triangles on
        // the two sides of the bridge would not share their points.
        EXPECT_EQ(vertex.Position, polygon.Points()[static_cast<std::size_t>(vertex.Index)]);
    }
    std::vector<std::int32_t> doubled;
    for (const auto& [index, count] : uses) {
        if (count == 2) doubled.push_back(index);
        EXPECT_LE(count, 2);
    }
    ASSERT_EQ(doubled.size(), 2u);
    EXPECT_LT(doubled[0], polygon.NumHullPoints());
    EXPECT_GE(doubled[1], polygon.NumHullPoints());
    EXPECT_EQ(polygon.Points()[static_cast<std::size_t>(doubled[1])].X, 3.0f) << "the hole's rightmost point";
    // Ten outline entries give 10 - 2 = 8 triangles with three indices each.
    EXPECT_EQ(Calculator::Triangulate(polygon).size(), 24u);
}

TEST(TriangulatorTest, UnusableOutlinesFailWithTheFixedMessage) {
    struct Case {
        const char* name;
        Outline hull;
        std::vector<Outline> holes;
    };
    const Case cases[] = {
        {"no hull", {}, {}},
        {"two-point hull", {{0, 0}, {1, 0}}, {}},
        {"empty hole", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{}}},
        {"two-point hole", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{1, 1}, {2, 2}}}},
        {"self-intersecting hull", {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {3, 0}, {2, 0}, {1, 2}, {0, 2}}, {}},
        {"hole beside the hull", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{6, 1}, {8, 1}, {8, 3}, {6, 3}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Building the polygon stands outside the try block: even an unusable outline must be
        // accepted here and refused only by the triangulation.
        const Polygon polygon(c.hull, c.holes);
        try {
            Calculator::Triangulate(polygon);
            // Reached when nothing was thrown. It records the failure without ending the loop, so
            // the other cases still run.
            ADD_FAILURE() << "expected a failure";
        } catch (const Nodus::Exception& e) {
            EXPECT_STREQ(e.what(), "Error triangulating mesh. Aborted.");
        }
    }
}

TEST(TriangulatorTest, CollinearPointsCountAsLeftAndNotConvex) {
    struct Case {
        Vector2f a, b, c;
        std::int32_t side;
    };
    // The four points are one to the left of the line, one to the right, one beyond its end and
    // one between its ends. The last two are collinear and get side 1.
    const Case cases[] = {
        {{0, 0}, {1, 0}, {0, 1}, 1},
        {{0, 0}, {1, 0}, {0, -1}, -1},
        {{0, 0}, {1, 0}, {2, 0}, 1},
        {{0, 0}, {1, 0}, {0.5f, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c.X << ", " << c.c.Y);
        EXPECT_EQ(Calculator::SideOfLine(c.a, c.b, c.c), c.side);
        // Turning through c from a towards b is a left turn only when c lies right of a-b.
        EXPECT_EQ(Calculator::IsConvex(c.a, c.c, c.b), c.side == -1);
    }
    EXPECT_TRUE(Polygon::PointsAreCounterClockwise(Square));
    EXPECT_FALSE(Polygon::PointsAreCounterClockwise(SquareClockwise));
    // Points on one line enclose no area and so do not count as counter-clockwise.
    EXPECT_FALSE(Polygon::PointsAreCounterClockwise(Outline{{0, 0}, {1, 1}, {2, 2}}));
}

} // namespace
} // namespace TriangulatorTests
