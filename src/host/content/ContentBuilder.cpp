#include "host/content/ContentBuilder.h"

#include "host/content/ClassTable.h"
#include "host/content/Cloner.h"
#include "host/content/FieldTraits.h"
#include "host/content/PathReferences.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"

#include <fmt/core.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Host {
namespace {

void CheckKeys(const nlohmann::json& node, std::initializer_list<std::string_view> allowed,
               const char* what) {
    if (!node.is_object()) throw std::invalid_argument(std::string(what) + " must be a JSON object");
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || key == a;
        if (!known) throw std::invalid_argument(fmt::format("unknown key \"{}\" in {}", key, what));
    }
}

// The plain values of an object description hold no references.
class NoReferences final : public References {
public:
    nlohmann::json Write(const Object*) override { throw std::logic_error("no references here"); }
    Object* Read(const nlohmann::json&) override {
        throw std::invalid_argument("no reference is allowed here");
    }
};

template <class V> V Value(const nlohmann::json& node, const char* key, V fallback) {
    if (!node.contains(key)) return fallback;
    NoReferences none;
    try {
        return FieldTraits<V>::FromJson(node[key], none);
    } catch (const std::exception& e) {
        throw std::invalid_argument(fmt::format("\"{}\": {}", key, e.what()));
    }
}

} // namespace

ContentBuilder::ContentBuilder(Engine& engine, std::string source, nlohmann::json nodes)
    : mEngine(engine), mSource(std::move(source)), mNodes(std::move(nodes)) {
    if (!mNodes.is_array()) throw std::runtime_error(mSource + ": the objects must be a JSON array");
    for (const auto& node : mNodes) Flatten(node, -1);
}

ContentBuilder::~ContentBuilder() = default;

nlohmann::json ContentBuilder::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

void ContentBuilder::Flatten(const nlohmann::json& node, std::ptrdiff_t parent) {
    const auto index = static_cast<std::ptrdiff_t>(mPending.size());
    mPending.push_back({&node, parent, nullptr, {}});
    if (node.is_object() && node.contains("children")) {
        const nlohmann::json& children = node["children"];
        if (!children.is_array()) throw std::runtime_error(mSource + ": \"children\" must be a JSON array");
        for (const auto& child : children) Flatten(child, index);
    }
}

bool ContentBuilder::BuildSome(std::size_t maxObjects) {
    for (std::size_t n = 0; n < maxObjects && mBuilt < mPending.size(); ++n) Build(mPending[mBuilt++]);
    return allBuilt();
}

void ContentBuilder::Build(Pending& pending) {
    const nlohmann::json& node = *pending.node;
    std::unique_ptr<SceneObject> object;
    try {
        if (node.is_object() && node.contains("template")) {
            CheckKeys(node,
                      {"template", "name", "active", "tag", "layer", "position", "rotation", "scale",
                       "overrides", "children"},
                      "a template instance");
            const std::string name = Value<std::string>(node, "template", {});
            SceneObject* original = mEngine.resources().LoadTemplate(name);
            if (!original) throw std::invalid_argument("no template '" + name + "'");
            object = Cloner::Clone(*original, mEngine.classes());
        } else {
            CheckKeys(
                node,
                {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"},
                "an object");
            object = std::make_unique<SceneObject>(Value<std::string>(node, "name", "Object"));
            if (node.contains("components")) {
                const nlohmann::json& components = node["components"];
                if (!components.is_array())
                    throw std::invalid_argument("\"components\" must be a JSON array");
                for (const auto& entry : components) {
                    CheckKeys(entry, {"type", "enabled", "fields"}, "a component");
                    const std::string typeName = Value<std::string>(entry, "type", {});
                    const ClassInfo* type = mEngine.classes().Find(typeName);
                    if (!type || type->kind() != ClassKind::Component)
                        throw std::invalid_argument("unknown component type '" + typeName + "'");
                    std::unique_ptr<Object> made = type->Create();
                    std::unique_ptr<SceneComponent> component(static_cast<SceneComponent*>(made.release()));
                    component->SetEnabled(Value<bool>(entry, "enabled", true));
                    SceneComponent* raw = object->AddComponent(std::move(component));
                    if (entry.contains("fields")) pending.components.emplace_back(raw, &entry["fields"]);
                }
            }
        }
        object->SetName(Value<std::string>(node, "name", object->name()));
        object->SetActive(Value<bool>(node, "active", object->activeSelf()));
        object->SetTag(Value<std::string>(node, "tag", object->tag()));
        object->SetLayer(Value<int>(node, "layer", object->layer()));
        Transform& t = object->transform();
        t.SetLocalPosition(Value<Vector3>(node, "position", t.localPosition()));
        if (node.contains("rotation")) t.SetLocalEulerAngles(Value<Vector3>(node, "rotation", {}));
        t.SetLocalScale(Value<Vector3>(node, "scale", t.localScale()));
    } catch (const std::exception& e) {
        Fail(object.get(), &node, e.what());
    }
    pending.object = object.get();
    if (pending.parent >= 0) {
        mPending[static_cast<std::size_t>(pending.parent)].object->transform().AdoptChild(std::move(object));
    } else {
        mRootObjects.push_back(object.get());
        mRoots.push_back(std::move(object));
    }
}

void ContentBuilder::Finish() {
    if (!allBuilt()) throw std::logic_error("Fields are set after every object is built.");
    PathReferences references(mEngine, mRootObjects);
    for (const Pending& pending : mPending) {
        for (const auto& [component, fields] : pending.components)
            ApplyFields(*component, *fields, references, *pending.object);
        const nlohmann::json& node = *pending.node;
        if (!node.contains("template") || !node.contains("overrides")) continue;
        const nlohmann::json& overrides = node["overrides"];
        if (!overrides.is_array()) Fail(pending.object, &node, "\"overrides\" must be a JSON array");
        for (const auto& entry : overrides) {
            try {
                CheckKeys(entry, {"object", "component", "index", "fields"}, "an override");
            } catch (const std::invalid_argument& e) {
                Fail(pending.object, &node, e.what());
            }
            SceneObject* target = pending.object;
            const std::string path = Value<std::string>(entry, "object", {});
            if (!path.empty()) {
                Transform* found = pending.object->transform().Find(path);
                if (!found) Fail(pending.object, &node, "no object '" + path + "' in the instance");
                target = &found->sceneObject();
            }
            const std::string typeName = Value<std::string>(entry, "component", {});
            const ClassInfo* type = mEngine.classes().Find(typeName);
            if (!type) Fail(target, &node, "unknown component type '" + typeName + "'");
            int index = Value<int>(entry, "index", 0);
            SceneComponent* component = nullptr;
            for (std::size_t i = 0; i < target->componentCount() && !component; ++i)
                if (type->IsInstance(*target->componentAt(i)) && index-- == 0)
                    component = target->componentAt(i);
            if (!component) Fail(target, &node, "no component '" + typeName + "' to override");
            if (entry.contains("fields")) ApplyFields(*component, entry["fields"], references, *target);
        }
    }
}

void ContentBuilder::ApplyFields(SceneComponent& component, const nlohmann::json& fields,
                                 References& references, const SceneObject& object) {
    const ClassInfo* type = mEngine.classes().TypeOf(component);
    if (!fields.is_object()) Fail(&object, nullptr, "\"fields\" must be a JSON object");
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* field = type ? type->FindField(name) : nullptr;
        if (!field)
            Fail(&object, nullptr,
                 fmt::format("the type '{}' has no field '{}'", type ? type->name() : "?", name));
        try {
            field->set(component, value, references);
        } catch (const std::exception& e) {
            Fail(&object, nullptr, fmt::format("{} field '{}': {}", type->name(), name, e.what()));
        }
    }
}

void ContentBuilder::Fail(const SceneObject* object, const nlohmann::json* node,
                          const std::string& message) const {
    std::string where;
    if (object)
        where = PathReferences::PathOf(*object);
    else if (node && node->is_object() && node->contains("name") && (*node)["name"].is_string())
        where = (*node)["name"].get<std::string>();
    throw std::runtime_error(where.empty() ? fmt::format("{}: {}", mSource, message)
                                           : fmt::format("{}: object '{}': {}", mSource, where, message));
}

std::vector<std::unique_ptr<SceneObject>> ContentBuilder::TakeRoots() {
    return std::move(mRoots);
}

} // namespace Host
