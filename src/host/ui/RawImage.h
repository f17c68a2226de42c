#pragma once

#include "host/core/Fwd.h"
#include "host/core/Rect.h"
#include "host/ui/Graphic.h"

namespace Host {

class Texture;

// A texture shown as it is by the interface (a render target, a screenshot). Headless, it keeps what it was
// asked to show.
class RawImage : public Graphic {
public:
    const Texture* texture = nullptr;
    // The part of the texture shown, in texture units: (0, 0, 1, 1) is the whole of it.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void Declare(ClassTable& table);
};

} // namespace Host
