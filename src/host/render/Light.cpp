#include "host/render/Light.h"

#include "host/content/TypeRegistry.h"

namespace Host {

void Light::Register(TypeRegistry& types) {
    types.Register<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("renderingLayerMask", &Light::renderingLayerMask);
}

} // namespace Host
