/*
 * Records shapes for the calling thread's overlay, copying the current colour and matrix into each
 * one, so later changes to either leave shapes already recorded as they were.
 */
#include "host/debug/SceneOverlay.h"

namespace Host {

SceneOverlay& SceneOverlay::Current() {
    thread_local SceneOverlay overlay;
    return overlay;
}

void SceneOverlay::Reset() {
    Current() = SceneOverlay();
}

void SceneOverlay::DrawLine(const Vector3& from, const Vector3& to) {
    mShapes.push_back({SceneOverlayShape::Kind::Line, from, to, mColor, mMatrix});
}

void SceneOverlay::DrawWireCube(const Vector3& center, const Vector3& size) {
    mShapes.push_back({SceneOverlayShape::Kind::WireCube, center, size, mColor, mMatrix});
}

} // namespace Host
