#pragma once

#include "host/core/Fwd.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Host {

// An object of a scene: a name, a transform, ordered components, a tag and a layer (0..31). It is active in
// the hierarchy when it and all its parents are active and its scene is loaded; objects of templates and of
// scenes still loading never are, so their components get no hooks.
//
// Component searches go in depth-first scene order: an object's components in order, then its children's
// subtrees in child order. T may be any type a component derives from, interfaces included.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    // A new object at the top of the active scene, or the last child of parent (logic_error for a parent
    // of a template).
    static SceneObject* Create(std::string name, Transform* parent = nullptr);
    static SceneObject* Create(std::string name, Scene& scene);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    int layer() const { return mLayer; }
    // Throws out_of_range outside 0..31.
    void SetLayer(int layer);

    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }
    // The scene the object lies in; null for templates and objects still being built.
    Scene* scene() const { return mScene; }
    // Destruction of this object has begun (its hooks are running or done).
    bool isDestroying() const { return mDestroying; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<SceneComponent, T>, "components derive from SceneComponent");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->template TakeHooksOf<T>();
        return static_cast<T*>(AddComponent(std::move(component)));
    }
    // Attaches the component last; Awake and OnEnable run at once when the object is active.
    SceneComponent* AddComponent(std::unique_ptr<SceneComponent> component);
    std::size_t componentCount() const { return mComponents.size(); }
    // Counts every change of the component list, so a caller may keep what it found there until it changes.
    std::uint64_t componentsGeneration() const { return mComponentsGeneration; }
    SceneComponent* componentAt(std::size_t index) const { return mComponents.at(index).get(); }

    template <class T> T* GetComponent() const {
        for (const auto& c : mComponents)
            if (T* found = Match<T>(*c)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents)
            if (T* found = Match<T>(*c)) out.push_back(found);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* result = nullptr;
        Visit(includeInactive, [&](SceneComponent& c) {
            result = Match<T>(c);
            return result == nullptr;
        });
        return result;
    }
    // Empties out and fills it with every match in this object's subtree.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        Visit(includeInactive, [&](SceneComponent& c) {
            if (T* found = Match<T>(c)) out.push_back(found);
            return true;
        });
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then each parent up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &mTransform; t; t = t->parent()) {
            const SceneObject& o = t->sceneObject();
            if (!includeInactive && !o.activeInHierarchy()) continue;
            if (T* found = o.GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Walks the subtree depth-first; fn returns false to stop. Returns false when stopped.
    template <class Fn> bool Visit(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !mActiveInHierarchy) return true;
        for (const auto& c : mComponents)
            if (!fn(*c)) return false;
        for (const auto& child : mTransform.mChildren)
            if (!child->Visit(includeInactive, fn)) return false;
        return true;
    }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class SceneComponent;
    friend class Lifecycle;
    friend class ContentBuilder;
    friend class Cloner;

    template <class T> static T* Match(SceneComponent& c) { return dynamic_cast<T*>(&c); }

    // Recomputes activeInHierarchy for this subtree and runs the hooks of every object whose state changed.
    void RefreshActivation();
    void CollectActivation(bool active, std::vector<Ref<SceneObject>>& changed);
    void SetSceneInTree(Scene* scene);
    // Takes this object out of its parent or scene; null when it has neither (a template or built root).
    std::unique_ptr<SceneObject> ReleaseFromOwner();
    std::unique_ptr<SceneComponent> ReleaseComponent(const SceneComponent& component);

    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mDestroying = false;
    Scene* mScene = nullptr;
    Transform mTransform;
    std::vector<std::unique_ptr<SceneComponent>> mComponents;
    std::uint64_t mComponentsGeneration = 0;
};

} // namespace Host
