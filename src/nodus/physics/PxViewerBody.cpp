/*
 * Decodes the body part of a viewer message and derives the body's box in scene coordinates.
 * Unpacking expects the reader to stand just past the command and index, and it does not touch
 * Index.
 */
#include "nodus/physics/PxViewerBody.h"

#include "nodus/base/ConversionOrientation.h"
#include "nodus/memory/MemoryUnpacking.h"

namespace Nodus::Physics {

Bounds2f PxViewerBody::GlobalBounds() const {
    return Conversion::ToBounds2f(LocalBounds, Position, Orientation);
}

bool PxViewerBody::Unpacking(MemoryUnpacking& memory) {
    // Ten fields of 4 bytes make the 40 required; a 52-byte create has 44 left here.
    if (memory.Size() - memory.Offset() < RecordSize) return false;
    const float x = memory.UnpackingFloat();
    const float y = memory.UnpackingFloat();
    const std::int32_t rotation = memory.UnpackingInt();
    const std::int32_t flip = memory.UnpackingInt();
    // Checked before any member is written, so a refusal leaves the body unchanged: rotation 3
    // with flip 1 passes, rotation 4 does not.
    if (rotation < 0 || rotation > 3 || flip < 0 || flip > 1) return false;
    const float minX = memory.UnpackingFloat();
    const float minY = memory.UnpackingFloat();
    const float maxX = memory.UnpackingFloat();
    const float maxY = memory.UnpackingFloat();
    Position = Vector2f(x, y);
    Orientation = Orientation2(static_cast<Rotation2>(rotation), static_cast<Flip2>(flip));
    LocalBounds = Bounds2f(minX, minY, maxX, maxY);
    Layer = static_cast<PxLayer>(memory.UnpackingInt());
    Transparent = static_cast<PxTransparent>(memory.UnpackingInt());
    return true;
}

} // namespace Nodus::Physics
