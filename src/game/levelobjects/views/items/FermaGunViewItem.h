#pragma once

#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/views/items/ViewItem.h"
#include "host/core/Color.h"
#include "nodus/base/Subscription.h"

namespace Host {
class AudioClip;
class ParticleSystem;
class TrailRenderer;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class BlockSetEffect;
class CommonMaterialPropertyBlock;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Views {

// The girder tool in the hero's hand: it glows and trails while loaded, sounds each shot by its outcome,
// heats up with every shot and cools down by the frame, and outlines what refused a block.
class FermaGunViewItem : public ViewItem {
public:
    static constexpr float CoolingSpeed = 1.0f;

    // Template-set.
    Host::SceneObject* EmissionLoadedEffect = nullptr;
    Effects::CommonMaterialPropertyBlock* EmissionLoadedEffectPropertyBlock = nullptr;
    Host::ParticleSystem* LightsLoadedEffect = nullptr;
    Host::TrailRenderer* TrailLoadedEffect = nullptr;
    Host::SceneObject* WorkEffect = nullptr;
    Effects::AudioSourceExtended* ShotSound = nullptr;
    const Host::AudioClip* Shot = nullptr;
    const Host::AudioClip* ShotFail = nullptr;
    Host::Color EmissionNormal;
    Host::Color EmissionHeated;
    Effects::BlockSetEffect* BlockSetEffect = nullptr;

    // The shown item as the tool; none for another kind.
    Models::HeroMisc::FermaGunInventoryItem* CastItem() const;
    float Heating() const { return mHeating; }

    void ManualAwake(Models::HeroMisc::InventoryItem* item) override;
    void ManualDestroy() override;
    void StartDestruction(HeroView& owner, const Models::Common::DamageSourceInfo& damageSource) override;
    void ManualUpdate(HeroView& owner) override;

    static void Declare(ClassTable& table);

private:
    void Item_OnLoadStateChanged();
    void CastItem_OnShot(Models::Common::Model* blockModel, Models::HeroMisc::FermaGunShotActionType action);
    void Unsubscribe();

    float mHeating = 0.0f;
    Nodus::Subscription mUse;
    Nodus::Subscription mLoad;
    Nodus::Subscription mShot;
};

} // namespace Assets::Scripts::LevelObjects::Views
