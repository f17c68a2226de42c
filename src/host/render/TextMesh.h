#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Host {

// A text drawn in the world by the mesh renderer beside it. Headless, it keeps the text it was given.
class TextMesh : public SceneComponent {
public:
    std::string text;

    static void Declare(ClassTable& table);
};

} // namespace Host
