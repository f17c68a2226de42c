#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

#include <vector>

namespace Host {
class Material;
}

namespace Assets::Scripts::DevTools {

// A debug button that switches the light maps of some materials on and off; the first press switches them off.
class Debug_LightMap_Switcher : public Host::SceneComponent {
public:
    static constexpr const char* Keyword = "_LIGHTMAP_ON";

    std::vector<Host::Material*> mats;
    bool isOn = false;

    static void Declare(ClassTable& table);

protected:
    void OnGUI() override;
};

} // namespace Assets::Scripts::DevTools
