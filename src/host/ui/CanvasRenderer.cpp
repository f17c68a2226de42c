#include "host/ui/CanvasRenderer.h"

#include "host/content/ClassTable.h"

namespace Host {

void CanvasRenderer::Declare(ClassTable& table) {
    table.Class<CanvasRenderer>("CanvasRenderer");
}

} // namespace Host
