/*
 * Common behaviour of the things shown on a hero. It remembers the item, passes the hero's heat to
 * an optional effect every frame and, on destruction, chooses one way to disappear by damage type.
 * Dissolving and melting start from a point worked out from the boxes of the hero and the damage
 * source. An override of the awake has to call this one, because mItem is set here.
 */
#include "game/levelobjects/views/items/ViewItem.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/DestructionEffects.h"
#include "game/effects/HeatingEffect.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Renderer.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Views {

using Models::Common::DamageType;

void ViewItem::ManualAwake(Models::HeroMisc::InventoryItem* item) {
    mItem = item;
    if (HeatingEffect != nullptr) HeatingEffect->ManualAwake();
    if (RustDestruction != nullptr) RustDestruction->ManagedOnEnable();
    if (AcidDestructionEffect != nullptr) AcidDestructionEffect->ManagedOnEnable();
}

void ViewItem::ManualUpdate(HeroView& owner) {
    // The heat is the hero's, not the item's, so all views on one hero are given the same value.
    if (HeatingEffect != nullptr) HeatingEffect->ManualUpdate(owner.Heating());
}

Nodus::Vector2f ViewItem::EffectPoint(const HeroView& owner, const Models::Common::DamageSourceInfo& damageSource) {
    Nodus::Vector2f centre;
    if (owner.Model != nullptr) {
        centre = owner.Model->Bounds().Center();
    }
    // A null source and a source that is not IPositioned both end as null here and fall back to
    // the hero's centre.
    const auto* source = dynamic_cast<const Models::Common::IPositioned*>(damageSource.LiveSource());
    if (source == nullptr) return centre;
    const Nodus::Bounds2f box = source->Bounds();
    // Clamping each axis by itself gives the nearest point of the box: a centre of (5, 1) and a
    // box of 0..2 by 0..3 give (2, 1), and a centre inside the box stays as it is. std::clamp
    // requires its upper bound not to be below the lower, so std::max collapses an inverted axis
    // to its minimum.
    return Nodus::Vector2f(std::clamp(centre.X, box.MinX, std::max(box.MinX, box.MaxX)),
                           std::clamp(centre.Y, box.MinY, std::max(box.MinY, box.MaxY)));
}

void ViewItem::StartDestruction(HeroView& owner, const Models::Common::DamageSourceInfo& damageSource) {
    // Kept as a lambda so the boxes are read only when there is an effect to place.
    const auto point = [&] { return EffectPoint(owner, damageSource); };
    // The named types return even when their effect is unset, so they never reach the fragments
    // and their renderers stay enabled.
    switch (damageSource.DamageType) {
    case DamageType::Acid:
        if (AcidDestructionEffect != nullptr) AcidDestructionEffect->Activate(point());
        return;
    case DamageType::RadiationSubstance:
        if (RadiationDestruction != nullptr) RadiationDestruction->Activate(point());
        return;
    case DamageType::Rust:
        if (RustDestruction != nullptr) RustDestruction->Activate(point());
        return;
    case DamageType::Fire:
        if (MeltingDestructionEffect != nullptr) MeltingDestructionEffect->Activate(point());
        return;
    case DamageType::Virus:
    case DamageType::Electrical:
    case DamageType::Pressure:
        return;
    default:
        break;
    }
    // The renderers go off before the template is tested, so the item disappears even when it has
    // no fragments to show.
    for (Host::Renderer* renderer : Renderers)
        if (renderer != nullptr) renderer->SetEnabled(false);
    if (DefaultDestructionEffectTemplate == nullptr) return;
    mFragments = Host::Instantiate(*DefaultDestructionEffectTemplate, transform().position(), transform().rotation());
    // A template without this component is still placed in the scene; it just isn't activated.
    if (auto* fragments = mFragments->GetComponent<Effects::FragmentsFromExplosionEffect>()) fragments->Activate(0.0f);
}

void ViewItem::Declare(ClassTable& table) {
    table.Class<ViewItem>("ViewItem")
        .Field("Renderers", &ViewItem::Renderers)
        .Field("AcidDestructionEffect", &ViewItem::AcidDestructionEffect)
        .Field("RustDestruction", &ViewItem::RustDestruction)
        .Field("RadiationDestruction", &ViewItem::RadiationDestruction)
        .Field("HeatingEffect", &ViewItem::HeatingEffect)
        .Field("MeltingDestructionEffect", &ViewItem::MeltingDestructionEffect)
        .Field("DefaultDestructionEffectTemplate", &ViewItem::DefaultDestructionEffectTemplate)
        .Field("ItInstance", &ViewItem::ItInstance);
}

void CrestViewItem::Declare(ClassTable& table) {
    // Adds no fields; the entry names the class and its base.
    table.Class<CrestViewItem, ViewItem>("CrestViewItem");
}

void HairViewItem::Declare(ClassTable& table) {
    table.Class<HairViewItem, ViewItem>("HairViewItem");
}

} // namespace Assets::Scripts::LevelObjects::Views
