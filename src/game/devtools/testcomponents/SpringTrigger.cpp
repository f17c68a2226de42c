/*
 * Tracks ground contact by remembering the collider that entered last and waiting for that one to
 * leave.
 */
#include "game/devtools/testcomponents/SpringTrigger.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/SceneObject.h"
#include "host/ui/BoxCollider.h"

namespace Assets::Scripts::DevTools {

void SpringTrigger::OnTriggerEnter(Host::BoxCollider& other) {
    if (!other.sceneObject().CompareTag(GroundTag)) return;
    // A later ground collider replaces this one: after A and then B enter, A leaving changes
    // nothing.
    _col = &other;
    isFree = false;
}

void SpringTrigger::OnTriggerExit(Host::BoxCollider& other) {
    if (other.sceneObject().CompareTag(GroundTag) && _col.get() == &other) isFree = true;
}

void SpringTrigger::Declare(ClassTable& table) { table.Class<SpringTrigger>("SpringTrigger"); }

} // namespace Assets::Scripts::DevTools
