/*
 * Registers the click area by name with no fields, as OnClick is bound in code.
 */
#include "game/core/ui/common/UISimpleClickArea.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UISimpleClickArea::Declare(ClassTable& table) {
    table.Class<UISimpleClickArea>("UISimpleClickArea");
}

} // namespace Assets::Scripts::Core::UI
