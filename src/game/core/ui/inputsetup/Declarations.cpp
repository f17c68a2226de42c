/*
 * Enters the input setup's UI classes in the class table by calling the Declare of each, so a
 * class added to this group needs its own call here to be entered with them.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/inputsetup/UIButtonsInputSetupPanel.h"
#include "game/core/ui/inputsetup/UIButtonsInputSetupPanel_ActionLabel.h"
#include "game/core/ui/inputsetup/UIEditFieldIconController.h"
#include "game/core/ui/inputsetup/UIInputSetupItem.h"
#include "game/core/ui/inputsetup/UIKeyboardInputSetupProcessPopup.h"
#include "game/core/ui/inputsetup/UIScreenInputSetupItem.h"
#include "game/core/ui/inputsetup/UIScreenInputSetupPanel.h"

namespace Assets::Scripts {

void DeclareUiInputSetup(ClassTable& table) {
    using namespace Core::UI;
    UIButtonsInputSetupPanel_ActionLabel::Declare(table);
    // Entered ahead of the keyboard and joystick panels, whose own declarations name this class as
    // their base.
    UIButtonsInputSetupPanel::Declare(table);
    UIKeyboardInputSetupPanel::Declare(table);
    UIJoystickInputSetupPanel::Declare(table);
    UIScreenInputSetupItem::Declare(table);
    UIScreenInputSetupPanel::Declare(table);
    UIKeyboardInputSetupProcessPopup::Declare(table);
    UIEditFieldIcon::Declare(table);
    UIEditFieldIconController::Declare(table);
    UIInputSetupItem::Declare(table);
}

} // namespace Assets::Scripts
