/*
 * Puts samples of what a level can render in front of a temporary camera for a few frames, then
 * removes them. Execute builds a root holding the camera and an objects root, and
 * ForceLoadAllResources fills the latter in two stages: the collectors gather distinct assets from
 * the level and its creators' templates into a Pass, then a holder is made for each asset the run
 * has not warmed yet. The record of warmed assets lives in the current GameContext and is shared
 * by all its levels, so a later level adds only what is new. Everything temporary hangs under the
 * one root, so destroying that root ends the pass.
 */
#include "game/core/gameplay/NoFreezeSystem.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/IgnoreByNoFreezeSystem.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/levelselect/LevelPreviewGenerator.h"
#include "game/levelobjects/models/common/ICreator.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/platform/Logger.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/QualitySettings.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TrailRenderer.h"
#include "nodus/base/Exceptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {

namespace {

using LevelObjects::Models::Common::ICreator;

// Assets of the run are told apart by their instance ids, which are never reused.
using AssetId = std::uint64_t;
using AssetPair = std::pair<AssetId, AssetId>;

// A missing asset gets id 0, so a mesh without a material still has a key of its own, such as (57,
// 0), and is warmed once like any other pair.
AssetId IdOf(const Host::Object* asset) {
    return asset != nullptr ? asset->instanceId() : 0;
}

// What the run has warmed; it only grows.
struct Warmed {
    std::vector<AssetPair> Meshes;
    std::vector<AssetPair> SkinnedMeshes;
    std::vector<AssetPair> Sprites;
    std::vector<AssetId> Trails;
    // Holds material ids, not ids of the systems themselves: one system stands for every system of
    // its material.
    std::vector<AssetId> ParticleSystems;
};

// Reused by every query of every level, so the queries make no new lists.
struct Scratch {
    // Receives only the creators found directly in the level. The recursive search through
    // templates uses local lists instead.
    std::vector<ICreator*> Creators;
    std::vector<Host::MeshRenderer*> MeshRenderers;
    std::vector<Host::SpriteRenderer*> SpriteRenderers;
    std::vector<Host::TrailRenderer*> TrailRenderers;
    std::vector<Host::SkinnedMeshRenderer*> SkinnedMeshRenderers;
    std::vector<Host::ParticleSystem*> ParticleSystems;
};

struct State {
    Warmed Run;
    Scratch Lists;
};

// The state belongs to the current game context, so a new context starts with nothing warmed.
State& Static() {
    return GameContext::Current().Part<State>();
}

// One level's collection, in the order found.
struct Pass {
    // A skinned mesh needs its bones to be drawn, so the object to copy is kept along with the
    // pair that identifies the entry. Owner is not part of the identity.
    struct Skinned {
        Host::Mesh* Mesh;
        Host::Material* Material;
        const Host::SceneObject* Owner;
    };

    // Plain pointers are enough here, because a Pass lives only within one ForceLoadAllResources
    // call, which never waits for a frame.
    std::vector<std::pair<Host::Mesh*, Host::Material*>> Meshes;
    std::vector<Skinned> SkinnedMeshes;
    std::vector<std::pair<Host::Sprite*, Host::Material*>> Sprites;
    std::vector<Host::Material*> Trails;
    std::vector<std::pair<const Host::ParticleSystem*, Host::Material*>> ParticleSystems;
};

template <class List, class Pred> bool ContainsIf(const List& list, Pred&& pred) {
    return std::find_if(list.begin(), list.end(), std::forward<Pred>(pred)) != list.end();
}

// A linear search, which lets the lists keep the order in which things were found.
template <class List, class Value> bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Lets a holder be named even when the material is missing; the name then simply ends in an
// underscore, as in 0_Mesh_Cube_.
std::string NameOf(const Host::Asset* asset) {
    return asset != nullptr ? asset->name() : std::string();
}

void CollectAllMeshRenderers(const Host::SceneObject& root, Pass& pass) {
    std::vector<Host::MeshRenderer*>& renderers = Static().Lists.MeshRenderers;
    root.GetComponentsInChildren(renderers, true);
    for (const Host::MeshRenderer* renderer : renderers) {
        const Host::SceneObject& object = renderer->sceneObject();
        // The mark counts only on the renderer's own object, not on a parent, and only this
        // collector looks for it: sprites, trails, skinned meshes and particles are taken
        // regardless.
        if (object.GetComponent<IgnoreByNoFreezeSystem>() != nullptr) continue;
        const Host::MeshFilter* filter = object.GetComponent<Host::MeshFilter>();
        if (filter == nullptr || filter->sharedMesh == nullptr) continue;
        // A null material is kept as part of the key. The mesh is never null past this point,
        // which the naming of the holders relies on.
        const std::pair<Host::Mesh*, Host::Material*> key(filter->sharedMesh, renderer->sharedMaterial());
        if (!Contains(pass.Meshes, key)) pass.Meshes.push_back(key);
    }
    // The list is shared, so it is emptied to leave no pointers to this root's renderers behind;
    // its capacity stays for the next query.
    renderers.clear();
}

void CollectAllSpriteRenderers(const Host::SceneObject& root, Pass& pass) {
    std::vector<Host::SpriteRenderer*>& renderers = Static().Lists.SpriteRenderers;
    root.GetComponentsInChildren(renderers, true);
    for (const Host::SpriteRenderer* renderer : renderers) {
        // A renderer with no sprite has nothing to show. One with a sprite but no material is
        // still collected.
        if (renderer->sprite == nullptr) continue;
        const std::pair<Host::Sprite*, Host::Material*> key(renderer->sprite, renderer->sharedMaterial());
        if (!Contains(pass.Sprites, key)) pass.Sprites.push_back(key);
    }
    renderers.clear();
}

void CollectAllTrails(const Host::SceneObject& root, Pass& pass) {
    std::vector<Host::TrailRenderer*>& renderers = Static().Lists.TrailRenderers;
    root.GetComponentsInChildren(renderers, true);
    for (const Host::TrailRenderer* renderer : renderers) {
        Host::Material* material = renderer->sharedMaterial();
        // The material is the whole key of a trail, so a trail without one is skipped, unlike the
        // mesh and sprite cases.
        if (material != nullptr && !Contains(pass.Trails, material)) pass.Trails.push_back(material);
    }
    renderers.clear();
}

void CollectAllSkinMeshRenderers(const Host::SceneObject& root, Pass& pass) {
    std::vector<Host::SkinnedMeshRenderer*>& renderers = Static().Lists.SkinnedMeshRenderers;
    root.GetComponentsInChildren(renderers, true);
    for (const Host::SkinnedMeshRenderer* renderer : renderers) {
        if (renderer->sharedMesh == nullptr) continue;
        Host::Material* material = renderer->sharedMaterial();
        // The first renderer of a mesh and material pair decides which owner is copied. Two
        // skinned meshes under one parent make two entries with the same owner, so that parent is
        // copied once for each.
        if (ContainsIf(pass.SkinnedMeshes, [&](const Pass::Skinned& entry) {
                return entry.Mesh == renderer->sharedMesh && entry.Material == material;
            }))
            continue;
        // The model that carries the bones: the renderer's parent, or its own object at the top.
        const Host::Transform* parent = renderer->transform().parent();
        const Host::SceneObject& owner = parent != nullptr ? parent->sceneObject() : renderer->sceneObject();
        pass.SkinnedMeshes.push_back({renderer->sharedMesh, material, &owner});
    }
    renderers.clear();
}

void CollectAllParticleSystems(const Host::SceneObject& root, Pass& pass) {
    std::vector<Host::ParticleSystem*>& systems = Static().Lists.ParticleSystems;
    root.GetComponentsInChildren(systems, true);
    for (const Host::ParticleSystem* system : systems) {
        const auto* renderer = system->sceneObject().GetComponent<Host::ParticleSystemRenderer>();
        if (renderer == nullptr) continue;
        // May be null: systems without a material then count as one group, and the first of them
        // stands for the rest.
        Host::Material* material = renderer->sharedMaterial();
        // Systems of one material differ only in their settings: the first one found is enough.
        if (ContainsIf(pass.ParticleSystems, [&](const auto& entry) { return entry.second == material; }))
            continue;
        pass.ParticleSystems.emplace_back(system, material);
    }
    systems.clear();
}

// Called for the level and again for each creator template with the same Pass, so an asset used in
// several places is still entered once.
void CollectAllRenderers(const Host::SceneObject& root, Pass& pass) {
    CollectAllMeshRenderers(root, pass);
    CollectAllSpriteRenderers(root, pass);
    CollectAllTrails(root, pass);
    CollectAllSkinMeshRenderers(root, pass);
    CollectAllParticleSystems(root, pass);
}

// Each creator once, in the order found: a creator's templates are searched for further creators, which may
// name each other's templates.
void RecCollectAllCreators(ICreator& creator, std::vector<ICreator*>& set) {
    // This check ends cycles. If A has a template containing B, and B has one containing A, the
    // set becomes A, B, and the second visit to A returns here.
    if (Contains(set, &creator)) return;
    // Must come before the templates are searched, or creators that name each other would recurse
    // without end.
    set.push_back(&creator);
    const std::vector<Host::SceneObject*>* templates = creator.Templates();
    if (templates == nullptr) return;
    for (const Host::SceneObject* objectTemplate : *templates) {
        if (objectTemplate == nullptr) continue;
        // Local on purpose: the loop below recurses while it walks this list, and a shared list
        // would be refilled under it.
        std::vector<ICreator*> found;
        objectTemplate->GetComponentsInChildren(found, true);
        for (ICreator* inner : found) RecCollectAllCreators(*inner, set);
    }
}

// Sets the layer on the object and its whole subtree, since copied models and particle systems
// bring children of their own.
void RecSetLayer(Host::SceneObject& object, int layer) {
    object.SetLayer(layer);
    Host::Transform& t = object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) RecSetLayer(t.GetChild(i)->sceneObject(), layer);
}

// Makes an empty object sitting exactly at its parent's position, so whatever is attached to it
// appears where the parent was placed.
Host::SceneObject& MakeHolder(std::string name, Host::Transform& holder) {
    Host::SceneObject* object = Host::SceneObject::Create(std::move(name), &holder);
    object->transform().SetLocalPosition(Host::Vector3::zero());
    return *object;
}

// A missing material becomes an empty list, not a list with a null in it.
std::vector<Host::Material*> MaterialList(Host::Material* material) {
    return material != nullptr ? std::vector<Host::Material*>{material} : std::vector<Host::Material*>{};
}

// The camera under the root where its template put it, checked against the main camera.
Host::SceneObject& CreateCamera(const Host::SceneObject* cameraTemplate, const Level& level,
                                Host::SceneObject& root) {
    if (cameraTemplate == nullptr) throw Nodus::ArgumentNullException("CameraTemplate");
    Host::SceneObject* camera = Host::Instantiate(*cameraTemplate);
    // Parented before the checks below, so that when one of them throws, destroying the root takes
    // the camera along.
    camera->transform().SetParent(&root.transform(), true);
    const Host::Camera* warmUp = camera->GetComponentInChildren<Host::Camera>(true);
    const CameraLevelPart* part = level.CameraPart();
    const CameraController* controller = part != nullptr ? part->Controller : nullptr;
    const Host::Camera* main = controller != nullptr ? controller->Camera : nullptr;
    // A level without a camera part, a controller or a main camera fails here, as does a template
    // with no camera in it.
    if (warmUp == nullptr || main == nullptr) throw Nodus::NullReferenceException();
    // The depth must be strictly lower: -1 against 0 passes, 0 against 0 throws. Written as a
    // negation so that a NaN depth is refused too.
    if (!(warmUp->depth < main->depth))
        throw Nodus::InvalidOperationException(
            fmt::format("NoFreezeCamera priority '{}' must be less then main camera priority '{}'.",
                        warmUp->depth, main->depth));
    return *camera;
}

// The camera looks along +Z at the level's catalogue bounds less the preview border.
void SetCameraToPositionSoThatViewAllLevel(const Level& level, Host::SceneObject& camera) {
    const LevelsDefines* catalogue = DefaultTemplatesLinker::Instance().LevelsDefines;
    const LevelDefineDesc* entry = catalogue != nullptr ? catalogue->TryGet(level.Id()) : nullptr;
    // A level that is not in the catalogue leaves the camera where its template put it.
    if (entry == nullptr) return;
    const std::int32_t border = UI::LevelPreviewGenerator::Instance().PrimingBorderSize;
    const Host::RectInt& bounds = entry->Bounds;
    const float width = static_cast<float>(bounds.width) - 2.0f * static_cast<float>(border);
    const float height = static_cast<float>(bounds.height) - 2.0f * static_cast<float>(border);
    const Host::Camera* view = camera.GetComponentInChildren<Host::Camera>(true);
    const float fieldOfView = view != nullptr ? view->fieldOfView : 60.0f;
    // Distance at which the larger side fills the field of view, with the angle turned from
    // degrees to radians. For bounds of 40 by 20 at the origin and a border of 5, the area is 30
    // by 10; at 60 degrees z is -15 / tan(30°), about -26, and the camera stands at x 20, y 10.
    const float z = -(std::max(width, height) / 2.0f) / std::tan(fieldOfView * 0.017453292f / 2.0f);
    Host::Transform& t = camera.transform();
    t.SetPosition({static_cast<float>(bounds.x) + static_cast<float>(border) + width / 2.0f,
                   static_cast<float>(bounds.y) + static_cast<float>(border) + height / 2.0f, z});
    t.SetRotation(Host::Quaternion::identity());
}

void CreateLights(Host::SceneObject& root) {
    // Both kinds get the full pixel light count: a count of 4 makes four point lights and four
    // spot lights, and 0 makes none.
    const int count = Host::QualitySettings::pixelLightCount();
    const auto light = [](Host::SceneObject& object, Host::LightType type) {
        auto* made = object.AddComponent<Host::Light>();
        made->type = type;
        made->range = NoFreezeSystem::LightRange;
        made->intensity = 1.0f;
        made->shadows = Host::LightShadows::None;
        made->renderingLayerMask = NoFreezeSystem::LightRenderingLayerMask;
    };
    for (int i = 0; i < count; ++i) {
        Host::SceneObject& object = MakeHolder(fmt::format("light_{}", i), root.transform());
        light(object, Host::LightType::Point);
    }
    for (int i = 0; i < count; ++i) {
        Host::SceneObject* object = Host::SceneObject::Create(fmt::format("light_spot_{}", i));
        // Placed before parenting and then parented with its world position kept, so the spot
        // lights stand at world z -1 while the point lights sit at the root given.
        object->transform().SetPosition({0.0f, 0.0f, -1.0f});
        object->transform().SetParent(&root.transform(), true);
        light(*object, Host::LightType::Spot);
    }
}

// Does nothing when the root is already gone, for instance when it was destroyed during one of the
// waits.
void DestroyRoot(const Host::Ref<Host::SceneObject>& root) {
    if (Host::SceneObject* object = root.get()) Host::Destroy(object);
}

} // namespace

// Returns the number of holders made under the given transform, which is 0 when everything the
// level uses was warmed before. Nothing is removed here; the caller owns the holder and everything
// below it.
std::int32_t NoFreezeSystem::ForceLoadAllResources(Level& level, Host::Transform& holder) {
    Pass pass;
    const Host::SceneObject& levelObject = level.sceneObject();
    CollectAllRenderers(levelObject, pass);

    std::vector<ICreator*>& found = Static().Lists.Creators;
    levelObject.GetComponentsInChildren(found, true);
    std::vector<ICreator*> creators;
    // The level's creators are only the starting points. If one has a template T containing
    // another creator with a template U, both creators end up in the list, and so both T and U are
    // searched below.
    for (ICreator* creator : found) RecCollectAllCreators(*creator, creators);
    found.clear();
    // Templates are not part of the level's tree, so without this loop assets seen only on objects
    // created during play would be missed.
    for (const ICreator* creator : creators)
        if (const std::vector<Host::SceneObject*>* templates = creator->Templates())
            for (const Host::SceneObject* objectTemplate : *templates)
                if (objectTemplate != nullptr) CollectAllRenderers(*objectTemplate, pass);

    // A second filter after the one in the Pass: the Pass removes repeats within this level, this
    // record removes those of earlier levels. If one level warmed ten pairs and the next uses the
    // same ten and three more, only three holders are made.
    Warmed& run = Static().Run;
    std::int32_t made = 0;
    std::vector<Host::SceneObject*> objects;
    // The counter runs on across all five loops, so each holder's name starts with a number unique
    // within the call, as in 0_Mesh_Cube_Red followed by 1_Sprite_Icon_Red.
    for (const auto& [mesh, material] : pass.Meshes) {
        const AssetPair key(IdOf(mesh), IdOf(material));
        if (Contains(run.Meshes, key)) continue;
        run.Meshes.push_back(key);
        Host::SceneObject& object =
            MakeHolder(fmt::format("{}_Mesh_{}_{}", made++, mesh->name(), NameOf(material)), holder);
        object.AddComponent<Host::MeshFilter>()->sharedMesh = mesh;
        object.AddComponent<Host::MeshRenderer>()->sharedMaterials = MaterialList(material);
        objects.push_back(&object);
    }
    for (const auto& [sprite, material] : pass.Sprites) {
        const AssetPair key(IdOf(sprite), IdOf(material));
        if (Contains(run.Sprites, key)) continue;
        run.Sprites.push_back(key);
        Host::SceneObject& object =
            MakeHolder(fmt::format("{}_Sprite_{}_{}", made++, sprite->name(), NameOf(material)), holder);
        auto* renderer = object.AddComponent<Host::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->sharedMaterials = MaterialList(material);
        objects.push_back(&object);
    }
    for (Host::Material* material : pass.Trails) {
        if (Contains(run.Trails, IdOf(material))) continue;
        run.Trails.push_back(IdOf(material));
        Host::SceneObject& object =
            MakeHolder(fmt::format("{}_Sprite_{}", made++, material->ToString()), holder);
        object.AddComponent<Host::TrailRenderer>()->sharedMaterials = MaterialList(material);
        objects.push_back(&object);
    }
    for (const Pass::Skinned& skinned : pass.SkinnedMeshes) {
        const AssetPair key(IdOf(skinned.Mesh), IdOf(skinned.Material));
        if (Contains(run.SkinnedMeshes, key)) continue;
        run.SkinnedMeshes.push_back(key);
        Host::SceneObject& object = MakeHolder(
            fmt::format("{}_SkinMesh_{}_{}", made++, skinned.Mesh->name(), NameOf(skinned.Material)), holder);
        // Copies the whole owner, not just the renderer, so that the bones come with it. The
        // holder stays the object that is recorded and layered.
        Host::SceneObject* copy = Host::Instantiate(*skinned.Owner, &object.transform());
        // The copy brings along the position its source had in the level or template; zeroing it
        // puts the model in front of the camera.
        copy->transform().SetLocalPosition(Host::Vector3::zero());
        objects.push_back(&object);
    }
    for (const auto& [system, material] : pass.ParticleSystems) {
        if (Contains(run.ParticleSystems, IdOf(material))) continue;
        run.ParticleSystems.push_back(IdOf(material));
        Host::SceneObject& object = MakeHolder(
            fmt::format("{}_ParticleSystem_{}_{}", made++, system->sceneObject().name(), NameOf(material)),
            holder);
        Host::ParticleSystem* copy = Host::Instantiate(*system, &object.transform());
        copy->Play();
        // Moves the system to the middle of its run, so a duration of 5 is advanced by 2.5,
        // instead of showing it at its very start.
        copy->Simulate(copy->duration / 2.0f, true, true);
        copy->transform().SetLocalPosition(Host::Vector3::zero());
        objects.push_back(&object);
    }
    // Done last, when the copies are in place, so that their children get the layer as well.
    for (Host::SceneObject* object : objects) RecSetLayer(*object, CMDefines::ScenesForNoFreeze);
    return made;
}

// Runs as a coroutine over several frames. The level and this object are read only before the
// first wait; after it the body works from its local Refs, which give null once their object is
// gone. Exceptions from the two guarded parts are logged and end the pass, but do not reach the
// caller.
Host::Routine NoFreezeSystem::Execute(Level& level) const {
    const Host::Ref<Host::SceneObject> cameraTemplate(CameraTemplate);
    const Host::Ref<Host::SceneObject> root(Host::SceneObject::Create(RootName));
    // A child of the root, so it goes away with it, yet separate so that it can be placed in front
    // of the camera without moving the camera.
    const Host::Ref<Host::SceneObject> objectsRoot(
        Host::SceneObject::Create(ObjectsRootName, &root->transform()));
    std::exception_ptr failure;
    try {
        Host::SceneObject& camera = CreateCamera(cameraTemplate.get(), level, *root);
        SetCameraToPositionSoThatViewAllLevel(level, camera);
        const Host::Transform& placed = camera.transform();
        // Needs the camera's final place, so it follows the positioning above. The holders sit at
        // local zero and follow this object.
        objectsRoot->transform().SetLocalPosition(placed.localPosition() +
                                                  placed.forward() * ObjectsDistance);
        ForceLoadAllResources(level, objectsRoot->transform());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The root goes first, taking any camera and holders made before the failure, and only
        // then is the error logged.
        DestroyRoot(root);
        Host::LogException(failure);
        co_return;
    }
    // Two frames pass before the lights are added, so the samples are first shown without them and
    // then, for one more frame, with them.
    co_await Host::NextFrame{};
    co_await Host::NextFrame{};
    try {
        // If the objects root vanished during the waits, no lights are made and the pass runs on
        // to its end.
        if (Host::SceneObject* lit = objectsRoot.get()) CreateLights(*lit);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        DestroyRoot(root);
        Host::LogException(failure);
        co_return;
    }
    co_await Host::NextFrame{};
    DestroyRoot(root);
}

// Counts recorded keys over all levels of the current game context, so it can exceed what the
// latest level added.
std::size_t NoFreezeSystem::WarmedCount() {
    const Warmed& run = Static().Run;
    return run.Meshes.size() + run.SkinnedMeshes.size() + run.Sprites.size() + run.Trails.size() +
           run.ParticleSystems.size();
}

void NoFreezeSystem::Declare(ClassTable& table) {
    table.Class<NoFreezeSystem>(std::string(ClassName))
        .Field("CameraTemplate", &NoFreezeSystem::CameraTemplate);
}

} // namespace Assets::Scripts::Core::Gameplay
