/*
 * Registers Light in the class table, tying six field names to the members that hold them.
 */
#include "host/render/Light.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void Light::Declare(ClassTable& table) {
    table.Class<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("renderingLayerMask", &Light::renderingLayerMask);
}

} // namespace Host
