/*
 * Draws one button and, on a press, sets the keyword on the listed materials according to isOn,
 * then flips isOn. The flag therefore holds what the next press will do: starting from false, the
 * first press disables the keyword and the second enables it.
 */
#include "game/devtools/testcomponents/Debug_LightMap_Switcher.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/debug/DebugGui.h"
#include "host/render/Material.h"

namespace Assets::Scripts::DevTools {

void Debug_LightMap_Switcher::OnGUI() {
    if (!Host::Engine::Current().gui().Button({200.0f, 20.0f, 200.0f, 40.0f}, "Switch LM")) return;
    for (Host::Material* material : mats) {
        if (material == nullptr) continue;
        if (isOn)
            material->EnableKeyword(Keyword);
        else
            material->DisableKeyword(Keyword);
    }
    isOn = !isOn;
}

void Debug_LightMap_Switcher::Declare(ClassTable& table) {
    table.Class<Debug_LightMap_Switcher>("Debug_LightMap_Switcher")
        .Field("mats", &Debug_LightMap_Switcher::mats)
        .Field("isOn", &Debug_LightMap_Switcher::isOn);
}

} // namespace Assets::Scripts::DevTools
