/*
 * Keeps the ownership list of a scene's root objects: adopting one links it to the scene and tells
 * the observers, and releasing one hands its ownership back to the caller.
 */
#include "host/core/Scene.h"

#include "host/core/SceneObservers.h"

#include <algorithm>

namespace Host {

Scene::Scene(std::string name, std::string path) : mName(std::move(name)), mPath(std::move(path)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(mRoots.size());
    for (const auto& root : mRoots) out.push_back(root.get());
    return out;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object) {
    object->mTransform.mParent = nullptr;
    object->mTransform.StaleRotation();
    object->SetSceneInTree(this);
    SceneObject& adopted = *object;
    mRoots.push_back(std::move(object));
    // Told last, so observers see the object already in the root list, with its whole subtree
    // pointing to this scene.
    SceneObservers::TellEnter(adopted);
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(const SceneObject& object) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == mRoots.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    mRoots.erase(it);
    return owned;
}

} // namespace Host
