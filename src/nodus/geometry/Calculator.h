#pragma once

#include "nodus/base/Vector2f.h"
#include "nodus/geometry/Polygon.h"

#include <cstdint>
#include <list>
#include <vector>

namespace Nodus::Triangulator {

// Ear clipping of a polygon with holes. Each hole is first joined to the outline
// by a bridge from its rightmost point, so the outline becomes one ring in which
// the two ends of every bridge stand twice.
class Calculator {
public:
    class Vertex {
    public:
        Vertex(const Vector2f& position, std::int32_t index, bool isConvex)
            : Position(position), Index(index), IsConvex(isConvex) {}

        const Vector2f Position;
        // The point's place in Polygon::Points; shared by the two ends of a bridge.
        const std::int32_t Index;
        bool IsConvex;
    };

    struct HoleData {
        std::int32_t HoleIndex = 0;
        // Within the hole: its rightmost point, the first one on ties.
        std::int32_t BridgeIndex = 0;
        Vector2f BridgePoint;
    };

    // The ring of the working outline; the previous of the first vertex is the last.
    using VertexList = std::list<Vertex>;

    Calculator() = delete;

    // Three point indices per counter-clockwise triangle. Fails with
    // Nodus::Exception "Error triangulating mesh. Aborted." when an outline has
    // fewer than three points or when a whole pass finds no ear.
    static std::vector<std::int32_t> Triangulate(const Polygon& polygon);
    static VertexList GenerateVertexList(const Polygon& polygon);
    // Whether a reflex vertex other than a, b and c lies in the triangle, edges included.
    static bool TriangleContainsVertex(const VertexList& vertices, const Vertex& a, const Vertex& b,
                                       const Vertex& c);
    // +1 when c lies left of the line from a to b or on it, -1 when right of it.
    static std::int32_t SideOfLine(const Vector2f& a, const Vector2f& b, const Vector2f& c);
    // A strict left turn; straight corners are not convex.
    static bool IsConvex(const Vector2f& a, const Vector2f& b, const Vector2f& c);
};

} // namespace Nodus::Triangulator
