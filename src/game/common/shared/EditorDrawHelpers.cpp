/*
 * Draws a turned and scaled wire box in the scene overlay for the length of one call.
 */
#include "game/common/shared/EditorDrawHelpers.h"

#include "host/core/Matrix4x4.h"
#include "host/core/Transform.h"
#include "host/debug/SceneOverlay.h"

namespace Assets::Scripts::Common::Shared {

void EditorDrawHelpers::EditorDrawWireCubeArea(const Host::Transform& targetTransform,
                                               const Host::Bounds& bounds, const Host::Color& color) {
    Host::SceneOverlay& overlay = Host::SceneOverlay::Current();
    overlay.SetColor(color);
    const Host::Matrix4x4 saved = overlay.matrix();
    overlay.SetMatrix(
        Host::Matrix4x4::TRS(bounds.center, targetTransform.rotation(), targetTransform.localScale()));
    // The matrix already moves the origin to the box's centre, so the cube is drawn at zero.
    // Extents are half sizes, hence the doubling.
    overlay.DrawWireCube(Host::Vector3::zero(), bounds.extents * 2.0f);
    overlay.SetMatrix(saved);
}

} // namespace Assets::Scripts::Common::Shared
