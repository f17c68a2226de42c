#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/RectInt.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Vector2i.h"

#include <map>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A set of grid cells with the smallest rectangle that holds them, from which the level tools build the
// ground around a level and replace bricks.
class FillerComponent : public Host::SceneComponent {
public:
    // XMin, YMin, Width, Height.
    Host::RectInt Bounds;

    // Columns first, each from its lowest row.
    std::vector<Nodus::Vector2i> Elements() const;
    bool Item(std::int32_t x, std::int32_t y) const;
    // The first cell sets the bounds to itself; each later one grows them to hold it.
    void Add(const Nodus::Vector2i& cell);

    static void Declare(ClassTable& table);

private:
    struct CellOrder {
        bool operator()(const Nodus::Vector2i& a, const Nodus::Vector2i& b) const {
            return a.X != b.X ? a.X < b.X : a.Y < b.Y;
        }
    };

    std::map<Nodus::Vector2i, bool, CellOrder> mObjects;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
