#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

class UILevelPart;

// A panel a level object lends: its owner is the interface part of the level that shows it, set by whoever
// shows it, through which it reaches the interface root and the play screen.
class UIHeroInteraction : public UIPanel {
public:
    void SetOwner(UILevelPart* part);
    // The owner, when it is a level's interface part.
    UILevelPart* LevelPart() const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
