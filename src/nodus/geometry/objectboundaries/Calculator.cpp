/*
 * Traces the outer edges of solid cell regions in two stages. A flood through the empty cells
 * first counts, for each solid cell it touches, the sides it was reached from. A walk along those
 * cells then spends one count per side and records a point at each turn. Both stages work on the
 * box kept in mBounds, so a grid must be walked with the same box it was made for.
 */
#include "nodus/geometry/objectboundaries/Calculator.h"

#include "nodus/base/ConversionOrientation.h"

#include <cstddef>
#include <utility>

namespace Nodus::ObjectBoundariesOnTheField {

namespace {

std::size_t Extent(std::int32_t size) {
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

// A box with no width or height holds no cells, nor does one too wide for int32.
bool HasCells(const Bounds2i& bounds) {
    return bounds.MinX < bounds.MaxX && bounds.MinY < bounds.MaxY && bounds.Width() > 0 &&
           bounds.Height() > 0;
}

} // namespace

// The minimum corner of a cell relative to its centre; Point turns it to get the other three.
Calculator::Calculator() : mOffset(-0.5f, -0.5f) {}

std::vector<Calculator::Outline> Calculator::GetBorders(const GetData& getData, const Bounds2i& bounds,
                                                        const Vector2f& offsetAllPoints) {
    // Has to be set first, since the flood and the walk both take the box from this member.
    mBounds = bounds;
    BorderGrid borders = GetBorders(getData);
    return CalculateBorders(borders, offsetAllPoints);
}

Calculator::BorderGrid Calculator::GetBorders(const GetData& getData) const {
    const bool hasCells = HasCells(mBounds);
    const std::size_t width = hasCells ? Extent(mBounds.Width()) : 0;
    const std::size_t height = hasCells ? Extent(mBounds.Height()) : 0;
    BorderGrid borders(height, std::vector<std::int32_t>(width, 0));
    if (!hasCells) return borders;

    std::vector<std::vector<bool>> visited(height, std::vector<bool>(width, false));
    // If this corner cell is itself solid, the flood ends there and reaches nothing else.
    std::vector<Vector2i> stack{Vector2i(mBounds.MinX, mBounds.MinY)};
    while (!stack.empty()) {
        const Vector2i cell = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked, so this test must come before the indexing and the call
        // to getData.
        if (!mBounds.Contains(cell)) continue;
        const auto row = static_cast<std::size_t>(cell.Y - mBounds.MinY);
        const auto column = static_cast<std::size_t>(cell.X - mBounds.MinX);
        if (visited[row][column]) continue;
        // Solid cells are not marked visited, so each empty neighbour adds its own count; an empty
        // cell spreads only once, so no side is counted twice. A lone solid cell with empty cells
        // all around gets 4. Sides on the edge of the box get none, as the flood does not go
        // outside.
        if (getData(cell)) {
            ++borders[row][column];
            continue;
        }
        visited[row][column] = true;
        stack.push_back(cell + Vector2i::Left);
        stack.push_back(cell + Vector2i::Bottom);
        stack.push_back(cell + Vector2i::Right);
        stack.push_back(cell + Vector2i::Top);
    }
    return borders;
}

std::vector<Calculator::Outline> Calculator::CalculateBorders(BorderGrid& borders,
                                                              const Vector2f& offsetAllPoints) const {
    std::vector<Outline> outlines;
    if (!HasCells(mBounds)) return outlines;
    for (std::int32_t y = mBounds.MinY; y < mBounds.MaxY; ++y) {
        for (std::int32_t x = mBounds.MinX; x < mBounds.MaxX; ++x) {
            const Vector2i cell(x, y);
            // Tracing lowers the counts in the grid, so cells whose sides were all used by an
            // earlier outline are passed over here.
            if (CountAt(borders, cell) != 0)
                outlines.push_back(CalculateBorder(borders, cell, offsetAllPoints));
        }
    }
    return outlines;
}

Calculator::Outline Calculator::CalculateBorder(BorderGrid& borders, const Vector2i& position,
                                                const Vector2f& offsetAllPoints) const {
    Outline outline;
    // Each pass uses up one count of a cell that still had one, so the walk ends.
    if (CountAt(borders, position) == 0) return outline;

    Orientation2 orientation(Rotation2::Angle0, Flip2::No);
    Vector2i cell = position;
    bool emit = true;
    while (true) {
        if (emit) outline.push_back(Point(cell, orientation, offsetAllPoints));
        const Vector2i ahead = cell + Conversion::ToVector2i(Vector2i::Right, orientation);
        // The cell ahead on the outer side of the walk. It is looked at before the one straight
        // ahead, because a solid cell there blocks the way along the current side.
        const Vector2i diagonal = ahead + Conversion::ToVector2i(Vector2i::Right, orientation.Prev90());
        const std::int32_t aheadCount = CountAt(borders, ahead);
        const std::int32_t diagonalCount = CountAt(borders, diagonal);
        // Unchecked access is allowed because the walk enters a cell only after CountAt gave a
        // nonzero count, which also proves it lies in the box.
        std::int32_t& count = Count(borders, cell);
        --count;

        if (diagonalCount != 0) {
            // An inner corner; cells touching only at a corner join here.
            orientation = orientation.Prev90();
            cell = diagonal;
            emit = true;
        } else if (aheadCount != 0) {
            // The side goes on in a straight line, so no point is recorded.
            cell = ahead;
            emit = false;
        } else if (count <= 0) {
            // Tested only after both neighbours, since a cell's last side may still lead on to
            // another cell.
            return outline;
        } else {
            // An outer corner: the walk stays on the cell and takes its next side. A lone cell (0,
            // 0) with count 4 and offset (0.5, 0.5) gives (0, 0), (1, 0), (1, 1), (0, 1) and ends
            // when the count reaches 0.
            orientation = orientation.Next90();
            emit = true;
        }
    }
}

std::int32_t& Calculator::Count(BorderGrid& borders, const Vector2i& cell) const {
    return borders[static_cast<std::size_t>(cell.Y - mBounds.MinY)]
                  [static_cast<std::size_t>(cell.X - mBounds.MinX)];
}

std::int32_t Calculator::CountAt(const BorderGrid& borders, const Vector2i& cell) const {
    if (!mBounds.Contains(cell)) return 0;
    const auto row = static_cast<std::size_t>(cell.Y - mBounds.MinY);
    const auto column = static_cast<std::size_t>(cell.X - mBounds.MinX);
    // Guards against a grid passed in by the caller that is smaller than the current box.
    if (row >= borders.size() || column >= borders[row].size()) return 0;
    // A negative count, which only a hand-made grid can hold, would never run out.
    return borders[row][column] > 0 ? borders[row][column] : 0;
}

Vector2f Calculator::Point(const Vector2i& cell, const Orientation2& orientation,
                           const Vector2f& offsetAllPoints) const {
    // Gives the corner where the current side begins. For cell (3, 2) and offset (0.5, 0.5) that
    // is (3, 2) unturned and (4, 2) after one Next90.
    return Vector2f(static_cast<float>(cell.X), static_cast<float>(cell.Y)) +
           Conversion::ToVector2f(mOffset, orientation) + offsetAllPoints;
}

} // namespace Nodus::ObjectBoundariesOnTheField
