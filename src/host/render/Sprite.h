#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/core/Rect.h"

#include <memory>

namespace Host {

class Texture;

// A picture cut from a texture: its rectangle in pixels and how many pixels make one scene unit.
class Sprite : public Asset {
public:
    // Cut by code from a texture made at run time; the pivot is a fraction of the rectangle.
    static std::unique_ptr<Sprite> Create(Texture* texture, const Rect& rect, const Vector2& pivot,
                                          float pixelsPerUnit = 100.0f);

    Rect rect;
    float pixelsPerUnit = 100.0f;
    // None for a sprite loaded as content, whose pixels the headless host does not keep.
    Texture* texture = nullptr;
    Vector2 pivot{0.5f, 0.5f};

    static void Declare(ClassTable& table);
};

} // namespace Host
