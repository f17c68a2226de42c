#include "host/content/PathReferences.h"

#include "host/content/Asset.h"
#include "host/content/ClassTable.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Host {
namespace {

const std::string& TextField(const nlohmann::json& descriptor, const char* key) {
    const nlohmann::json& value = descriptor.at(key);
    if (!value.is_string())
        throw std::invalid_argument(std::string("the reference's \"") + key + "\" is not a text");
    return value.get_ref<const std::string&>();
}

} // namespace

PathReferences::PathReferences(Engine& engine, std::vector<SceneObject*> localRoots)
    : mEngine(engine), mLocalRoots(std::move(localRoots)) {}

std::string PathReferences::PathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->sceneObject().name() + "/" + path;
    return path;
}

SceneObject* PathReferences::FindByPath(const std::vector<SceneObject*>& roots, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        Transform* found = root->transform().Find(path.substr(slash + 1));
        return found ? &found->sceneObject() : nullptr;
    }
    return nullptr;
}

nlohmann::json PathReferences::Write(const Object* target) {
    if (!target) return nullptr;
    if (const auto* asset = dynamic_cast<const Asset*>(target)) return {{"asset", asset->path()}};
    const SceneObject* object = dynamic_cast<const SceneObject*>(target);
    const auto* component = dynamic_cast<const SceneComponent*>(target);
    if (component) {
        if (!component->attached())
            throw std::invalid_argument("the referenced component belongs to no object");
        object = &component->sceneObject();
    }
    if (!object) throw std::invalid_argument("the reference is neither an object, a component nor an asset");

    nlohmann::json out = nlohmann::json::object();
    const SceneObject& root = object->transform().root().sceneObject();
    if (const std::string* name = mEngine.resources().TemplateName(&root)) {
        out["template"] = *name;
        if (&root != object) out["object"] = PathOf(*object);
    } else {
        if (object->scene()) out["scene"] = object->scene()->name();
        out["object"] = PathOf(*object);
    }
    if (component) {
        const ClassInfo* type = mEngine.classes().TypeOf(*component);
        if (!type) throw std::invalid_argument("the referenced component's type is not registered");
        out["component"] = type->name();
        int index = 0;
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            const SceneComponent* c = object->componentAt(i);
            if (c == component) break;
            if (type->IsInstance(*c)) ++index;
        }
        if (index > 0) out["index"] = index;
    }
    return out;
}

Object* PathReferences::Read(const nlohmann::json& descriptor) {
    if (descriptor.is_null()) return nullptr;
    if (!descriptor.is_object()) throw std::invalid_argument("a reference is null or an object");
    for (const auto& [key, value] : descriptor.items())
        if (key != "scene" && key != "template" && key != "object" && key != "component" && key != "index" &&
            key != "asset")
            throw std::invalid_argument("unknown key \"" + key + "\" in a reference");

    if (descriptor.contains("asset")) {
        const std::string& name = TextField(descriptor, "asset");
        Object* asset = mEngine.resources().LoadAsset(name);
        if (!asset) throw std::invalid_argument("no asset '" + name + "'");
        return asset;
    }

    SceneObject* object = nullptr;
    std::string where;
    if (descriptor.contains("template")) {
        const std::string& name = TextField(descriptor, "template");
        SceneObject* root = mEngine.resources().LoadTemplate(name);
        if (!root) throw std::invalid_argument("no template '" + name + "'");
        object = descriptor.contains("object") ? FindByPath({root}, TextField(descriptor, "object")) : root;
        where = "template '" + name + "'";
    } else {
        const std::string& path = TextField(descriptor, "object");
        if (descriptor.contains("scene")) {
            const std::string& name = TextField(descriptor, "scene");
            Scene* scene = mEngine.GetSceneByName(name);
            if (!scene) throw std::invalid_argument("no scene '" + name + "'");
            object = FindByPath(scene->GetRootObjects(), path);
        } else if (!mLocalRoots.empty()) {
            object = FindByPath(mLocalRoots, path);
        } else if (Scene* active = mEngine.activeScene()) {
            object = FindByPath(active->GetRootObjects(), path);
        }
        where = "'" + path + "'";
    }
    if (!object) throw std::invalid_argument("no object at " + where);
    if (!descriptor.contains("component")) return object;

    const std::string& typeName = TextField(descriptor, "component");
    const ClassInfo* type = mEngine.classes().Find(typeName);
    if (!type) throw std::invalid_argument("unknown component type '" + typeName + "'");
    int index = 0;
    if (descriptor.contains("index")) {
        if (!descriptor["index"].is_number_integer())
            throw std::invalid_argument("a component index is an integer");
        index = descriptor["index"].get<int>();
    }
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        SceneComponent* c = object->componentAt(i);
        if (type->IsInstance(*c) && index-- == 0) return c;
    }
    throw std::invalid_argument("the object '" + object->name() + "' has no component '" + typeName +
                                "' there");
}

} // namespace Host
