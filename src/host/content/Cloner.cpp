#include "host/content/Cloner.h"

#include "host/content/ClassTable.h"
#include "host/content/References.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Host {
namespace {

struct CopiedObject {
    const Object* original;
    Object* copy;
};

struct CopiedComponent {
    const SceneComponent* original;
    SceneComponent* copy;
    const ClassInfo* type;
};

// The originals of a copy mapped onto their copies, sorted by the original once the tree is built.
class CopyMap {
public:
    std::vector<CopiedObject> entries;

    void Sort() {
        std::sort(entries.begin(), entries.end(),
                  [](const CopiedObject& a, const CopiedObject& b) { return a.original < b.original; });
    }
    // The copy of the original, or the original itself when it lies outside the copied tree.
    Object* Map(const Object* original) const {
        const auto it =
            std::lower_bound(entries.begin(), entries.end(), original,
                             [](const CopiedObject& entry, const Object* key) { return entry.original < key; });
        return it != entries.end() && it->original == original ? it->copy : const_cast<Object*>(original);
    }
};

// Carries a reference through a field copied as JSON as an index into a table of the originals, so it can
// be mapped onto the copy without any path; a field copied directly maps it at once.
class CloneReferences final : public References {
public:
    CloneReferences(const CopyMap& copies, std::vector<const Object*>& targets)
        : mCopies(copies), mTargets(targets) {}

    nlohmann::json Write(const Object* target) override {
        if (!target) return nullptr;
        mTargets.push_back(target);
        return {{"clone", mTargets.size() - 1}};
    }
    Object* Read(const nlohmann::json& descriptor) override {
        if (descriptor.is_null()) return nullptr;
        return mCopies.Map(mTargets.at(descriptor.at("clone").get<std::size_t>()));
    }
    Object* Map(const Object* target) override { return target ? mCopies.Map(target) : nullptr; }

private:
    const CopyMap& mCopies;
    std::vector<const Object*>& mTargets;
};

} // namespace

// What one copy builds besides the copy. A copy keeps its lists for the next one, so copying a template
// again allocates only the copy itself; a copy made while another is being made (by a component's
// constructor or a field's setter) takes lists of its own.
struct Cloner::CopyState {
    const ClassTable* classes = nullptr;
    CopyMap copies;
    std::vector<CopiedComponent> components;
    std::vector<const Object*> targets;
};

class Cloner::StateLease {
public:
    StateLease(std::vector<std::unique_ptr<CopyState>>& states, std::size_t& depth)
        : mDepth(depth) {
        if (depth == states.size()) states.push_back(std::make_unique<CopyState>());
        mState = states[depth++].get();
    }
    StateLease(const StateLease&) = delete;
    StateLease& operator=(const StateLease&) = delete;
    ~StateLease() {
        mState->copies.entries.clear();
        mState->components.clear();
        mState->targets.clear();
        --mDepth;
    }

    CopyState& State() { return *mState; }

private:
    std::size_t& mDepth;
    CopyState* mState;
};

std::unique_ptr<SceneObject> Cloner::CopyTree(const SceneObject& original, std::string name, CopyState& state) {
    auto copy = std::make_unique<SceneObject>(std::move(name));
    copy->SetActive(original.activeSelf());
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    state.copies.entries.push_back({&original, copy.get()});
    copy->mComponents.reserve(original.componentCount());
    for (std::size_t i = 0; i < original.componentCount(); ++i) {
        const SceneComponent* c = original.componentAt(i);
        const ClassInfo* type = state.classes->TypeOf(*c);
        if (!type || !type->canCreate())
            throw std::logic_error(std::string("The component type ") + typeid(*c).name() +
                                   " cannot be copied: it is not registered with a factory.");
        std::unique_ptr<Object> made = type->Create();
        std::unique_ptr<SceneComponent> component(static_cast<SceneComponent*>(made.release()));
        component->SetEnabled(c->enabled());
        SceneComponent* raw = copy->AddComponent(std::move(component));
        state.copies.entries.push_back({c, raw});
        state.components.push_back({c, raw, type});
    }
    to.mChildren.reserve(from.childCount());
    for (std::size_t i = 0; i < from.childCount(); ++i) {
        const SceneObject& child = from.GetChild(i)->sceneObject();
        to.AdoptChild(CopyTree(child, child.name(), state));
    }
    return copy;
}

std::unique_ptr<SceneObject> Cloner::Copy(const SceneObject& original, std::string name,
                                          const ClassTable& classes) {
    thread_local std::vector<std::unique_ptr<CopyState>> states;
    thread_local std::size_t depth = 0;
    StateLease lease(states, depth);
    CopyState& state = lease.State();
    state.classes = &classes;
    std::unique_ptr<SceneObject> copy = CopyTree(original, std::move(name), state);
    state.copies.Sort();
    CloneReferences references(state.copies, state.targets);
    for (const CopiedComponent& c : state.components)
        for (const FieldInfo* field : c.type->AllFields()) {
            if (field->copy)
                field->copy(*c.original, *c.copy, references);
            else
                field->set(*c.copy, field->get(*c.original, references), references);
        }
    return copy;
}

std::unique_ptr<SceneObject> Cloner::Clone(const SceneObject& original, const ClassTable& classes) {
    return Copy(original, original.name(), classes);
}

std::string Cloner::NameWithoutClones(std::string_view name) {
    std::string original;
    original.reserve(name.size());
    std::size_t from = 0;
    for (auto at = name.find(CloneSuffix); at != std::string_view::npos; at = name.find(CloneSuffix, from)) {
        original.append(name, from, at - from);
        from = at + CloneSuffix.size();
    }
    original.append(name, from);
    return original;
}

SceneObject& Cloner::Instantiate(const SceneObject& original, Transform* parent, const Vector3* position,
                                 const Quaternion* rotation, bool worldPlacement) {
    Engine& engine = Engine::Current();
    std::string name;
    name.reserve(original.name().size() + CloneSuffix.size());
    name.append(original.name()).append(CloneSuffix);
    std::unique_ptr<SceneObject> copy = Copy(original, std::move(name), engine.classes());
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
