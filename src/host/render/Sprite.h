#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/core/Rect.h"

namespace Host {

// A picture cut from a texture: its rectangle in pixels and how many pixels make one scene unit.
class Sprite : public Asset {
public:
    Rect rect;
    float pixelsPerUnit = 100.0f;

    static void Declare(ClassTable& table);
};

} // namespace Host
