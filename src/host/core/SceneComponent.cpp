/*
 * Steers a component's hooks by comparing what its object and enabled flag ask for with what has
 * already been run. Attaching, enabling and changes of the object's activation end in
 * RefreshState, which calls Awake and OnEnable through the lifecycle or has it disable the
 * component. Routines are handed on to the engine.
 */
#include "host/core/SceneComponent.h"

#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"

#include <fmt/core.h>

namespace Host {

SceneComponent::SceneComponent() = default;

SceneComponent::~SceneComponent() = default;

Transform& SceneComponent::transform() const {
    return mOwner->transform();
}

const std::string& SceneComponent::name() const {
    return mOwner->name();
}

void SceneComponent::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    RefreshState();
}

void SceneComponent::SetUpdateIdle(bool idle) {
    if (mUpdateIdle == idle) return;
    mUpdateIdle = idle;
    if (mActive) Engine::Current().lifecycle().NoteIdle(*this);
}

void SceneComponent::RefreshState() {
    if (mDestroyed || !mOwner) return;
    const bool active = mOwner->activeInHierarchy();
    // With the object inactive and no OnEnable outstanding, there is nothing to run or undo.
    if (!active && !mEnableCalled) return;
    Lifecycle& lifecycle = Engine::Current().lifecycle();
    const Ref<SceneComponent> self(this);
    if (active && !mAwoken) {
        // Set before the call, so a RefreshState reached from inside Awake cannot run it twice.
        mAwoken = true;
        lifecycle.Invoke(*this, &SceneComponent::Awake);
        if (!self) return;
    }
    // Read again because Awake may have switched the object or component off; if a nested call
    // already enabled it, neither branch runs.
    const bool wanted = mOwner->activeInHierarchy() && mEnabled && !mDestroyed;
    if (wanted && !mEnableCalled) {
        mEnableCalled = true;
        lifecycle.Activate(*this);
        lifecycle.Invoke(*this, &SceneComponent::OnEnable);
    } else if (!wanted && mEnableCalled) {
        lifecycle.Disable(*this);
    }
}

RoutineHandle SceneComponent::StartRoutine(Routine routine) {
    if (!mOwner || !mOwner->activeInHierarchy() || mDestroyed) {
        Engine::Current().LogError(
            fmt::format("Routine couldn't be started because the object '{}' is inactive.",
                        mOwner ? mOwner->name() : std::string()));
        return {};
    }
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void SceneComponent::StopRoutine(RoutineHandle& handle) {
    if (handle) Engine::Current().StopRoutine(*this, handle);
    handle = {};
}

void SceneComponent::StopAllRoutines() {
    Engine::Current().StopAllRoutines(*this);
}

bool SceneComponent::IsRoutineRunning(RoutineHandle handle) const {
    return handle && Engine::Current().IsRoutineRunning(handle);
}

} // namespace Host
