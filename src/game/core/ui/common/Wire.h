#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Host {
class RectTransform;
class SceneObject;
} // namespace Host

namespace Assets::Scripts::Core::UI {

// Stretches an interface bar from its parent towards a target: its width is the distance, in the parent's
// units, and it turns to face the target.
class Wire : public Host::SceneComponent {
public:
    Host::SceneObject* Target = nullptr;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    Host::RectTransform* mRectTransform = nullptr;
};

} // namespace Assets::Scripts::Core::UI
