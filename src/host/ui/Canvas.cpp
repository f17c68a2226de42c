#include "host/ui/Canvas.h"

#include "host/content/TypeRegistry.h"

namespace Host {

void Canvas::Register(TypeRegistry& types) {
    types.Register<Canvas>("Canvas");
}

} // namespace Host
