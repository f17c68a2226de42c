#pragma once

#include "game/core/gameplay/LevelServices.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>
#include <utility>

#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::Gameplay {

// Base of every level controller; the shell knows levels only through it. A level is awake from a completed
// ManualAwake to its ManualDestroy; one whose ManualAwake failed is never awake, and the shell drives only an
// awake level.
class BaseLevel : public Host::SceneComponent {
public:
    // Nothing to bring up in the base: it only becomes awake.
    virtual void ManualAwake();
    // Stops every routine running on the component; the level is no longer awake.
    virtual void ManualDestroy();
    virtual void ManagedFixedUpdate();
    virtual void ManagedUpdate();

    // The name of the scene holding the component: the level's key in the level catalogue. Empty outside a
    // scene.
    std::string SceneName() const;

    bool IsAwake() const { return mAwake; }

    // What the application hands the level and the objects of its scene; empty until handed.
    const LevelServices& Services() const { return mServices; }
    void SetServices(LevelServices services) { mServices = std::move(services); }

    static void Declare(ClassTable& table);

protected:
    void SetAwake(bool awake) { mAwake = awake; }

private:
    bool mAwake = false;
    LevelServices mServices;
};

} // namespace Assets::Scripts::Core::Gameplay
