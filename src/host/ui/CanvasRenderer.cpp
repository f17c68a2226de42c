/*
 * Registers only the material in the class table; the tint colour is not a declared field.
 */
#include "host/ui/CanvasRenderer.h"

#include "host/content/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Material.h"

namespace Host {

void CanvasRenderer::Declare(ClassTable& table) {
    table.Class<CanvasRenderer>("CanvasRenderer").Field("material", &CanvasRenderer::material);
}

} // namespace Host
