#pragma once

#include "host/core/Fwd.h"

#include <vector>

namespace Host {

// Hears of components entering a scene: an object and its subtree adopted by a scene or by an object in
// one (again when moved within it), and a component added to an object already in a scene. A record that
// follows components of some classes learns of new ones here instead of walking the scenes every frame.
class ISceneObserver {
public:
    virtual ~ISceneObserver() = default;
    virtual void OnEnterScene(SceneObject& object) = 0;
    virtual void OnComponentAdded(SceneComponent& component) = 0;
    // A component that turned active in its own terms (an effect started): one waiting for that need not be
    // looked at until it is told.
    virtual void OnComponentActivated(SceneComponent&) {}
};

// The engine's scene observers; with none attached, telling costs one test.
class SceneObservers {
public:
    void Add(ISceneObserver& observer);
    void Remove(ISceneObserver& observer);

    // For the scene graph: the current engine's observers, if any, hear of it.
    static void TellEnter(SceneObject& object);
    static void TellAdded(SceneComponent& component);
    // For components: called as one turns active, every time it does.
    static void TellActivated(SceneComponent& component);

private:
    std::vector<ISceneObserver*> mObservers;
};

} // namespace Host
