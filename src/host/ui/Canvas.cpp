/*
 * Registers the canvas's render mode and camera in the class table under their field names.
 */
#include "host/ui/Canvas.h"

#include "host/content/ClassTableFields.h"
#include "host/render/Camera.h"

namespace Host {

void Canvas::Declare(ClassTable& table) {
    table.Class<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera);
}

} // namespace Host
