/*
 * Wires the background and close button of the social sign-in panel to return to the previous
 * panel, and registers both as template fields. No sign-in is started from here.
 */
#include "game/core/ui/menus/UILogInSocialPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/ReturnControls.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UILogInSocialPanel::OnCreated() {
    UIPanel::OnCreated();
    ReturnOnClick(*this, {Background, CloseBtn});
}

void UILogInSocialPanel::Declare(ClassTable& table) {
    table.Class<UILogInSocialPanel, UIPanel>("UILogInSocialPanel")
        .Field("Background", &UILogInSocialPanel::Background)
        .Field("CloseBtn", &UILogInSocialPanel::CloseBtn);
}

} // namespace Assets::Scripts::Core::UI
