#include "game/core/ui/account/UILoginToGoogle.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILoginToGoogle::Declare(ClassTable& table) {
    table.Class<UILoginToGoogle, UIPanel>("UILoginToGoogle");
}

} // namespace Assets::Scripts::Core::UI
