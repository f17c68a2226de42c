/*
 * Computes the strip that borders one side of a box and is as long as that side.
 */
#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Direction2.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The strip of the given depth just outside the box's side.
inline Nodus::Bounds2f SideStrip(const Nodus::Bounds2f& box, Nodus::Direction2 side, float depth) {
    switch (side) {
    // For the box from (0, 0) to (2, 1) and depth 0.5, Right gives (2, 0) to (2.5, 1).
    case Nodus::Direction2::Right: return {box.MaxX, box.MinY, box.MaxX + depth, box.MaxY};
    case Nodus::Direction2::Left: return {box.MinX - depth, box.MinY, box.MinX, box.MaxY};
    case Nodus::Direction2::Top: return {box.MinX, box.MaxY, box.MaxX, box.MaxY + depth};
    case Nodus::Direction2::Bottom: return {box.MinX, box.MinY - depth, box.MaxX, box.MinY};
    }
    // Reached by a value that is none of the four sides.
    return box;
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
