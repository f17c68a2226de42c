#pragma once

#include "host/content/Asset.h"

namespace Host {

class ClassTable;

// A cube map the renderer can reflect. Headless, it has no pixels: only its name and path count.
class Cubemap : public Asset {
public:
    static void Declare(ClassTable& table);
};

} // namespace Host
