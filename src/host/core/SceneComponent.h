#pragma once

#include "host/core/Fwd.h"
#include "host/core/Object.h"
#include "host/core/Routine.h"

#include <cstddef>
#include <string>

namespace Host {

// A behaviour attached to a scene object; the object owns it. The host drives the hooks:
// - Awake once, when the object is first active in the hierarchy (also for a disabled component);
// - OnEnable / OnDisable whenever the component becomes active and enabled or stops being so (object
//   activation, SetEnabled, destruction);
// - Start once, before the first FixedUpdate or Update after the first OnEnable;
// - FixedUpdate per fixed tick, Update and LateUpdate per frame, while active and enabled;
// - OnDestroy when a component that was awoken is destroyed;
// - OnRenderObject after each camera render, while active, enabled and started;
// - OnBecameVisible / OnBecameInvisible when a renderer of the object starts or stops being seen, also while
//   the component is switched off.
// An exception thrown by a hook is logged and the host goes on.
class SceneComponent : public Object {
public:
    SceneComponent();
    ~SceneComponent() override;

    SceneObject& sceneObject() const { return *mOwner; }
    // False only for a component not yet attached to an object.
    bool attached() const { return mOwner != nullptr; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // OnEnable has run and OnDisable has not since.
    bool isActiveAndEnabled() const { return mEnableCalled; }

    // Runs the routine's first part at once; refused (logged, empty handle) while the object is inactive.
    // Routines end when the component is destroyed or its object stops being active in the hierarchy;
    // disabling the component alone leaves them running.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine (when it is this component's and still running) and clears the handle.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnRenderObject() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    // Brings Awake and OnEnable/OnDisable in line with the object's activation and the enabled flag.
    void RefreshState();

    SceneObject* mOwner = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mEnableCalled = false;
    bool mStarted = false;
    bool mStartPending = false;
    bool mDestroyed = false;
    std::ptrdiff_t mActiveSlot = -1;
};

} // namespace Host
