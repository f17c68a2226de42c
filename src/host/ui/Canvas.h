#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

// The root of an interface: objects below it are laid out and drawn as interface elements.
class Canvas : public SceneComponent {
public:
    static void Declare(ClassTable& table);
};

} // namespace Host
