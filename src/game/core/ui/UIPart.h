#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

class UIController;

// A group of panels registered with the interface root while its owner lives.
class UIPart : public Host::SceneComponent {
public:
    // The interface root it is registered with, or none.
    UIController* Controller = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
