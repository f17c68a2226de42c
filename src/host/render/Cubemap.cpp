#include "host/render/Cubemap.h"

#include "host/content/TypeRegistry.h"

namespace Host {

void Cubemap::Register(TypeRegistry& types) {
    types.Register<Cubemap>("Cubemap");
}

} // namespace Host
