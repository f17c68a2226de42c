/*
 * Builds and takes apart scene objects and keeps their activation in step with the tree. Creating,
 * switching or moving an object ends in RefreshActivation, which first writes the new state
 * through the affected subtree and then lets each component catch up through RefreshState. An
 * object is first placed under its owner and then refreshed, because its state derives from its
 * parent or scene.
 */
#include "host/core/SceneObject.h"

#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"
#include "host/core/SceneObservers.h"

#include <algorithm>
#include <stdexcept>

namespace Host {

SceneObject::SceneObject(std::string name) : mName(std::move(name)), mTransform(*this) {}

// Children go before this object's own components, each list from its back. Left to the implicit
// member destruction, the components, declared after the transform, would go first.
SceneObject::~SceneObject() {
    Expire();
    for (auto& c : mComponents) c->Expire();
    while (!mTransform.mChildren.empty()) mTransform.mChildren.pop_back();
    while (!mComponents.empty()) mComponents.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    if (!parent) {
        Scene* active = Engine::Current().activeScene();
        if (!active) throw std::logic_error("There is no active scene to make objects in.");
        return Create(std::move(name), *active);
    }
    if (!parent->sceneObject().scene()) throw std::logic_error("Objects cannot be added to a template.");
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    parent->AdoptChild(std::move(object));
    raw->RefreshActivation();
    return raw;
}

SceneObject* SceneObject::Create(std::string name, Scene& scene) {
    if (!scene.IsValid()) throw std::invalid_argument("Objects can only be made in a valid scene.");
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    scene.AdoptRoot(std::move(object));
    raw->RefreshActivation();
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    RefreshActivation();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("A layer index lies in 0..31.");
    mLayer = layer;
}

SceneComponent* SceneObject::AddComponent(std::unique_ptr<SceneComponent> component) {
    if (!component) throw std::invalid_argument("No component to add.");
    if (component->mOwner) throw std::logic_error("The component already belongs to an object.");
    if (mDestroying) throw std::logic_error("Components cannot be added to an object being destroyed.");
    component->mOwner = this;
    SceneComponent* raw = component.get();
    mComponents.push_back(std::move(component));
    ++mComponentsGeneration;
    // Only a component on an object in a scene is announced, and before its Awake, since
    // RefreshState follows.
    if (mScene != nullptr) SceneObservers::TellAdded(*raw);
    raw->RefreshState();
    return raw;
}

void SceneObject::RefreshActivation() {
    const Transform* parent = mTransform.mParent;
    // A root stands on its scene: until that is loaded, or without one, it counts as having an
    // inactive parent.
    const bool parentActive = parent ? parent->mOwner.mActiveInHierarchy : (mScene && mScene->isLoaded());
    const bool active = mActiveSelf && parentActive && !mDestroying;
    if (active == mActiveInHierarchy) return;
    Engine& engine = Engine::Current();
    Lifecycle::ObjectScratch scratch(engine.lifecycle());
    std::vector<Ref<SceneObject>>& changed = scratch.List();
    CollectActivation(active, changed);
    // The list holds Refs, not plain pointers, since a hook run for one object may destroy a later
    // one.
    for (const auto& ref : changed) {
        SceneObject* object = ref.get();
        if (!object) continue;
        // Hooks may reshape the tree meanwhile, so every step reads the current state.
        for (std::size_t i = 0; i < object->mComponents.size(); ++i) {
            SceneComponent& c = *object->mComponents[i];
            // Routines are stopped before RefreshState switches the component off; the flag is
            // read on each pass, as a hook may have changed it.
            if (!object->mActiveInHierarchy) engine.StopAllRoutines(c);
            c.RefreshState();
        }
    }
}

void SceneObject::CollectActivation(bool active, std::vector<Ref<SceneObject>>& changed) {
    mActiveInHierarchy = active;
    changed.emplace_back(this);
    for (const auto& child : mTransform.mChildren) {
        // A child whose state stays the same is skipped with its whole subtree: under a parent
        // turning on, a child with its own flag off stays inactive, and so does everything below
        // it.
        const bool childActive = active && child->mActiveSelf && !child->mDestroying;
        if (childActive != child->mActiveInHierarchy) child->CollectActivation(childActive, changed);
    }
}

void SceneObject::SetSceneInTree(Scene* scene) {
    mScene = scene;
    for (const auto& child : mTransform.mChildren) child->SetSceneInTree(scene);
}

std::unique_ptr<SceneObject> SceneObject::ReleaseFromOwner() {
    // The parent is asked first because a child also carries a scene pointer, yet is not in that
    // scene's root list.
    if (mTransform.mParent) return mTransform.mParent->ReleaseChild(*this);
    if (mScene) return mScene->ReleaseRoot(*this);
    return nullptr;
}

std::unique_ptr<SceneComponent> SceneObject::ReleaseComponent(const SceneComponent& component) {
    auto it = std::find_if(mComponents.begin(), mComponents.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == mComponents.end()) return nullptr;
    std::unique_ptr<SceneComponent> owned = std::move(*it);
    mComponents.erase(it);
    ++mComponentsGeneration;
    return owned;
}

} // namespace Host
