/*
 * Keeps the glow, trail, lights and sounds of a held tool in step with its item. Awake subscribes
 * to the item's load changes and shots; the first switch the loaded effects, the second pick a
 * sound and add heat. Each frame the heat is cooled and turned into a colour between two template
 * colours. The handlers capture this view, so the subscriptions are dropped on destroy and before
 * a new awake subscribes again.
 */
#include "game/levelobjects/views/items/FermaGunViewItem.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BlockSetEffect.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/TrailRenderer.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Views {

using Models::HeroMisc::FermaGunInventoryItem;
using Models::HeroMisc::FermaGunShotActionType;

FermaGunInventoryItem* FermaGunViewItem::CastItem() const {
    // A dynamic_cast of null gives null, so a missing item and an item of another kind look the
    // same to callers, who need one test.
    return dynamic_cast<FermaGunInventoryItem*>(mItem);
}

void FermaGunViewItem::ManualAwake(Models::HeroMisc::InventoryItem* item) {
    // The base stores the item in mItem, which CastItem reads below, so it has to run first.
    ViewItem::ManualAwake(item);
    // Drops the handles of an earlier awake, so a view given another item stops reacting to the
    // previous one.
    Unsubscribe();
    if (item != nullptr) mUse = item->OnUse.Subscribe([](Models::HeroMisc::InventoryItem*) {});
    if (FermaGunInventoryItem* tool = CastItem()) {
        mLoad = tool->OnLoadStateChanged.Subscribe([this] { Item_OnLoadStateChanged(); });
        mShot =
            tool->OnShot.Subscribe([this](Models::Common::Model* blockModel, FermaGunShotActionType action) {
                CastItem_OnShot(blockModel, action);
            });
    }
    // Run once by hand, since a newly shown item may not change its load for a long time; without
    // a tool this switches the effects off.
    Item_OnLoadStateChanged();
}

void FermaGunViewItem::Unsubscribe() {
    mUse.Reset();
    mLoad.Reset();
    mShot.Reset();
}

void FermaGunViewItem::ManualDestroy() {
    Unsubscribe();
    ViewItem::ManualDestroy();
}

void FermaGunViewItem::StartDestruction(HeroView& owner, const Models::Common::DamageSourceInfo& damageSource) {
    ViewItem::StartDestruction(owner, damageSource);
    if (TrailLoadedEffect != nullptr) TrailLoadedEffect->emitting = false;
    if (LightsLoadedEffect != nullptr) LightsLoadedEffect->Stop();
}

void FermaGunViewItem::Item_OnLoadStateChanged() {
    const FermaGunInventoryItem* tool = CastItem();
    // One available charge is enough to count as loaded; no tool, no charges object or a count of
    // 0 all count as unloaded.
    const bool loaded = tool != nullptr && tool->UsingCharges() != nullptr && tool->UsingCharges()->AvailableCount() > 0;
    if (EmissionLoadedEffect != nullptr) EmissionLoadedEffect->SetActive(loaded);
    if (WorkEffect != nullptr) WorkEffect->SetActive(loaded);
    if (LightsLoadedEffect != nullptr) {
        if (loaded) LightsLoadedEffect->Play();
        else LightsLoadedEffect->Stop();
    }
    if (TrailLoadedEffect != nullptr) TrailLoadedEffect->emitting = loaded;
}

void FermaGunViewItem::CastItem_OnShot(Models::Common::Model* blockModel, FermaGunShotActionType action) {
    if (ShotSound != nullptr) {
        // The previous shot's sound is stopped before the clip is swapped, so quick shots replace
        // each other and each is heard with the clip of its own outcome.
        ShotSound->Stop(0.0f, 0.0f);
        // Only making or removing a girder counts as success; every other action, BlockSet
        // included, gets the ShotFail clip.
        const bool worked = action == FermaGunShotActionType::CreateFerma || action == FermaGunShotActionType::DestroyFerma;
        ShotSound->SetClip(worked ? Shot : ShotFail);
        ShotSound->Play(0.0f, 0.0f);
    }
    // Failed shots heat too, and so do shots without a sound. Two shots between updates on a cold
    // tool give 2, which the next update caps at 1.
    mHeating += 1.0f;
    const FermaGunInventoryItem* tool = CastItem();
    // The outline needs all of these: a block was hit, the action is BlockSet, the block is not
    // itself a FermaModel, and the tool still reports itself loaded.
    if (blockModel != nullptr && action == FermaGunShotActionType::BlockSet &&
        dynamic_cast<Models::Static::FermaModel*>(blockModel) == nullptr && tool != nullptr && tool->IsLoaded() &&
        BlockSetEffect != nullptr)
        BlockSetEffect->Activate(&blockModel->sceneObject());
}

void FermaGunViewItem::ManualUpdate(HeroView& owner) {
    ViewItem::ManualUpdate(owner);
    // Shots heat without bound; a frame first brings the glow back to its top, then cools it.
    const float cooled = std::min(mHeating, 1.0f) - Host::Engine::Current().time().deltaTime() * CoolingSpeed;
    // With a speed of 1 and a frame of 0.25 s, a heat of 3 becomes 1 - 0.25 = 0.75. A heat of 0.1
    // would become -0.15 and is held at 0, so the blend below never goes past the normal colour.
    mHeating = cooled < 0.0f ? 0.0f : cooled;
    // Linear blend per channel: with a normal red of 0.2 and a heated red of 1.0, a heat of 0.75
    // gives 0.2 + 0.8 * 0.75 = 0.8.
    const Host::Color glow{
        EmissionNormal.r + (EmissionHeated.r - EmissionNormal.r) * mHeating,
        EmissionNormal.g + (EmissionHeated.g - EmissionNormal.g) * mHeating,
        EmissionNormal.b + (EmissionHeated.b - EmissionNormal.b) * mHeating,
        EmissionNormal.a + (EmissionHeated.a - EmissionNormal.a) * mHeating,
    };
    if (TrailLoadedEffect != nullptr) TrailLoadedEffect->startColor = glow;
    if (EmissionLoadedEffectPropertyBlock != nullptr)
        EmissionLoadedEffectPropertyBlock->Set("_EmissionColor", glow, true);
}

void FermaGunViewItem::Declare(ClassTable& table) {
    // Ties template names to members, so a renamed string no longer matches data that uses the old
    // name. Heat and subscriptions are runtime state and stay out.
    table.Class<FermaGunViewItem, ViewItem>("FermaGunViewItem")
        .Field("EmissionLoadedEffect", &FermaGunViewItem::EmissionLoadedEffect)
        .Field("EmissionLoadedEffectPropertyBlock", &FermaGunViewItem::EmissionLoadedEffectPropertyBlock)
        .Field("LightsLoadedEffect", &FermaGunViewItem::LightsLoadedEffect)
        .Field("TrailLoadedEffect", &FermaGunViewItem::TrailLoadedEffect)
        .Field("WorkEffect", &FermaGunViewItem::WorkEffect)
        .Field("ShotSound", &FermaGunViewItem::ShotSound)
        .Field("Shot", &FermaGunViewItem::Shot)
        .Field("ShotFail", &FermaGunViewItem::ShotFail)
        .Field("EmissionNormal", &FermaGunViewItem::EmissionNormal)
        .Field("EmissionHeated", &FermaGunViewItem::EmissionHeated)
        .Field("BlockSetEffect", &FermaGunViewItem::BlockSetEffect);
}

} // namespace Assets::Scripts::LevelObjects::Views
