#pragma once

#include "host/content/References.h"
#include "host/core/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Host {

// References as path descriptors, the form content files use:
//   {"object": "Root/Child"}                       an object, by names from a root (first match at each step)
//   {"object": "Root/Child", "component": "Type"}  its first component of that registered type
//   ... "index": 1                                 the second one instead
//   {"scene": "Name", "object": ...}               in the loaded scene of that name
//   {"template": "Name"}                           a template's root (with "object" for one of its objects)
//   {"asset": "folder/name"}                       an asset of the content folder
// Object paths without "scene" or "template" are looked up among the given roots, or in the active scene.
class PathReferences final : public References {
public:
    explicit PathReferences(Engine& engine, std::vector<SceneObject*> localRoots = {});

    nlohmann::json Write(const Object* target) override;
    Object* Read(const nlohmann::json& descriptor) override;

    // The names from the object's root down to it, joined by '/'.
    static std::string PathOf(const SceneObject& object);
    static SceneObject* FindByPath(const std::vector<SceneObject*>& roots, std::string_view path);

private:
    Engine& mEngine;
    std::vector<SceneObject*> mLocalRoots;
};

} // namespace Host
