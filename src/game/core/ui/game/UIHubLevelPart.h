#pragma once

#include "game/core/ui/game/UILevelPart.h"

namespace Assets::Scripts::Core::UI {

// The interface part of hub levels.
class UIHubLevelPart : public UILevelPart {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
