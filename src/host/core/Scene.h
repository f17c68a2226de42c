#pragma once

#include "host/core/SceneObject.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Host {

// A scene: a name, the content path it was loaded from (empty for a created one) and its root objects,
// which it owns. Valid from its creation until it is unloaded; loaded once its content is built and active.
// A scene stays addressable after it is unloaded (it then reads as invalid) until its manager goes.
class Scene {
public:
    Scene(std::string name, std::string path);
    ~Scene();

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return mName; }
    const std::string& path() const { return mPath; }
    bool IsValid() const { return mState != State::Unloaded; }
    bool isLoaded() const { return mState == State::Loaded; }
    std::size_t rootCount() const { return mRoots.size(); }
    std::vector<SceneObject*> GetRootObjects() const;

    // The first component of type T under the roots, in scene order.
    template <class T> T* FindComponent(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend class Cloner;

    enum class State { Loading, Loaded, Unloaded };

    void AdoptRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> ReleaseRoot(const SceneObject& object);

    std::string mName;
    std::string mPath;
    State mState = State::Loading;
    bool mUnloading = false;
    std::vector<std::unique_ptr<SceneObject>> mRoots;
};

template <class T> T* Scene::FindComponent(bool includeInactive) const {
    for (const auto& root : mRoots)
        if (T* found = root->template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& root : mRoots)
        for (T* found : root->template GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
    return out;
}

} // namespace Host
