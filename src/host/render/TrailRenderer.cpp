/*
 * Registers the trail's lifetime, width, emitting switch and two end colours with the class table;
 * the code here holds no behaviour beyond that.
 */
#include "host/render/TrailRenderer.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void TrailRenderer::Declare(ClassTable& table) {
    table.Class<TrailRenderer, Renderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor);
}

} // namespace Host
