/*
 * Answers whether pointer rays may hit an object, by walking from it up to its root, and registers
 * the group's fields.
 */
#include "host/ui/CanvasGroup.h"

#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Host {

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr;
         at = at->transform().parent() != nullptr ? &at->transform().parent()->sceneObject() : nullptr) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        // One active group with blocksRaycasts off settles it, wherever it sits on the way up; a
        // group further down cannot override it.
        if (group != nullptr && group->isActiveAndEnabled() && !group->blocksRaycasts) return false;
    }
    return true;
}

void CanvasGroup::Declare(ClassTable& table) {
    table.Class<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

} // namespace Host
