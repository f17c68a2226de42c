/*
 * Registers the VisibleListener component in the class table by name, without any fields.
 */
#include "game/effects/VisibleListener.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Effects {

void VisibleListener::Declare(ClassTable& table) {
    table.Class<VisibleListener>("VisibleListener");
}

} // namespace Assets::Scripts::Effects
