#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

// Something the interface draws over its rectangle: a colour and whether pointers hit it.
class Graphic : public SceneComponent {
public:
    Color color = Color::white();
    // Whether the event system's ray casts stop on it.
    bool raycastTarget = true;
    // None: the interface's default.
    Material* material = nullptr;

    // The rectangle on its own object; null where it has none.
    RectTransform* rectTransform() const;

    static void Declare(ClassTable& table);
};

} // namespace Host
