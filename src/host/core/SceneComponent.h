#pragma once

#include "host/core/Fwd.h"
#include "host/core/Object.h"
#include "host/core/Routine.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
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
//   the component is switched off;
// - OnGUI once per frame after rendering, while active, enabled and started: where the debug interface's
//   buttons are drawn and read (DebugGui);
// - OnTriggerEnter / OnTriggerExit at the fixed tick a box collider of the object begins or ends touching
//   another where either is a trigger, while active and enabled (TriggerContacts).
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
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(BoxCollider&) {}
    virtual void OnTriggerExit(BoxCollider&) {}

    // While idle, the frame passes over this component's Update without reading the component, which keeps its
    // place in the order: for a component whose Update has nothing to do for a while (a sound that is not
    // playing). It must be set back before the Update has work again.
    void SetUpdateIdle(bool idle);
    bool updateIdle() const { return mUpdateIdle; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class ClassTable;
    friend class TriggerContacts;

    // The per-frame hooks, as bits: the host asks a component only for those its class declares.
    static constexpr std::uint8_t kFixedUpdateHook = 1;
    static constexpr std::uint8_t kUpdateHook = 2;
    static constexpr std::uint8_t kLateUpdateHook = 4;
    static constexpr std::uint8_t kRenderObjectHook = 8;
    static constexpr std::uint8_t kGuiHook = 16;
    static constexpr std::uint8_t kAllHooks = 31;

    // The hooks T or a base of it between declares: a hook named through T that is still this class's own
    // (the no-op) is one T does not declare. An override that is not visible from here counts as declared,
    // so the answer errs only towards calling.
    template <class T> static constexpr std::uint8_t HooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<void (SceneComponent::*)()>; })
            hooks |= kFixedUpdateHook;
        if constexpr (!requires { { &T::Update } -> std::same_as<void (SceneComponent::*)()>; })
            hooks |= kUpdateHook;
        if constexpr (!requires { { &T::LateUpdate } -> std::same_as<void (SceneComponent::*)()>; })
            hooks |= kLateUpdateHook;
        if constexpr (!requires { { &T::OnRenderObject } -> std::same_as<void (SceneComponent::*)()>; })
            hooks |= kRenderObjectHook;
        if constexpr (!requires { { &T::OnGUI } -> std::same_as<void (SceneComponent::*)()>; })
            hooks |= kGuiHook;
        return hooks;
    }
    // Called by the typed ways of making a component (AddComponent<T>, the class table's factories) on a
    // new T; a component made any other way gets every hook called.
    template <class T> void TakeHooksOf() { mHooks = HooksOf<T>(); }

    // Brings Awake and OnEnable/OnDisable in line with the object's activation and the enabled flag.
    void RefreshState();

    SceneObject* mOwner = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mEnableCalled = false;
    bool mStarted = false;
    bool mStartPending = false;
    bool mDestroyed = false;
    bool mActive = false;
    bool mUpdateIdle = false;
    std::uint8_t mHooks = kAllHooks;
    // The component's place in the lifecycle's list of each phase; -1 where it is in none.
    std::array<std::ptrdiff_t, 5> mPhaseSlot{-1, -1, -1, -1, -1};
};

} // namespace Host
