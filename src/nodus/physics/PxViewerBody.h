#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxLayer.h"

#include <cstdint>

namespace Nodus {
class MemoryUnpacking;
}

namespace Nodus::Physics {

// A physics viewer's copy of one body of the game's scene, as its records tell it.
class PxViewerBody {
public:
    // The body record: position, rotation, flip, local box, layer bits, side flags.
    static constexpr std::int32_t RecordSize = 40;

    std::int32_t Index = 0;
    Vector2f Position;
    Orientation2 Orientation;
    Bounds2f LocalBounds;
    PxLayer Layer = PxLayer::None;
    PxTransparent Transparent = PxTransparent::None;

    // The local box turned by the orientation and moved to the position.
    Bounds2f GlobalBounds() const;

    // Reads one body record at the reader's running offset; false, and nothing changed, when the record is
    // cut short or its orientation lies outside the turns and mirrors there are.
    bool Unpacking(MemoryUnpacking& memory);
};

} // namespace Nodus::Physics
