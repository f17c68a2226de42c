#pragma once

#include "host/core/Fwd.h"
#include "host/ui/Graphic.h"

namespace Host {

class Texture;

// A texture shown as it is by the interface (a render target, a screenshot). Headless, it keeps what it was
// asked to show.
class RawImage : public Graphic {
public:
    const Texture* texture = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Host
