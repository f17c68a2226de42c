#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

class UIControl;

// The neighbours the selection cursor moves to from a control; each may be none.
class UINavigation : public Host::SceneComponent {
public:
    UIControl* Left = nullptr;
    UIControl* Right = nullptr;
    UIControl* Top = nullptr;
    UIControl* Bottom = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
