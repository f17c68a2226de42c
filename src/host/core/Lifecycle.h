#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ref.h"

#include <cstddef>
#include <vector>

namespace Host {

// Runs the components' hooks: the list of active and enabled components (in the order they were enabled)
// that receive FixedUpdate, Update and LateUpdate, the pending Start calls, and destruction, immediate or
// deferred to the end of the frame.
class Lifecycle {
public:
    // Reaches routines and the log through the engine, so the scene graph names neither.
    explicit Lifecycle(Engine& engine);

    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    enum class Phase { FixedUpdate, Update, LateUpdate };

    // Start for every component enabled since the last call that is still active and enabled.
    void RunStarts();
    // The phase's hook on every started, active and enabled component; components enabled during the
    // call wait for the next one.
    void Call(Phase phase);
    // Drops the slots of components disabled since the last call; never during Call.
    void Compact();

    // Destruction at the end of the frame; until then the object reads as alive.
    void RequestDestroy(Object& object);
    void DestroyNow(Object& object);
    // Carries out every requested destruction, also those requested meanwhile.
    void FlushDestroyed();
    std::size_t pendingDestroyCount() const { return mPendingDestroy.size(); }
    std::size_t activeCount() const;

    // Runs a hook, logging what it throws.
    void Invoke(SceneComponent& component, void (SceneComponent::*hook)());

private:
    friend class SceneComponent;
    friend class SceneObject;

    void Activate(SceneComponent& component);
    void Deactivate(SceneComponent& component);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(SceneComponent& component);
    void Disable(SceneComponent& component);

    Engine& mEngine;
    std::vector<SceneComponent*> mActive;
    std::size_t mHoles = 0;
    std::vector<Ref<SceneComponent>> mPendingStart;
    std::vector<Ref<Object>> mPendingDestroy;
};

// Destroys an object (with its subtree) or a component at the end of the current frame.
void Destroy(Object* object);
// Destroys at once, hooks included; for tests and teardown.
void DestroyImmediate(Object* object);

} // namespace Host
