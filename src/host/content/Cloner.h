#pragma once

#include "host/core/Fwd.h"

#include <memory>
#include <string>
#include <string_view>

namespace Host {

// Copies object trees: templates when they are instanced, and scene objects.
class Cloner {
public:
    // What Instantiate appends to the name of a copy.
    static constexpr std::string_view CloneSuffix = "(Clone)";
    // The name less every CloneSuffix in it: the original's name for a copy (of a copy) made by Instantiate.
    static std::string NameWithoutClones(std::string_view name);

    // A copy of original's subtree outside any scene: names, flags, tags, layers and local placement; the
    // components made by their registered types with every registered field copied by name (unregistered
    // state is not copied). References into the subtree point at the copies, other references stay.
    // Throws logic_error for a component whose type is not registered or cannot be made by name.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original, const ClassTable& classes);

    // Clones original, names the copy after it with "(Clone)" appended and places it last under parent, or
    // at the top of the active scene. With a position and rotation those become its world placement; else
    // with worldPlacement the original's world placement is kept, or without it the original's local one.
    // Awake and OnEnable run when the copy is active in the hierarchy.
    static SceneObject& Instantiate(const SceneObject& original, Transform* parent, const Vector3* position,
                                    const Quaternion* rotation, bool worldPlacement);

private:
    struct CopyState;
    class StateLease;
    // The copy with its root named name.
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original, std::string name,
                                             const ClassTable& classes);
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, std::string name,
                                                 CopyState& state);
};

} // namespace Host
