/*
 * Keeps the list of scene observers and passes events to them in the order they were added. The
 * static calls look up the current engine themselves and do nothing without one, so callers need
 * not check for it.
 */
#include "host/core/SceneObservers.h"

#include "host/core/Engine.h"

#include <algorithm>

namespace Host {

void SceneObservers::Add(ISceneObserver& observer) {
    // Adding an observer twice keeps one entry, so it hears each event once and one Remove ends
    // it.
    if (std::find(mObservers.begin(), mObservers.end(), &observer) == mObservers.end())
        mObservers.push_back(&observer);
}

void SceneObservers::Remove(ISceneObserver& observer) {
    std::erase(mObservers, &observer);
}

void SceneObservers::TellEnter(SceneObject& object) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    for (ISceneObserver* observer : engine->sceneObservers().mObservers) observer->OnEnterScene(object);
}

void SceneObservers::TellAdded(SceneComponent& component) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    for (ISceneObserver* observer : engine->sceneObservers().mObservers) observer->OnComponentAdded(component);
}

void SceneObservers::TellActivated(SceneComponent& component) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    for (ISceneObserver* observer : engine->sceneObservers().mObservers) observer->OnComponentActivated(component);
}

} // namespace Host
