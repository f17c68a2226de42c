/*
 * Cuts a polygon with holes into triangles by removing one corner at a time from a single ring of
 * vertices. GenerateVertexList builds the ring from the hull, then BridgeHole splices in the holes
 * one by one, and Triangulate clips ears until two vertices remain. The ring is a std::list, so
 * iterators to other vertices stay valid across the inserts and erases. Both phases read the
 * IsConvex flag cached in each vertex, so code that changes a vertex's neighbours must keep its
 * flag true to the new shape.
 */
#include "nodus/geometry/Calculator.h"

#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/base/Triangle2f.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>

namespace Nodus::Triangulator {

namespace {

using VertexList = Calculator::VertexList;
using Node = VertexList::iterator;

[[noreturn]] void Abort() {
    throw Exception("Error triangulating mesh. Aborted.");
}

// Wraps by hand, since std::prev on begin() is undefined. The outline must not be empty and node
// must not be end().
Node Previous(VertexList& outline, Node node) {
    return node == outline.begin() ? std::prev(outline.end()) : std::prev(node);
}

Node Following(VertexList& outline, Node node) {
    const Node next = std::next(node);
    return next == outline.end() ? outline.begin() : next;
}

// Outlines of fewer than three points would size a negative result or divide by
// a zero count while bridging.
void CheckOutlines(const Polygon& polygon) {
    if (polygon.NumHullPoints() < 3) Abort();
    for (const std::int32_t count : polygon.NumPointsPerHole()) {
        if (count < 3) Abort();
    }
}

// The strict comparison keeps the first of equal points: X values 2, 5, 5, 1 give BridgeIndex 1.
// From the rightmost point, no other part of the same hole lies further right to block the ray.
Calculator::HoleData MakeHoleData(const Polygon& polygon, std::int32_t holeIndex) {
    Calculator::HoleData data;
    data.HoleIndex = holeIndex;
    float rightmost = std::numeric_limits<float>::lowest();
    const std::int32_t count = polygon.NumPointsPerHole()[static_cast<std::size_t>(holeIndex)];
    for (std::int32_t i = 0; i < count; ++i) {
        const Vector2f& point = polygon.GetHolePoint(i, holeIndex);
        if (point.X > rightmost) {
            rightmost = point.X;
            data.BridgeIndex = i;
        }
    }
    data.BridgePoint = polygon.GetHolePoint(data.BridgeIndex, holeIndex);
    return data;
}

// Finds the outline vertex the hole's bridge point sees first along the ray to
// the right and splices the hole in after it, closing the run with copies of both
// bridge ends.
void BridgeHole(const Polygon& polygon, VertexList& outline, const Calculator::HoleData& hole) {
    const Vector2f& bridge = hole.BridgePoint;
    float best = std::numeric_limits<float>::max();
    Node candidate = outline.end();
    std::vector<Node> reflex;

    for (Node node = outline.begin(); node != outline.end(); ++node) {
        const Node next = Following(outline, node);
        const Vector2f& current = node->Position;
        const Vector2f& following = next->Position;
        // Counts a vertex exactly at the ray's height as below it, so a ray through a vertex
        // between a rising pair of edges meets one edge, not two. Level edges never pass, which
        // also keeps the slope used below from being zero.
        if ((current.X > bridge.X || following.X > bridge.X) &&
            ((bridge.Y < current.Y) != (bridge.Y < following.Y))) {
            float crossX;
            if (Math::CompareFloat(current.X, following.X)) {
                crossX = following.X;
            } else {
                const float m = (current.Y - following.Y) / (current.X - following.X);
                // With current (4, 0), following (6, 4) and the bridge point at height 1, m is 2
                // and crossX is (1 - (4 - 12)) / 2 = 4.5.
                crossX = (bridge.Y - (following.Y - following.X * m)) / m;
            }
            if (crossX > bridge.X) {
                // Takes the endpoint further right, which cannot lie left of the crossing and so
                // is also to the right of the bridge point.
                const Node potential = current.X > following.X ? node : next;
                // Meeting an edge that an earlier bridge doubled: of its two copies,
                // the one whose previous vertex lies below the ray faces this hole.
                const bool take = Math::CompareFloat(crossX, best)
                                      ? Previous(outline, potential)->Position.Y < bridge.Y
                                      : crossX < best;
                if (take) {
                    candidate = potential;
                    best = crossX;
                }
            }
        }
        // Gathered during the same pass, before the final candidate is known; the list can
        // therefore still hold that candidate.
        if (node != candidate && !node->IsConvex && current.X > bridge.X) reflex.push_back(node);
    }
    // The ray meets no edge: the hole lies outside the hull.
    if (candidate == outline.end()) Abort();

    // A reflex vertex inside the triangle between the ray and the candidate would
    // cut the bridge; the one nearest the ray's height is seen instead.
    Node chosen = candidate;
    const Triangle2f sight(bridge, Vector2f(best, bridge.Y), candidate->Position);
    for (const Node node : reflex) {
        // Compares indices rather than nodes, to pass over the candidate's doubled copy from an
        // earlier bridge as well as the candidate itself.
        if (node->Index == candidate->Index) continue;
        if (!Triangle2f::PointInTriangle(sight, node->Position)) continue;
        // With the bridge point at height 1 and the candidate at height 4, a reflex vertex at
        // height 2 wins by 1 against 3. When two copies share a position, the later one in ring
        // order replaces the earlier.
        if (Math::Abs(bridge.Y - node->Position.Y) < Math::Abs(bridge.Y - chosen->Position.Y) ||
            node->Position.Equals(chosen->Position)) {
            chosen = node;
        }
    }

    const std::vector<Vector2f>& points = polygon.Points();
    const std::int32_t count = polygon.NumPointsPerHole()[static_cast<std::size_t>(hole.HoleIndex)];
    const Vector2f chosenPosition = chosen->Position;
    const std::int32_t chosenIndex = chosen->Index;
    Node last = chosen;
    Node firstSpliced = outline.end();
    // Runs count + 1 times so the bridge point is added at both ends: a hole of 4 points with
    // BridgeIndex 2 gives 2, 3, 0, 1, 2. With the copy of the chosen vertex added after the loop,
    // the ring grows by count + 2.
    for (std::int32_t k = hole.BridgeIndex; k <= hole.BridgeIndex + count; ++k) {
        const std::int32_t d = polygon.IndexOfPointInHole(k % count, hole.HoleIndex);
        const Vector2f& point = points[static_cast<std::size_t>(d)];
        // After the second copy of the bridge point the ring goes back over the bridge, so its
        // next neighbour is the chosen vertex and not another hole point.
        const Vector2f& next = k == hole.BridgeIndex + count
                                   ? chosenPosition
                                   : polygon.GetHolePoint((k + 1) % count, hole.HoleIndex);
        const bool convex = Calculator::IsConvex(last->Position, point, next);
        last = outline.insert(std::next(last), Calculator::Vertex(point, d, convex));
        if (firstSpliced == outline.end()) firstSpliced = last;
    }
    // Must be read before the insert below; afterwards the vertex following last would be the new
    // copy itself instead of the chosen vertex's old successor.
    const Vector2f& after = Following(outline, last)->Position;
    outline.insert(std::next(last), Calculator::Vertex(chosenPosition, chosenIndex,
                                                       Calculator::IsConvex(bridge, chosenPosition, after)));
    // The bridge splits the corner at the chosen vertex in two. The original keeps its old
    // predecessor but now leads into the hole, so its flag is worked out again and a reflex corner
    // may become convex.
    chosen->IsConvex =
        Calculator::IsConvex(Previous(outline, chosen)->Position, chosenPosition, firstSpliced->Position);
}

} // namespace

// Takes the sign of the cross product of b - a and c - a: for (0, 0), (2, 0), (1, 3) it is 6, so
// the result is 1. A point on the line gives +1 only as long as Math::Sign is positive for zero.
std::int32_t Calculator::SideOfLine(const Vector2f& a, const Vector2f& b, const Vector2f& c) {
    return Math::Sign((a.Y - b.Y) * (c.X - a.X) + (b.X - a.X) * (c.Y - a.Y)) > 0.0f ? 1 : -1;
}

// Asks on which side of the line from a to c the corner b lies. In this order a straight corner
// falls on the +1 side and is rejected. For (0, 0), (2, 0), (2, 2) the product is -4, so the
// corner is convex.
bool Calculator::IsConvex(const Vector2f& a, const Vector2f& b, const Vector2f& c) {
    return SideOfLine(a, c, b) == -1;
}

// Testing vertices not flagged convex is enough, because when part of the ring reaches into a
// convex corner's triangle, a reflex vertex does too. Excluding by Index also leaves out the
// bridge copies of the three corners, which would otherwise count as inside because they lie on
// the edge.
bool Calculator::TriangleContainsVertex(const VertexList& vertices, const Vertex& a, const Vertex& b,
                                        const Vertex& c) {
    const Triangle2f triangle(a.Position, b.Position, c.Position);
    return std::any_of(vertices.begin(), vertices.end(), [&](const Vertex& vertex) {
        return !vertex.IsConvex && vertex.Index != a.Index && vertex.Index != b.Index &&
               vertex.Index != c.Index && Triangle2f::PointInTriangle(triangle, vertex.Position);
    });
}

Calculator::VertexList Calculator::GenerateVertexList(const Polygon& polygon) {
    CheckOutlines(polygon);
    const std::vector<Vector2f>& points = polygon.Points();
    const std::int32_t hullCount = polygon.NumHullPoints();
    VertexList outline;
    for (std::int32_t i = 0; i < hullCount; ++i) {
        // Adding hullCount before the modulo keeps the value from going negative: for i = 0 and 4
        // hull points it gives 3.
        const Vector2f& previous = points[static_cast<std::size_t>((i + hullCount - 1) % hullCount)];
        const Vector2f& next = points[static_cast<std::size_t>((i + 1) % hullCount)];
        const Vector2f& point = points[static_cast<std::size_t>(i)];
        outline.emplace_back(point, i, IsConvex(previous, point, next));
    }

    std::vector<HoleData> holes;
    for (std::int32_t h = 0; h < polygon.NumHoles(); ++h) holes.push_back(MakeHoleData(polygon, h));
    // Rightmost first, so a hole further left can bridge onto one already joined.
    std::stable_sort(holes.begin(), holes.end(),
                     [](const HoleData& l, const HoleData& r) { return l.BridgePoint.X > r.BridgePoint.X; });
    for (const HoleData& hole : holes) BridgeHole(polygon, outline, hole);
    return outline;
}

std::vector<std::int32_t> Calculator::Triangulate(const Polygon& polygon) {
    VertexList outline = GenerateVertexList(polygon);
    std::vector<std::int32_t> triangles;
    // A ring of n vertices yields n - 2 triangles. A hull of 4 with one hole of 4 makes a ring of
    // 4 + 4 + 2 = 10, so 8 triangles and 24 indices. The outline check guarantees at least three
    // vertices, so the unsigned subtraction cannot wrap.
    triangles.reserve((outline.size() - 2) * 3);

    while (outline.size() > 2) {
        Node ear = outline.end();
        // Starts again from the front after each cut and takes the first ear found, so the
        // triangles come out in the same order for the same ring.
        for (Node node = outline.begin(); node != outline.end(); ++node) {
            if (node->IsConvex && !TriangleContainsVertex(outline, *Previous(outline, node), *node,
                                                          *Following(outline, node))) {
                ear = node;
                break;
            }
        }
        if (ear == outline.end()) Abort();

        const Node previous = Previous(outline, ear);
        const Node next = Following(outline, ear);
        // A convex corner only sharpens when its neighbour is cut, so only reflex
        // and straight ones can change.
        if (!previous->IsConvex) {
            // The ear is still in the ring here, so next is passed as the new neighbour in its
            // place.
            previous->IsConvex =
                IsConvex(Previous(outline, previous)->Position, previous->Position, next->Position);
        }
        if (!next->IsConvex) {
            next->IsConvex = IsConvex(previous->Position, next->Position, Following(outline, next)->Position);
        }
        // The ear is a left turn, so previous, ear, next is already counter-clockwise.
        triangles.push_back(previous->Index);
        triangles.push_back(ear->Index);
        triangles.push_back(next->Index);
        outline.erase(ear);
    }
    return triangles;
}

} // namespace Nodus::Triangulator
