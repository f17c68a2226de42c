#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

class SceneObject;

// Settings shared by every interface element under its object: an opacity and whether pointers hit them.
class CanvasGroup : public SceneComponent {
public:
    float alpha = 1.0f;
    bool interactable = true;
    // False: the event system's ray casts go through every graphic under it.
    bool blocksRaycasts = true;

    // Whether no active group on the object or up its parents lets the rays through.
    static bool BlocksRaycasts(const SceneObject& object);

    static void Declare(ClassTable& table);
};

} // namespace Host
