#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"

#include <array>

namespace Host {

class BoxCollider;

// Turns the host's pointers into the pointer events of colliders: on a press it casts a ray from the camera
// through the pointer and tells the nearest collider hit (OnMouseDown); on the release over the same collider
// it tells it again (OnMouseUpAsButton). Each frame it follows the mouse and the touch screen.
class ColliderPointerEvents : public SceneComponent {
public:
    // The camera cast from; without one, the enabled cameras, the deepest first, until one hits.
    Camera* eventCamera = nullptr;

    // One step of a pointer: held or not at the screen position.
    void ProcessPointer(int pointerId, bool pressed, Vector2 position);
    // The nearest active collider of the loaded scenes under the screen point; none for none.
    BoxCollider* Raycast(Vector2 position) const;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    struct PointerState {
        bool used = false;
        int pointerId = 0;
        bool pressed = false;
        Ref<BoxCollider> press;
    };

    PointerState* StateOf(int pointerId);

    std::array<PointerState, 4> mPointers{};
};

} // namespace Host
