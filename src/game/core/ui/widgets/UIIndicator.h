#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Assets::Scripts::Core::UI {

// Switches between skins: child objects named after them.
class UIIndicator : public Host::SceneComponent {
public:
    // Activates every child named skinName and deactivates the others; logs "Skin '<name>' not found." when
    // none matched.
    void SetSkin(const std::string& skinName);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
