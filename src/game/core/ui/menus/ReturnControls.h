#pragma once

#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIControl.h"

#include <initializer_list>

namespace Assets::Scripts::Core::UI {

// Returns from the panel to the one before it, the panel as the return's data.
inline void ReturnFromPanel(UIPanel& panel) {
    const UIPart* owner = panel.GetOwner();
    if (owner != nullptr && owner->Controller != nullptr) owner->Controller->ReturnToPreviousPanel(&panel);
}

// A click on any of the controls returns from the panel; missing controls are skipped.
inline void ReturnOnClick(UIPanel& panel, std::initializer_list<UIControl*> controls) {
    for (UIControl* control : controls)
        if (control != nullptr) control->OnClick.Add([&panel](UIControl*) { ReturnFromPanel(panel); });
}

} // namespace Assets::Scripts::Core::UI
