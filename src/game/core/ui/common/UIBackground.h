#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/common/UIClickArea.h"

namespace Assets::Scripts::Core::UI {

// The click area behind a panel's content; a click on it is a click like a button's.
class UIBackground : public UIClickArea {
public:
    static void Declare(ClassTable& table);
};

// The click area around a popup; a click on it is the player's wish to leave the popup.
class UIPanelSeparator : public UIClickArea {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
