/*
 * Finds the rectangle a graphic covers through its scene object, and declares its fields to
 * content.
 */
#include "host/ui/Graphic.h"

#include "host/content/ClassTableFields.h"
#include "host/render/Material.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"

namespace Host {

// Looked up anew at each call; a component not attached to an object gives null.
RectTransform* Graphic::rectTransform() const {
    return attached() ? sceneObject().GetComponent<RectTransform>() : nullptr;
}

void Graphic::Declare(ClassTable& table) {
    table.Class<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material);
}

} // namespace Host
