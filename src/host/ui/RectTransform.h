#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"

namespace Host {

// Placement of an interface element inside its parent's rectangle: the anchors as fractions of the
// parent's size, the pivot as a fraction of the element's own size, and the pivot's offset from the
// anchors and the size beyond them, in canvas units.
class RectTransform : public SceneComponent {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    static void Declare(ClassTable& table);
};

} // namespace Host
