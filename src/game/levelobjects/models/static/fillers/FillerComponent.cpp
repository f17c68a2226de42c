/*
 * Keeps a sorted map of cells and, beside it, the rectangle around them. Add updates both
 * together, so Bounds matches the cells as long as nobody writes to it directly.
 */
#include "game/levelobjects/models/static/fillers/FillerComponent.h"

#include "game/common/classes/ClassTable.h"

#include <algorithm>
#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Static {

std::vector<Nodus::Vector2i> FillerComponent::Elements() const {
    std::vector<Nodus::Vector2i> cells;
    cells.reserve(mObjects.size());
    for (const auto& [cell, value] : mObjects) cells.push_back(cell);
    return cells;
}

// A cell that was never added reads as false; the lookup does not insert it.
bool FillerComponent::Item(std::int32_t x, std::int32_t y) const {
    const auto found = mObjects.find(Nodus::Vector2i(x, y));
    return found != mObjects.end() && found->second;
}

// Adding a cell twice changes nothing: the key is already there and the bounds already hold it.
void FillerComponent::Add(const Nodus::Vector2i& cell) {
    const bool first = mObjects.empty();
    mObjects[cell] = true;
    if (first) {
        Bounds = Host::RectInt(cell.X, cell.Y, 1, 1);
        return;
    }
    // In 64 bits, so that cells at the ends of the integer range give no overflow.
    const std::int64_t minX = std::min<std::int64_t>(Bounds.x, cell.X);
    const std::int64_t minY = std::min<std::int64_t>(Bounds.y, cell.Y);
    // The upper ends are exclusive, hence the 1. With x 2 and width 1, adding X 5 gives 2 to 6, a
    // width of 4.
    const std::int64_t maxX =
        std::max<std::int64_t>(std::int64_t{Bounds.x} + Bounds.width, std::int64_t{cell.X} + 1);
    const std::int64_t maxY =
        std::max<std::int64_t>(std::int64_t{Bounds.y} + Bounds.height, std::int64_t{cell.Y} + 1);
    Bounds = Host::RectInt(static_cast<std::int32_t>(minX), static_cast<std::int32_t>(minY),
                           static_cast<std::int32_t>(std::min<std::int64_t>(maxX - minX, INT32_MAX)),
                           static_cast<std::int32_t>(std::min<std::int64_t>(maxY - minY, INT32_MAX)));
}

void FillerComponent::Declare(ClassTable& table) {
    table.Class<FillerComponent>("FillerComponent");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
