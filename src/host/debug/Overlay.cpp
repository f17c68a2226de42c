/*
 * Records texture draws with the colour and matrix of the moment, one overlay per calling thread.
 * A draw keeps the texture's address, so the texture must outlive the record.
 */
#include "host/debug/Overlay.h"

#include "host/debug/OverlayTexture.h"

namespace Host {
namespace {

// Moves the pivot to the origin, transforms, and moves back: scaling by 2 about x = 10 takes 15 to
// 5, 10, then 20.
Matrix4x4 AroundPivot(const Matrix4x4& transform, const Vector2& pivot) {
    return Matrix4x4::Translate({pivot.x, pivot.y, 0.0f}) * transform *
           Matrix4x4::Translate({-pivot.x, -pivot.y, 0.0f});
}

} // namespace

Overlay& Overlay::Current() {
    thread_local Overlay overlay;
    return overlay;
}

void Overlay::Reset() {
    Current() = Overlay();
}

void Overlay::ScaleAroundPivot(const Vector2& scale, const Vector2& pivot) {
    mMatrix = AroundPivot(Matrix4x4::Scale({scale.x, scale.y, 1.0f}), pivot) * mMatrix;
}

void Overlay::RotateAroundPivot(float degrees, const Vector2& pivot) {
    mMatrix = AroundPivot(Matrix4x4::Rotate(Quaternion::Euler(0.0f, 0.0f, degrees)), pivot) * mMatrix;
}

void Overlay::DrawTexture(const Rect& position, const OverlayTexture& texture) {
    mDraws.push_back({position, &texture, mColor, mMatrix});
}

} // namespace Host
