/*
 * Registers Cubemap in the class table, adding no fields.
 */
#include "host/render/Cubemap.h"

#include "host/content/ClassTable.h"

namespace Host {

void Cubemap::Declare(ClassTable& table) {
    table.Class<Cubemap>("Cubemap");
}

} // namespace Host
