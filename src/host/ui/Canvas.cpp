#include "host/ui/Canvas.h"

#include "host/content/ClassTable.h"

namespace Host {

void Canvas::Declare(ClassTable& table) {
    table.Class<Canvas>("Canvas");
}

} // namespace Host
