#include "host/content/Cloner.h"

#include "host/content/ClassTable.h"
#include "host/content/References.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Host {
namespace {

// Carries a reference through a copied field as an index into a table of the originals, so it can be
// mapped onto the copy without any path.
class CloneReferences final : public References {
public:
    explicit CloneReferences(const std::unordered_map<const Object*, Object*>& copies) : mCopies(copies) {}

    nlohmann::json Write(const Object* target) override {
        if (!target) return nullptr;
        mTargets.push_back(target);
        return {{"clone", mTargets.size() - 1}};
    }
    Object* Read(const nlohmann::json& descriptor) override {
        if (descriptor.is_null()) return nullptr;
        const Object* original = mTargets.at(descriptor.at("clone").get<std::size_t>());
        auto it = mCopies.find(original);
        return it != mCopies.end() ? it->second : const_cast<Object*>(original);
    }

private:
    const std::unordered_map<const Object*, Object*>& mCopies;
    std::vector<const Object*> mTargets;
};

struct CopiedComponent {
    const SceneComponent* original;
    SceneComponent* copy;
    const ClassInfo* type;
};

} // namespace

struct Cloner::CopyState {
    const ClassTable& classes;
    std::unordered_map<const Object*, Object*> copies;
    std::vector<CopiedComponent> components;
};

std::unique_ptr<SceneObject> Cloner::CopyTree(const SceneObject& original, CopyState& state) {
    auto copy = std::make_unique<SceneObject>(original.name());
    copy->SetActive(original.activeSelf());
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    state.copies.emplace(&original, copy.get());
    for (std::size_t i = 0; i < original.componentCount(); ++i) {
        const SceneComponent* c = original.componentAt(i);
        const ClassInfo* type = state.classes.TypeOf(*c);
        if (!type || !type->canCreate())
            throw std::logic_error(std::string("The component type ") + typeid(*c).name() +
                                   " cannot be copied: it is not registered with a factory.");
        std::unique_ptr<Object> made = type->Create();
        std::unique_ptr<SceneComponent> component(static_cast<SceneComponent*>(made.release()));
        component->SetEnabled(c->enabled());
        SceneComponent* raw = copy->AddComponent(std::move(component));
        state.copies.emplace(c, raw);
        state.components.push_back({c, raw, type});
    }
    for (std::size_t i = 0; i < from.childCount(); ++i)
        to.AdoptChild(CopyTree(from.GetChild(i)->sceneObject(), state));
    return copy;
}

std::unique_ptr<SceneObject> Cloner::Clone(const SceneObject& original, const ClassTable& classes) {
    CopyState state{classes, {}, {}};
    std::unique_ptr<SceneObject> copy = CopyTree(original, state);
    CloneReferences references(state.copies);
    for (const CopiedComponent& c : state.components)
        for (const FieldInfo* field : c.type->AllFields())
            field->set(*c.copy, field->get(*c.original, references), references);
    return copy;
}

SceneObject& Cloner::Instantiate(const SceneObject& original, Transform* parent, const Vector3* position,
                                 const Quaternion* rotation, bool worldPlacement) {
    Engine& engine = Engine::Current();
    std::unique_ptr<SceneObject> copy = Clone(original, engine.classes());
    copy->SetName(original.name() + "(Clone)");
    SceneObject& placed = *copy;
    if (parent) {
        parent->AdoptChild(std::move(copy));
    } else {
        Scene* scene = engine.activeScene();
        if (!scene) throw std::logic_error("There is no active scene to instance into.");
        scene->AdoptRoot(std::move(copy));
    }
    Transform& t = placed.transform();
    if (position || rotation) {
        if (position) t.SetPosition(*position);
        if (rotation) t.SetRotation(*rotation);
    } else if (worldPlacement) {
        t.SetPosition(original.transform().position());
        t.SetRotation(original.transform().rotation());
    }
    placed.RefreshActivation();
    return placed;
}

} // namespace Host
