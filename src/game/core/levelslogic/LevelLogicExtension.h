#pragma once

#include "game/core/gameplay/Level.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::LevelsLogic {

// Base of every level script: it keeps its level and queues the destruction of the objects it refers to.
class LevelLogicExtension : public Host::SceneComponent {
public:
    Gameplay::Level* Level() const { return mLevel; }
    void SetLevel(Gameplay::Level* level) { mLevel = level; }

protected:
    // Queues the referenced object with the level and clears the reference.
    template <class T> void DestroyObject(Host::Ref<T>& object) {
        mLevel->DestroyObject(object.get());
        object.reset();
    }

private:
    Gameplay::Level* mLevel = nullptr;
};

} // namespace Assets::Scripts::Core::LevelsLogic
