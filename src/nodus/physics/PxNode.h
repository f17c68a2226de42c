#pragma once

#include "nodus/base/Vector2i.h"
#include "nodus/containers/LnkList.h"
#include "nodus/physics/PxFwd.h"

#include <array>

namespace Nodus::Physics {

// One unit cell of the grid: x to x + 1 and y to y + 1.
class PxNode {
public:
    PxNode(const Vector2i& position, Allocator<Containers::LnkListNode<PxBody*>>* allocator)
        : Position(position), List(allocator) {}
    PxNode(const PxNode&) = delete;
    PxNode& operator=(const PxNode&) = delete;

    const Vector2i Position;
    // The bodies whose world box covers the cell, in the order they entered it.
    Containers::LnkList<PxBody*> List;
    // Adjacent cells by Direction2; a link is set once both cells exist.
    std::array<PxNode*, 4> Neighbors{};

    void Dispose() {
        List.Clear();
        Neighbors.fill(nullptr);
    }
};

} // namespace Nodus::Physics
