#pragma once

#include "host/core/SceneComponent.h"

namespace Host {

class TypeRegistry;

// The root of an interface: objects below it are laid out and drawn as interface elements.
class Canvas : public SceneComponent {
public:
    static void Register(TypeRegistry& types);
};

} // namespace Host
