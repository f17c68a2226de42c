#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

// Writes "version:" and the application's version into the text on its object.
class UIBuildVersionInfo : public Host::SceneComponent {
public:
    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
};

} // namespace Assets::Scripts::Core::UI
