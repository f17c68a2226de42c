#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

namespace Host {
class BoxCollider;
}

namespace Assets::Scripts::DevTools {

// A contact probe: not free from the moment a collider tagged "ground" begins touching it until that same
// collider stops touching it.
class SpringTrigger : public Host::SceneComponent {
public:
    static constexpr const char* GroundTag = "ground";

    bool isFree = false;
    Host::Ref<Host::BoxCollider> _col;

    static void Declare(ClassTable& table);

protected:
    void Awake() override { isFree = true; }
    void OnTriggerEnter(Host::BoxCollider& other) override;
    void OnTriggerExit(Host::BoxCollider& other) override;
};

} // namespace Assets::Scripts::DevTools
