/*
 * Makes the break button choose Cancel and declares that button to the class table.
 */
#include "game/core/ui/account/UILoginToGoogle.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UILoginToGoogle::OnCreated() {
    UIChoicePanel::OnCreated();
    // Esc gets its Cancel from the constructor instead, so a change to one needs the same change
    // to the other.
    OnClickChoose(BreakBtn, UIChoiceReturn::WithDialog, UIChoice::Cancel);
}

void UILoginToGoogle::Declare(ClassTable& table) {
    table.Class<UILoginToGoogle, UIChoicePanel>("UILoginToGoogle")
        .Field("BreakBtn", &UILoginToGoogle::BreakBtn);
}

} // namespace Assets::Scripts::Core::UI
