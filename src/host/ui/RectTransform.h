#pragma once

#include "host/core/Fwd.h"
#include "host/core/Rect.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"

#include <cstdint>

namespace Host {

// Placement of an interface element inside its parent's rectangle: the anchors as fractions of the
// parent's size, the pivot as a fraction of the element's own size, and the pivot's offset from the
// anchors and the size beyond them, in canvas units. An element whose parent has no rectangle lies in the
// screen's; canvas units are screen pixels and the object's scale scales the element about its pivot.
class RectTransform : public SceneComponent {
public:
    enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // The rectangle in its own unscaled units, relative to the pivot.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the size on one axis by changing sizeDelta; the anchors stay.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The upper right corner's offset from the upper right anchor. Setting it moves that corner alone: the
    // lower left one stays where it is.
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    Vector3 localScale() const;
    void SetLocalScale(const Vector3& scale);

    // The rectangle as it lies on the screen, scales of the element and its parents applied.
    Rect ScreenRect() const;
    // The pivot's point on the screen.
    Vector2 ScreenPivot() const;

    // The screen point in the element's own units, relative to its pivot; false when the element or a parent
    // is scaled to nothing. The camera is that of the event: the headless screen has one view, so any camera
    // maps as none does.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether the screen point lies on the element's rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);

    static void Declare(ClassTable& table);

private:
    // What the element's place was computed from: its own fields and scale, and what it takes of its parent
    // (or of the screen). Compared whole at each use, so a change of a field, a scale, a parent or the
    // screen, here or further up, computes the place again; otherwise it is read as it was.
    struct Inputs {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector3 scale;
        const RectTransform* parent = nullptr;
        Vector2 parentSize;
        Rect parentScreen;
        Vector2 parentScale;
        Vector2 totalScale;

        bool operator==(const Inputs&) const = default;
    };
    struct Placement {
        Rect rect;
        Rect screenRect;
        Vector2 screenPivot;
        Vector2 totalScale;
    };

    const Placement& Placed() const;

    mutable Inputs mInputs;
    mutable Placement mPlacement;
    mutable bool mPlaced = false;
};

} // namespace Host
