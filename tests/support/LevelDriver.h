#pragma once

#include "game/core/gameplay/Level.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/SceneComponent.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <stdexcept>
#include <string>

namespace LevelTests {

// Drives a level the way the application drives its active one: its step on every fixed tick, its per-frame
// list on every frame.
class LevelDriver : public Host::SceneComponent {
public:
    Assets::Scripts::Core::Gameplay::Level* Target = nullptr;

    void FixedUpdate() override {
        if (Target != nullptr && Target->IsAwake()) Target->ManagedFixedUpdate();
    }
    void Update() override {
        if (Target != nullptr && Target->IsAwake()) Target->ManagedUpdate();
    }
};

// A copy of the content's template under the level's root, named and placed: its T.
template <class T>
T& PlaceTemplate(Host::Engine& engine, Assets::Scripts::Core::Gameplay::Level& level, const std::string& path,
                 const std::string& name, float x, float y) {
    Host::SceneObject* original = engine.resources().LoadTemplate(path);
    if (original == nullptr) throw std::runtime_error("no template " + path);
    Host::SceneObject* copy = Host::Instantiate(*original, &level.Root->transform());
    copy->SetName(name);
    copy->transform().SetPosition({x, y, 0.0f});
    T* placed = copy->GetComponent<T>();
    if (placed == nullptr) throw std::runtime_error(path + " holds no such model");
    return *placed;
}

} // namespace LevelTests
