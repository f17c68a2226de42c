/*
 * Follows the pressed state of each pointer and turns its changes into calls on the handlers that
 * sit beside the collider hit. Update feeds the mouse and the touch screen into ProcessPointer
 * under different ids, so each keeps its own press. A press stores the collider in the pointer's
 * slot, and the release compares it with a fresh cast. Casting walks the loaded scenes for one
 * camera at a time.
 */
#include "host/ui/ColliderPointerEvents.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/input/InputControl.h"
#include "host/input/Mouse.h"
#include "host/input/Touchscreen.h"
#include "host/render/Camera.h"
#include "host/scenes/SceneManager.h"
#include "host/ui/BoxCollider.h"

#include <algorithm>
#include <optional>

namespace Host {
namespace {

// The nearest collider the ray meets within the camera's reach.
BoxCollider* NearestColliderHit(const Camera& camera, Vector2 position) {
    const Ray ray = camera.ScreenPointToRay(position);
    const float reach = camera.farClipPlane - camera.nearClipPlane;
    BoxCollider* nearest = nullptr;
    float best = reach;
    SceneManager& scenes = Engine::Current().scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i) {
        const Scene* scene = scenes.GetSceneAt(i);
        if (scene == nullptr) continue;
        for (SceneObject* root : scene->GetRootObjects())
            root->Visit(false, [&](SceneComponent& component) {
                auto* collider = dynamic_cast<BoxCollider*>(&component);
                if (collider == nullptr || !collider->isActiveAndEnabled() ||
                    !camera.DrawsLayer(collider->sceneObject().layer()))
                    return true;
                // Passing best as the limit shortens the search with each hit found. The null test
                // lets a first hit exactly at the reach count, and on a tie the collider visited
                // earlier stays.
                if (const std::optional<float> distance = collider->Raycast(ray, best);
                    distance && (nearest == nullptr || *distance < best)) {
                    nearest = collider;
                    best = *distance;
                }
                return true;
            });
    }
    return nearest;
}

template <class Call> void TellColliderHandlers(BoxCollider* collider, Call&& call) {
    if (collider == nullptr) return;
    SceneObject& object = collider->sceneObject();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        SceneComponent* component = object.componentAt(i);
        if (auto* handler = dynamic_cast<IColliderPointerHandler*>(component);
            handler != nullptr && component->isActiveAndEnabled())
            call(*handler);
    }
}

} // namespace

BoxCollider* ColliderPointerEvents::Raycast(Vector2 position) const {
    if (eventCamera != nullptr) return NearestColliderHit(*eventCamera, position);
    std::vector<Camera*> cameras = Camera::Enabled();
    // The camera with the greatest depth is asked first, and equal depths keep the order they came
    // in. A hit through an earlier camera wins even if a later one would find a nearer collider.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    for (const Camera* camera : cameras)
        if (BoxCollider* hit = NearestColliderHit(*camera, position)) return hit;
    return nullptr;
}

ColliderPointerEvents::PointerState* ColliderPointerEvents::StateOf(int pointerId) {
    // The id is looked up before a free slot is taken, or one pointer could own two. A slot stays
    // with its id, so four ids fit; a fifth gets null and ProcessPointer ignores it.
    for (PointerState& state : mPointers)
        if (state.used && state.pointerId == pointerId) return &state;
    for (PointerState& state : mPointers)
        if (!state.used) {
            state.used = true;
            state.pointerId = pointerId;
            return &state;
        }
    return nullptr;
}

// Only the edges cast rays: a pointer held or left alone costs nothing.
void ColliderPointerEvents::ProcessPointer(int pointerId, bool pressed, Vector2 position) {
    PointerState* state = StateOf(pointerId);
    if (state == nullptr || pressed == state->pressed) return;
    // Stored before the cast and the handlers, so a handler that reports the same state again for
    // this pointer returns at the check above.
    state->pressed = pressed;
    BoxCollider* over = Raycast(position);
    if (pressed) {
        state->press = over;
        TellColliderHandlers(over, [](IColliderPointerHandler& handler) { handler.OnMouseDown(); });
        return;
    }
    BoxCollider* press = state->press.get();
    state->press.reset();
    // The null test matters: a press and a release that both hit nothing would otherwise compare
    // equal.
    if (press != nullptr && press == over)
        TellColliderHandlers(press, [](IColliderPointerHandler& handler) { handler.OnMouseUpAsButton(); });
}

void ColliderPointerEvents::Update() {
    if (const Mouse* mouse = Mouse::current(); mouse != nullptr && mouse->added())
        ProcessPointer(-1, mouse->press().IsPressed(), mouse->position());
    if (const Touchscreen* touch = Touchscreen::current(); touch != nullptr && touch->added())
        ProcessPointer(0, touch->press().IsPressed(), touch->position());
}

void ColliderPointerEvents::Declare(ClassTable& table) {
    table.Class<ColliderPointerEvents>("ColliderPointerEvents")
        .Field("eventCamera", &ColliderPointerEvents::eventCamera);
}

} // namespace Host
