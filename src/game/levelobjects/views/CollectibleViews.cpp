/*
 * Gives collectibles lying in a level their look, in two ways. The story chip, code chip and quest
 * item views look up their model's id in a catalogue when enabled, choose a template and hand it
 * to the shared MakeLook, which instantiates it once under ModelRoot. The loot view makes nothing:
 * its Rebuild reads the model beside it and swaps mesh and material on parts that already exist.
 * Missing data leads to a fallback, a warning given once, or no change.
 */
#include "game/levelobjects/views/CollectibleViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"

#include <cstddef>
#include <string>

namespace Assets::Scripts::LevelObjects::Views {

namespace {

// The fallback serves only when the model, the catalogue or the item is missing. An item that is
// found but whose type has no definition or no template gives null, and MakeLook then warns
// instead of showing the default.
Host::SceneObject* StoryLook(const Models::Collected::StoryChipModel* model, Host::SceneObject* fallback) {
    const Core::StoriesItemsDefines* stories = model != nullptr ? model->Game().Stories() : nullptr;
    const auto* item = stories != nullptr ? stories->TryGet(model->mId) : nullptr;
    if (item == nullptr) return fallback;
    const auto* kind = stories->GetTypeDefine(item->StoryType);
    return kind != nullptr ? kind->MapViewTemplate : nullptr;
}

// Unlike StoryLook, an item that is found but has no template of its own also takes the fallback.
Host::SceneObject* QuestItemLook(const Models::Collected::QuestItemMapItemModel* model,
                                 Host::SceneObject* fallback) {
    const Core::QuestItemsDefines* items = model != nullptr ? model->Game().QuestItems() : nullptr;
    const auto* item = items != nullptr ? items->TryGet(model->mId) : nullptr;
    return item != nullptr && item->MapViewTemplate != nullptr ? item->MapViewTemplate : fallback;
}

} // namespace

bool ItemLookView::LookShown() const {
    return mViewInstance != nullptr && mViewInstance->activeSelf();
}

// Makes at most one look per view: a later enable keeps the first, even if the catalogue would now
// choose another template.
void ItemLookView::MakeLook(Host::SceneObject* chosen, Host::Transform* modelRoot) {
    if (mViewInstance != nullptr) return;
    if (chosen == nullptr) {
        if (!mToldNone)
            Host::LogWarning("Item view of object named " + sceneObject().name() + " has no look to show.");
        // Never cleared, so repeated enables stay quiet. mViewInstance is still null, so a later
        // call with a template can make the look.
        mToldNone = true;
        return;
    }
    mLookTemplate = chosen;
    mViewInstance = Host::Instantiate(*chosen, modelRoot);
    // Position and rotation are set relative to modelRoot, so an offset stored in the template
    // does not shift the item. Scale is left as it was made.
    mViewInstance->transform().SetLocalPosition(Host::Vector3::zero());
    mViewInstance->transform().SetLocalRotation(Host::Quaternion::identity());
}

void StoryChipView::OnManagedEnable() {
    // Ends the earlier subscription even when Model is now null, which the assignment below would
    // not do.
    OnManagedDisable();
    MakeLook(StoryLook(Model, DefaultTemplate), ModelRoot);
    if (Model != nullptr)
        mVisibilityChanged = Model->OnVisibilityChanged.Subscribe([this] { Model_OnVisibilityChanged(); });
}

// Ends only the listening; the look stays in place for the next enable.
void StoryChipView::OnManagedDisable() {
    mVisibilityChanged.Reset();
}

void StoryChipView::Model_OnVisibilityChanged() {
    if (mViewInstance != nullptr && Model != nullptr) mViewInstance->SetActive(Model->Visibility());
}

// Makes the same choice as OnManagedEnable, so what is gathered is what gets instantiated. The
// list has one entry, which may be null.
std::vector<Host::SceneObject*> StoryChipView::Templates() const {
    return {StoryLook(Model, DefaultTemplate)};
}

void StoryChipView::Declare(ClassTable& table) {
    table.Class<StoryChipView>("StoryChipView")
        .Field("Model", &StoryChipView::Model)
        .Field("DefaultTemplate", &StoryChipView::DefaultTemplate)
        .Field("ModelRoot", &StoryChipView::ModelRoot);
}

void CodeChipView::OnManagedEnable() {
    const Core::DefaultTemplatesLinker* definitions = Model != nullptr ? Model->Game().Definitions() : nullptr;
    const Core::CodeChipsItemsDefines* codes = definitions != nullptr ? definitions->CodeChipsItemsDefines : nullptr;
    // A non-null codes implies a non-null Model, so Model->mId needs no check of its own.
    const auto* item = codes != nullptr ? codes->TryGet(Model->mId) : nullptr;
    Host::SceneObject* chosen = DefaultTemplate;
    if (item != nullptr) {
        const auto* kind = codes->GetTypeDefine(item->CodeType);
        // As in StoryLook, a known item of an unknown type gives null, not DefaultTemplate.
        chosen = kind != nullptr ? kind->MapViewTemplate : nullptr;
    }
    MakeLook(chosen, ModelRoot);
}

void CodeChipView::Declare(ClassTable& table) {
    table.Class<CodeChipView>("CodeChipView")
        .Field("DefaultTemplate", &CodeChipView::DefaultTemplate)
        .Field("ModelRoot", &CodeChipView::ModelRoot)
        .Field("Model", &CodeChipView::Model);
}

void QuestItemMapItemView::OnManagedEnable() {
    MakeLook(QuestItemLook(Model, DefaultTemplate), ModelRoot);
}

std::vector<Host::SceneObject*> QuestItemMapItemView::Templates() const {
    return {QuestItemLook(Model, DefaultTemplate)};
}

void QuestItemMapItemView::Declare(ClassTable& table) {
    table.Class<QuestItemMapItemView>("QuestItemMapItemView")
        .Field("Model", &QuestItemMapItemView::Model)
        .Field("ModelRoot", &QuestItemMapItemView::ModelRoot)
        .Field("DefaultTemplate", &QuestItemMapItemView::DefaultTemplate);
}

void EquipmentView::Rebuild() {
    const auto* model = sceneObject().GetComponent<Models::Collected::EquipmentModel>();
    if (model == nullptr) return;
    // A negative kind turns into a huge index here and ends in the warning branch below, where the
    // old meshes stay.
    const auto kind = static_cast<std::size_t>(model->mEquipmentType);
    if (kind < Meshes.size()) {
        if (BodyMeshFilter != nullptr) BodyMeshFilter->sharedMesh = Meshes[kind];
        if (StrokeMeshFilter != nullptr) StrokeMeshFilter->sharedMesh = Meshes[kind];
    } else {
        if (!mToldNoMesh)
            Host::LogWarning("Loot view of object named " + sceneObject().name() + " has no mesh for kind " +
                             std::to_string(kind) + ".");
        mToldNoMesh = true;
    }
    // Index 2 stands for every cost other than Iron and Brass. With two Materials, Brass gives 1
    // and is found, while a dearer piece gives 2, keeps its old material and warns once.
    std::size_t worth = 2;
    if (model->mCost == Models::Collected::EquipmentCost::Iron) worth = 0;
    if (model->mCost == Models::Collected::EquipmentCost::Brass) worth = 1;
    if (worth < Materials.size()) {
        if (BodyRenderer != nullptr) {
            // Only the first slot is replaced and further materials stay. An empty list has no
            // front to write to, so the slot is added first.
            if (BodyRenderer->sharedMaterials.empty())
                BodyRenderer->sharedMaterials.push_back(Materials[worth]);
            else
                BodyRenderer->sharedMaterials.front() = Materials[worth];
        }
    } else {
        if (!mToldNoMaterial)
            Host::LogWarning("Loot view of object named " + sceneObject().name() + " has no material for worth " +
                             std::to_string(worth) + ".");
        mToldNoMaterial = true;
    }
    // Runs even when the mesh or material was missing, so the piece still appears and vanishes
    // with its model.
    if (ModelRoot != nullptr) ModelRoot->SetActive(model->mActive);
}

void EquipmentView::Declare(ClassTable& table) {
    table.Class<EquipmentView>("EquipmentView")
        .Field("BodyMeshFilter", &EquipmentView::BodyMeshFilter)
        .Field("StrokeMeshFilter", &EquipmentView::StrokeMeshFilter)
        .Field("BodyRenderer", &EquipmentView::BodyRenderer)
        .Field("Meshes", &EquipmentView::Meshes)
        .Field("Materials", &EquipmentView::Materials)
        .Field("ModelRoot", &EquipmentView::ModelRoot);
}

void PhysicalShieldMapItemView::Declare(ClassTable& table) {
    table.Class<PhysicalShieldMapItemView>("PhysicalShieldMapItemView");
}

} // namespace Assets::Scripts::LevelObjects::Views
