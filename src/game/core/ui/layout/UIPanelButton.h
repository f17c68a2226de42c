#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/common/UIButton.h"

namespace Assets::Scripts::Core::UI {

class SelectableUIComponent;

// A button of a panel layout that names the selectable element it focuses.
class UIPanelButton : public UIButton {
public:
    // Template-set.
    SelectableUIComponent* FocusPart = nullptr;

    SelectableUIComponent* GetFocusPart() const { return FocusPart; }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
