#pragma once

#include "host/core/SceneComponent.h"

#include <string>

namespace Host {
class TypeRegistry;
}

namespace Assets::Scripts::Core::Gameplay {

// Base of every level controller; the shell knows levels only through it.
class BaseLevel : public Host::SceneComponent {
public:
    virtual void ManualAwake();
    // Stops every routine running on the component.
    virtual void ManualDestroy();
    virtual void ManagedFixedUpdate();
    virtual void ManagedUpdate();

    // The name of the scene holding the component: the level's key in the level catalogue. Empty outside a
    // scene.
    std::string SceneName() const;

    static void Register(Host::TypeRegistry& types);
};

} // namespace Assets::Scripts::Core::Gameplay
