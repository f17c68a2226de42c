#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

class UILevelPart;

// Base of the panels a level object lends to the hero for a use. Whoever shows one sets its owner, the
// level's interface part, first.
class UIHeroInteraction : public UIPanel {
public:
    // The owner as the level's interface part, or none.
    UILevelPart* LevelPart() const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
