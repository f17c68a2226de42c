#pragma once

#include "nodus/base/Vector2f.h"

#include <cstdint>
#include <ranges>
#include <span>
#include <vector>

namespace Nodus::Triangulator {

// An outer outline with holes, stored as one point array: the hull first,
// counter-clockwise, then each hole in turn, clockwise. Either winding is
// accepted; outlines given the other way round are stored reversed.
class Polygon {
public:
    explicit Polygon(std::span<const Vector2f> hull)
        : Polygon(hull, std::span<const std::span<const Vector2f>>()) {}
    Polygon(std::span<const Vector2f> hull, std::span<const std::span<const Vector2f>> holes);
    // Holes from any list of point lists (vectors, traced outlines).
    template <std::ranges::input_range Holes>
    requires(!std::convertible_to<const Holes&, std::span<const std::span<const Vector2f>>>)
        Polygon(std::span<const Vector2f> hull, const Holes& holes)
        : Polygon(hull, Spans(holes)) {}

    // Degenerate outlines (no area) count as clockwise.
    static bool PointsAreCounterClockwise(std::span<const Vector2f> points);

    const std::vector<Vector2f>& Points() const { return mPoints; }
    std::int32_t NumPoints() const { return mNumPoints; }
    std::int32_t NumHullPoints() const { return mNumHullPoints; }
    const std::vector<std::int32_t>& NumPointsPerHole() const { return mNumPointsPerHole; }
    std::int32_t NumHoles() const { return mNumHoles; }

    std::int32_t IndexOfFirstPointInHole(std::int32_t holeIndex) const;
    std::int32_t IndexOfPointInHole(std::int32_t index, std::int32_t holeIndex) const;
    const Vector2f& GetHolePoint(std::int32_t index, std::int32_t holeIndex) const;

private:
    template <typename Holes> static std::vector<std::span<const Vector2f>> Spans(const Holes& holes) {
        std::vector<std::span<const Vector2f>> spans;
        for (const auto& hole : holes) spans.emplace_back(hole);
        return spans;
    }

    std::vector<Vector2f> mPoints;
    std::int32_t mNumPoints = 0;
    std::int32_t mNumHullPoints = 0;
    std::vector<std::int32_t> mNumPointsPerHole;
    std::int32_t mNumHoles = 0;
    std::vector<std::int32_t> mHoleStartIndices;
};

} // namespace Nodus::Triangulator
