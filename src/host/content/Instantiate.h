#pragma once

#include "host/content/Cloner.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Vector3.h"

#include <stdexcept>
#include <type_traits>

namespace Host {

// Instances of a template or copies of a scene object, named after the original with "(Clone)" appended
// (see Cloner::Instantiate). At the top of the active scene with the original's local placement as its world
// placement:
inline SceneObject* Instantiate(const SceneObject& original) {
    return &Cloner::Instantiate(original, nullptr, nullptr, nullptr, false);
}
// Under parent, with the original's local placement (worldPositionStays: its world placement).
inline SceneObject* Instantiate(const SceneObject& original, Transform* parent,
                                bool worldPositionStays = false) {
    return &Cloner::Instantiate(original, parent, nullptr, nullptr, worldPositionStays);
}
// At a world position and rotation, under parent when given.
inline SceneObject* Instantiate(const SceneObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent = nullptr) {
    return &Cloner::Instantiate(original, parent, &position, &rotation, false);
}

// Copies the component's object and returns the copy's counterpart of the component.
template <class T, class... Args>
requires std::is_base_of_v<SceneComponent, T> T* Instantiate(const T& component, Args&&... args) {
    const SceneObject& original = component.sceneObject();
    std::size_t index = 0;
    while (original.componentAt(index) != &component) ++index;
    SceneObject* copy = Instantiate(original, std::forward<Args>(args)...);
    return dynamic_cast<T*>(copy->componentAt(index));
}

} // namespace Host
