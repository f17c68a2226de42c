#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/common/UIClickArea.h"

namespace Host {
class RawImage;
}

namespace Assets::Scripts::Core::UI {

// The blurred backdrop behind dialogs: it shows the last blurred screenshot of the camera and stops the
// pointer from reaching what lies behind. Dialogs close on its click.
class UIBackground : public UIClickArea {
public:
    // Template-set.
    Host::RawImage* Image = nullptr;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

// The click area around a popup; a click on it is the player's wish to leave the popup.
class UIPanelSeparator : public UIClickArea {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
