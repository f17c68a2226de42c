#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

namespace Assets::Scripts::DevTools {

// Shows its object's forward axis, read in the editor.
class Debug_GetDotRotation : public Host::SceneComponent {
public:
    Host::Vector3 vec;

    static void Declare(ClassTable& table);

protected:
    void Update() override;
};

} // namespace Assets::Scripts::DevTools
