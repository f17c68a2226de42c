#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

namespace Assets::Scripts::DevTools {

// Faces the object tagged "Player" while the player is in the world's forward half-space; behind it, the
// heading is kept.
class LookAtPlayer : public Host::SceneComponent {
public:
    static constexpr const char* PlayerTag = "Player";

    // The player's object, found by its tag while there is none.
    Host::Ref<Host::SceneObject> _target;
    Host::Vector3 _lookAtStart;
    Host::Vector3 _lookAt;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Assets::Scripts::DevTools
