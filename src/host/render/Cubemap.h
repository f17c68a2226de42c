#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

namespace Host {

// A cube map the renderer can reflect. Headless, it has no pixels: only its name and path count.
class Cubemap : public Asset {
public:
    static void Declare(ClassTable& table);
};

} // namespace Host
