/*
 * Makes the about panel return to the previous one on a click on its background or close button,
 * and registers those two controls as its template fields.
 */
#include "game/core/ui/menus/UIAboutPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/ReturnControls.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIAboutPanel::OnCreated() {
    UIPanel::OnCreated();
    ReturnOnClick(*this, {Background, CloseBtn});
}

void UIAboutPanel::Declare(ClassTable& table) {
    table.Class<UIAboutPanel, UIPanel>("UIAboutPanel")
        .Field("Background", &UIAboutPanel::Background)
        .Field("CloseBtn", &UIAboutPanel::CloseBtn);
}

} // namespace Assets::Scripts::Core::UI
