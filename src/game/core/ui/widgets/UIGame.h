#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Assets::Scripts::Core::UI {

class UIButton;

// A screen with a pause button.
class UIGame : public Host::SceneComponent {
public:
    // Template-set.
    Host::SceneObject* Root = nullptr;
    UIButton* PauseBtn = nullptr;

    void Show();
    void Hide();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
