/*
 * Registers the four neighbour links under their field names; a link has to be listed here as well
 * as declared in the class.
 */
#include "game/core/ui/common/UINavigation.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIControl.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UINavigation::Declare(ClassTable& table) {
    table.Class<UINavigation>("UINavigation")
        .Field("Left", &UINavigation::Left)
        .Field("Right", &UINavigation::Right)
        .Field("Top", &UINavigation::Top)
        .Field("Bottom", &UINavigation::Bottom);
}

} // namespace Assets::Scripts::Core::UI
