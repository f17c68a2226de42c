#pragma once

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

} // namespace Assets::Scripts::Core::UI
