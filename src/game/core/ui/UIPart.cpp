/*
 * Enters the part in the class table under its own name, with the interface root pointer as its
 * one field.
 */
#include "game/core/ui/UIPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIController.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIPart::Declare(ClassTable& table) {
    table.Class<UIPart>("UIPart").Field("Controller", &UIPart::Controller);
}

} // namespace Assets::Scripts::Core::UI
