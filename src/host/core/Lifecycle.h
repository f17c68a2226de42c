#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ref.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Host {

// Runs the components' hooks: the lists of active and enabled components (in the order they were enabled)
// that receive FixedUpdate, Update, LateUpdate, OnRenderObject and OnGUI, each holding only the components whose class declares
// that hook (a class's no-op is not called) and passing over the Updates of components that say they are idle,
// the pending Start calls, and destruction, immediate or deferred to the end of the frame.
class Lifecycle {
public:
    // Reaches routines and the log through the engine, so the scene graph names neither.
    explicit Lifecycle(Engine& engine);

    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    enum class Phase { FixedUpdate, Update, LateUpdate, RenderObject, Gui };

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
    // The active components the phase calls: those whose class declares its hook.
    std::size_t phaseCount(Phase phase) const;

    // OnBecameVisible or OnBecameInvisible on every component of the object, switched off or not; nothing
    // while the object is being destroyed.
    void TellVisibility(SceneObject& object, bool visible);

    // Runs a hook, logging what it throws.
    void Invoke(SceneComponent& component, void (SceneComponent::*hook)());

    // A working list of objects for one walk over a tree (activation, destruction), emptied when the walk
    // ends; a walk started by a hook during another gets a list of its own. The lists keep their room.
    class ObjectScratch {
    public:
        explicit ObjectScratch(Lifecycle& lifecycle);
        ObjectScratch(const ObjectScratch&) = delete;
        ObjectScratch& operator=(const ObjectScratch&) = delete;
        ~ObjectScratch();
        std::vector<Ref<SceneObject>>& List() { return *mList; }

    private:
        Lifecycle& mLifecycle;
        std::vector<Ref<SceneObject>>* mList;
    };

private:
    friend class SceneComponent;
    friend class SceneObject;

    void Activate(SceneComponent& component);
    void Deactivate(SceneComponent& component);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(SceneComponent& component);
    void Disable(SceneComponent& component);
    // The component's idle flag, into its Update slot.
    void NoteIdle(SceneComponent& component);

    // The flag sits in the slot, so that passing over an idle component does not read it.
    struct Slot {
        SceneComponent* component = nullptr;
        bool idle = false;
    };

    Engine& mEngine;
    // Per phase, the active components whose class declares its hook, in the order they were enabled.
    std::array<std::vector<Slot>, 5> mPhases;
    std::array<std::size_t, 5> mHoles{};
    std::size_t mActiveCount = 0;
    std::vector<Ref<SceneComponent>> mPendingStart;
    std::vector<Ref<Object>> mPendingDestroy;
    // The emptied batches of the last pass, whose room the next pass takes.
    std::vector<Ref<SceneComponent>> mSpareStart;
    std::vector<Ref<Object>> mSpareDestroy;
    std::vector<std::unique_ptr<std::vector<Ref<SceneObject>>>> mScratch;
    std::size_t mScratchDepth = 0;
};

// Destroys an object (with its subtree) or a component at the end of the current frame.
void Destroy(Object* object);
// Destroys at once, hooks included; for tests and teardown.
void DestroyImmediate(Object* object);

} // namespace Host
