#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Matrix4x4.h"
#include "host/core/Rect.h"
#include "host/core/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Host {

enum class OverlayEventType { Layout, Repaint, ValidateCommand, ExecuteCommand };

// The event the overlay is being drawn for; commands carry their name.
struct OverlayEvent {
    OverlayEventType type = OverlayEventType::Repaint;
    std::string commandName;
};

// One texture drawn into a screen rectangle, with the colour and matrix in force at the call.
struct OverlayTextureDraw {
    Rect position;
    const OverlayTexture* texture = nullptr;
    Color color;
    Matrix4x4 matrix;
};

// The immediate-mode overlay drawn over the screen: a drawing matrix, a tint colour and a content colour
// that calls change and restore, and a record of what was drawn, kept until cleared. Screen space has X
// right and Y down, in pixels. One overlay exists for the process; it belongs to the main thread.
class Overlay {
public:
    static Overlay& Current();
    // Back to the identity matrix, white colours, no event and no draws.
    static void Reset();

    const Matrix4x4& matrix() const { return mMatrix; }
    void SetMatrix(const Matrix4x4& matrix) { mMatrix = matrix; }
    const Color& color() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }
    const Color& contentColor() const { return mContentColor; }
    void SetContentColor(const Color& color) { mContentColor = color; }

    // Both put the new transform after the current matrix: what is drawn next goes through the current
    // matrix first, then through the scale or turn about the pivot, a point of screen space.
    void ScaleAroundPivot(const Vector2& scale, const Vector2& pivot);
    // Degrees about the screen's Z axis, taking X toward Y.
    void RotateAroundPivot(float degrees, const Vector2& pivot);

    void DrawTexture(const Rect& position, const OverlayTexture& texture);
    const std::vector<OverlayTextureDraw>& draws() const { return mDraws; }
    void ClearDraws() { mDraws.clear(); }

    // Null outside an event.
    const OverlayEvent* currentEvent() const { return mEvent ? &*mEvent : nullptr; }
    void SetCurrentEvent(std::optional<OverlayEvent> event) { mEvent = std::move(event); }

private:
    Matrix4x4 mMatrix;
    Color mColor = Color::white();
    Color mContentColor = Color::white();
    std::optional<OverlayEvent> mEvent;
    std::vector<OverlayTextureDraw> mDraws;
};

} // namespace Host
