/*
 * Calls component hooks and carries out destruction. Activate gives a component one slot in the
 * list of each phase it has a hook for, and Call walks such a list. Deactivate only blanks slots,
 * so indices stay valid while a walk is running, and Compact later closes the holes. Starts and
 * deferred destructions wait in queues that are drained in batches until nothing new has arrived.
 * Hooks run through Invoke, so one that throws is logged and the rest still run.
 */
#include "host/core/Lifecycle.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

namespace Host {

Lifecycle::Lifecycle(Engine& engine) : mEngine(engine) {}

void Lifecycle::Invoke(SceneComponent& component, void (SceneComponent::*hook)()) {
    try {
        (component.*hook)();
    } catch (...) {
        mEngine.LogException(std::current_exception(), component.expired() ? nullptr : &component);
    }
}

// Expects an inactive component; a second call in a row would add a second set of slots and count
// it twice.
void Lifecycle::Activate(SceneComponent& component) {
    component.mActive = true;
    ++mActiveCount;
    for (std::size_t phase = 0; phase < mPhases.size(); ++phase) {
        // Bit n of mHooks stands for phase n: a value of 6 has bits 1 and 2 set, so the component
        // joins Update and LateUpdate only.
        if ((component.mHooks & (1u << phase)) == 0) continue;
        component.mPhaseSlot[phase] = static_cast<std::ptrdiff_t>(mPhases[phase].size());
        const bool idle = phase == static_cast<std::size_t>(Phase::Update) && component.mUpdateIdle;
        mPhases[phase].push_back(Slot{&component, idle});
    }
    // The pending flag keeps a component that is disabled and enabled again before RunStarts from
    // being queued twice.
    if (!component.mStarted && !component.mStartPending) {
        component.mStartPending = true;
        mPendingStart.emplace_back(&component);
    }
}

// Erasing the slot here would shift the later ones under a running Call and make their stored
// indices wrong, so it is blanked and counted as a hole.
void Lifecycle::Deactivate(SceneComponent& component) {
    if (!component.mActive) return;
    component.mActive = false;
    --mActiveCount;
    for (std::size_t phase = 0; phase < mPhases.size(); ++phase) {
        std::ptrdiff_t& slot = component.mPhaseSlot[phase];
        if (slot < 0) continue;
        mPhases[phase][static_cast<std::size_t>(slot)] = Slot{};
        slot = -1;
        ++mHoles[phase];
    }
}

void Lifecycle::NoteIdle(SceneComponent& component) {
    const std::ptrdiff_t slot = component.mPhaseSlot[static_cast<std::size_t>(Phase::Update)];
    // A negative slot means the component is inactive or has no Update hook; Activate copies the
    // flag when it next makes a slot.
    if (slot >= 0) mPhases[static_cast<std::size_t>(Phase::Update)][static_cast<std::size_t>(slot)].idle = component.mUpdateIdle;
}

void Lifecycle::Disable(SceneComponent& component) {
    // Cleared before the hook runs, so that destroying the component from within OnDisable does
    // not call OnDisable again.
    component.mEnableCalled = false;
    Deactivate(component);
    Invoke(component, &SceneComponent::OnDisable);
}

// Nested walks take the next list by depth: the outer one uses list 0, one begun by its hook list
// 1. The lists are held by pointer, so growing mScratch does not move one in use.
Lifecycle::ObjectScratch::ObjectScratch(Lifecycle& lifecycle) : mLifecycle(lifecycle) {
    if (lifecycle.mScratchDepth == lifecycle.mScratch.size())
        lifecycle.mScratch.push_back(std::make_unique<std::vector<Ref<SceneObject>>>());
    mList = lifecycle.mScratch[lifecycle.mScratchDepth++].get();
}

Lifecycle::ObjectScratch::~ObjectScratch() {
    mList->clear();
    --mLifecycle.mScratchDepth;
}

namespace {

// Puts the emptied batch back as the spare, unless a nested pass left a roomier one.
template <class T> void KeepSpare(std::vector<T>& batch, std::vector<T>& spare) {
    batch.clear();
    if (batch.capacity() > spare.capacity()) spare.swap(batch);
}

} // namespace

void Lifecycle::RunStarts() {
    while (!mPendingStart.empty()) {
        std::vector<Ref<SceneComponent>> batch;
        // The batch first takes the spare's room, then trades it for the queue. Starts that enable
        // more components thus append to an empty queue, not to the list being walked, and the
        // outer loop picks them up.
        batch.swap(mSpareStart);
        batch.swap(mPendingStart);
        for (const auto& ref : batch) {
            SceneComponent* c = ref.get();
            if (!c) continue;
            // Cleared even if Start is skipped below, or Activate would not queue the component
            // again.
            c->mStartPending = false;
            // A component disabled before its Start gets it after its next OnEnable.
            if (c->mStarted || !c->mEnableCalled) continue;
            // Set before the call, so a Start that throws, or that disables and enables its own
            // component, is not run a second time.
            c->mStarted = true;
            Invoke(*c, &SceneComponent::Start);
        }
        KeepSpare(batch, mSpareStart);
    }
}

void Lifecycle::Call(Phase phase) {
    void (SceneComponent::*hook)() = phase == Phase::FixedUpdate  ? &SceneComponent::FixedUpdate
                                     : phase == Phase::Update     ? &SceneComponent::Update
                                     : phase == Phase::LateUpdate ? &SceneComponent::LateUpdate
                                     : phase == Phase::Gui        ? &SceneComponent::OnGUI
                                                                  : &SceneComponent::OnRenderObject;
    std::vector<Slot>& list = mPhases[static_cast<std::size_t>(phase)];
    // Fixed before the walk, so slots appended by hooks lie beyond the end and wait for the next
    // call.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = list[i];
        if (slot.idle) continue;
        // Copied out before the hook, which may enable components and so reallocate the list that
        // slot refers to.
        SceneComponent* c = slot.component;
        if (c && c->mStarted) Invoke(*c, hook);
    }
}

void Lifecycle::TellVisibility(SceneObject& object, bool visible) {
    if (object.mDestroying) return;
    void (SceneComponent::*hook)() =
        visible ? &SceneComponent::OnBecameVisible : &SceneComponent::OnBecameInvisible;
    const Ref<SceneObject> alive(&object);
    // A component told may add or destroy components, or the object.
    for (std::size_t i = 0; alive.get() != nullptr && i < object.mComponents.size(); ++i) {
        SceneComponent& component = *object.mComponents[i];
        if (!component.mDestroyed) Invoke(component, hook);
    }
}

void Lifecycle::Compact() {
    for (std::size_t phase = 0; phase < mPhases.size(); ++phase) {
        if (mHoles[phase] == 0) continue;
        std::vector<Slot>& list = mPhases[phase];
        std::erase_if(list, [](const Slot& slot) { return slot.component == nullptr; });
        // Survivors keep their order but move down: with A, a hole and C, C goes from index 2 to
        // 1. Its stored index must follow, or Deactivate would blank another component's slot.
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i].component->mPhaseSlot[phase] = static_cast<std::ptrdiff_t>(i);
        mHoles[phase] = 0;
    }
}

std::size_t Lifecycle::activeCount() const {
    return mActiveCount;
}

// Blanked slots are still in the list until Compact, so 5 slots with 2 holes count as 3; idle
// components are included.
std::size_t Lifecycle::phaseCount(Phase phase) const {
    return mPhases[static_cast<std::size_t>(phase)].size() - mHoles[static_cast<std::size_t>(phase)];
}

void Lifecycle::RequestDestroy(Object& object) {
    mPendingDestroy.emplace_back(&object);
}

void Lifecycle::FlushDestroyed() {
    while (!mPendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(mSpareDestroy);
        batch.swap(mPendingDestroy);
        for (const auto& ref : batch)
            if (Object* object = ref.get()) DestroyNow(*object);
        KeepSpare(batch, mSpareDestroy);
    }
}

// An object that is neither kind and has no content path is left alone without a message.
void Lifecycle::DestroyNow(Object& object) {
    if (auto* o = dynamic_cast<SceneObject*>(&object))
        DestroyObjectNow(*o);
    else if (auto* c = dynamic_cast<SceneComponent*>(&object))
        DestroyComponentNow(*c);
    else if (const std::string* path = object.contentPath())
        mEngine.LogError(fmt::format("Destroying the asset '{}' is not permitted.", *path));
}

void Lifecycle::DestroyObjectNow(SceneObject& object) {
    if (object.mDestroying) return;
    if (!object.mScene) {
        mEngine.LogError(
            fmt::format("Destroying the object '{}' of a template is not permitted.", object.name()));
        return;
    }
    ObjectScratch scratch(*this);
    std::vector<Ref<SceneObject>>& tree = scratch.List();
    const auto collect = [&](auto& self, SceneObject& o) -> void {
        // The whole tree is marked before any hook runs, so a hook that destroys one of these
        // objects or their components returns at once.
        o.mDestroying = true;
        tree.emplace_back(&o);
        for (const auto& child : o.mTransform.mChildren) self(self, *child);
    };
    collect(collect, object);
    for (const auto& ref : tree)
        if (SceneObject* o = ref.get()) o->mActiveInHierarchy = false;
    // OnDisable runs across the whole tree before the first OnDestroy, so no OnDestroy meets a
    // component of the tree that still awaits its OnDisable.
    for (const auto& ref : tree) {
        SceneObject* o = ref.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->mComponents.size(); ++i) {
            SceneComponent& c = *o->mComponents[i];
            mEngine.StopAllRoutines(c);
            if (c.mEnableCalled) Disable(c);
        }
    }
    for (const auto& ref : tree) {
        SceneObject* o = ref.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->mComponents.size(); ++i) {
            SceneComponent& c = *o->mComponents[i];
            if (c.mDestroyed) continue;
            // A component that was never awoken gets no OnDestroy.
            if (c.mAwoken) Invoke(c, &SceneComponent::OnDestroy);
            c.mDestroyed = true;
        }
    }
    // The walk collected the root first, so front() is the object passed in; it is released only
    // after all hooks have run.
    if (SceneObject* self = tree.front().get()) self->ReleaseFromOwner().reset();
}

void Lifecycle::DestroyComponentNow(SceneComponent& component) {
    SceneObject* owner = component.mOwner;
    if (component.mDestroyed || !owner || owner->mDestroying) return;
    if (!owner->mScene) {
        mEngine.LogError(
            fmt::format("Destroying a component of the template '{}' is not permitted.", owner->name()));
        return;
    }
    // Set before the hooks, so a hook that destroys this component again finds the flag and
    // returns. The component stays attached to its owner until OnDisable and OnDestroy have run.
    component.mDestroyed = true;
    mEngine.StopAllRoutines(component);
    if (component.mEnableCalled) Disable(component);
    if (component.mAwoken) Invoke(component, &SceneComponent::OnDestroy);
    std::unique_ptr<SceneComponent> owned = owner->ReleaseComponent(component);
    if (owned) owned->Expire();
}

void Destroy(Object* object) {
    // Null is ignored before the engine is looked up; for an object, Current() throws when the
    // calling thread has no engine.
    if (object) Engine::Current().lifecycle().RequestDestroy(*object);
}

void DestroyImmediate(Object* object) {
    if (object) Engine::Current().lifecycle().DestroyNow(*object);
}

} // namespace Host
