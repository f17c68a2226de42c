/*
 * The view listens to its model for two things, changes of health state and hits taken, and turns
 * them into a mesh swap, a puff or a destruction effect. On destruction the damage type picks the
 * effect: splitting, rust, acid, or shards for the other types. The chosen look is recorded for
 * later reading. The splitting effect serves both ends of the block's life, its coming on enable
 * and its going when the FermaGun breaks it.
 */
#include "game/levelobjects/views/FermaView.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/DestructionCompanions.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/LightmapSettingsCopy.h"
#include "game/effects/SplittingOfMatterEffect.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/IPositioned.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"

namespace Assets::Scripts::LevelObjects::Views {

using Models::Common::DamageType;
using Models::Static::HealthState;

void FermaView::OnManagedEnable() {
    // Drops earlier subscriptions even when Model is now null.
    OnManagedDisable();
    if (Model != nullptr) {
        mStateChanged = Model->OnStateChanged.Subscribe(
            [this](HealthState state, const Models::Common::DamageSourceInfo& damage) {
                Model_OnStateChanged(state, damage);
            });
        mTakeDamage = Model->OnTakeDamage.Subscribe(
            [this](const Models::Common::DamageSourceInfo& damage) { Model_OnTakeDamage(damage); });
    }
    // True runs the effect as the block's coming; the FermaGun case passes false for its going.
    // This doesn't depend on the model being set.
    if (SplittingCreationEnable && SplittingOfMatterDestruction != nullptr)
        SplittingOfMatterDestruction->Activate(true);
}

void FermaView::OnManagedDisable() {
    mStateChanged.Reset();
    mTakeDamage.Reset();
}

void FermaView::Model_OnStateChanged(HealthState state, const Models::Common::DamageSourceInfo& damage) {
    if (state == HealthState::Damaged) {
        if (MeshHolder != nullptr) MeshHolder->sharedMesh = DamagedMesh;
        return;
    }
    // States other than Damaged and Destroying change nothing in the look.
    if (state != HealthState::Destroying) return;
    switch (damage.DamageType) {
    case DamageType::FermaGun:
        // Without the effect nothing is recorded and the look stays None, whereas rust and acid
        // are recorded even when their effect is unset.
        if (SplittingOfMatterDestruction != nullptr) {
            SplittingOfMatterDestruction->Activate(false);
            mDestruction = Destruction::Split;
        }
        break;
    case DamageType::Rust:
        if (RustDestruction != nullptr) RustDestruction->Activate(DropPoint(damage));
        mDestruction = Destruction::Rust;
        break;
    case DamageType::Acid:
        if (AcidDestruction != nullptr) AcidDestruction->Activate(DropPoint(damage));
        mDestruction = Destruction::Acid;
        break;
    default:
        BreakIntoShards();
        break;
    }
}

void FermaView::BreakIntoShards() {
    // The body is hidden before the template is checked, so it disappears even when there are no
    // shards to show.
    if (BodyRenderer != nullptr) BodyRenderer->SetEnabled(false);
    mDestruction = Destruction::Shards;
    if (ShardsDestructionEffect == nullptr || Model == nullptr) return;
    mShards = Host::Instantiate(*ShardsDestructionEffect, &Model->transform());
    if (mShards == nullptr) return;
    mShards->ManualAwake();
    // Disabling the body renderer doesn't remove it, so its lightmap settings can still be handed
    // to the shards.
    if (mShards->LightmapSettingsCopy != nullptr && BodyRenderer != nullptr)
        mShards->LightmapSettingsCopy->CopyFrom(*BodyRenderer);
}

void FermaView::Model_OnTakeDamage(const Models::Common::DamageSourceInfo& damage) {
    // A block already breaking shows its destruction look, so a hit adds no puff.
    if (Model != nullptr && Model->State() == HealthState::Destroying) return;
    // These three types have destruction looks of their own and give no puff on hits the block
    // survives.
    if (damage.DamageType == DamageType::Acid || damage.DamageType == DamageType::Rust ||
        damage.DamageType == DamageType::FermaGun)
        return;
    if (TakeDamageDefaultEffect == nullptr) return;
    TakeDamageDefaultEffect->Play();
    ++mPuffs;
}

// For a block centred at (5, 5) and a source box from (0, 4) to (2, 6), the effect starts at (2,
// 5). The cast gives null for a null source as well as for one without a position, and both fall
// back to the centre.
Nodus::Vector2f FermaView::DropPoint(const Models::Common::DamageSourceInfo& damage) const {
    const Nodus::Vector2f centre = Model != nullptr ? Model->Bounds().Center() : Nodus::Vector2f{};
    const auto* source = dynamic_cast<const Models::Common::IPositioned*>(damage.LiveSource());
    return source != nullptr ? Nodus::Vector2f::ClosestPoint(centre, source->Bounds()) : centre;
}

void FermaView::Declare(ClassTable& table) {
    table.Class<FermaView>("FermaView")
        .Field("Model", &FermaView::Model)
        .Field("MeshHolder", &FermaView::MeshHolder)
        .Field("BodyRenderer", &FermaView::BodyRenderer)
        .Field("DamagedMesh", &FermaView::DamagedMesh)
        .Field("ShardsDestructionEffect", &FermaView::ShardsDestructionEffect)
        .Field("AcidDestruction", &FermaView::AcidDestruction)
        .Field("RustDestruction", &FermaView::RustDestruction)
        .Field("SplittingOfMatterDestruction", &FermaView::SplittingOfMatterDestruction)
        .Field("SplittingCreationEnable", &FermaView::SplittingCreationEnable)
        .Field("TakeDamageDefaultEffect", &FermaView::TakeDamageDefaultEffect);
}

} // namespace Assets::Scripts::LevelObjects::Views
