#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/static/ferma/HealthState.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"
#include "nodus/base/Vector2f.h"

namespace Host {
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
}

namespace Assets::Scripts::Effects {
class AcidDestructionEffect;
class FermaShardsDestructionEffect;
class RustDestructionEffect;
class SplittingOfMatterEffect;
}

namespace Assets::Scripts::LevelObjects::Models::Common {
struct DamageSourceInfo;
}

namespace Assets::Scripts::LevelObjects::Models::Static {
class FermaModel;
}

namespace Assets::Scripts::LevelObjects::Views {

// The girder block's look: it may grow into place when it comes, shows its damaged mesh from half health,
// puffs on the hits it stands, and breaks in the look of the hit that broke it.
class FermaView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // How the block went; for the records.
    enum class Destruction { None, Shards, Acid, Rust, Split };

    // Editor-set.
    Models::Static::FermaModel* Model = nullptr;
    Host::MeshFilter* MeshHolder = nullptr;
    Host::MeshRenderer* BodyRenderer = nullptr;
    Host::Mesh* DamagedMesh = nullptr;
    // A template: made under the model when the block breaks into shards.
    Effects::FermaShardsDestructionEffect* ShardsDestructionEffect = nullptr;
    Effects::AcidDestructionEffect* AcidDestruction = nullptr;
    Effects::RustDestructionEffect* RustDestruction = nullptr;
    // May be absent: the block then comes at once and goes with its model.
    Effects::SplittingOfMatterEffect* SplittingOfMatterDestruction = nullptr;
    bool SplittingCreationEnable = false;
    Host::ParticleSystem* TakeDamageDefaultEffect = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    int Puffs() const { return mPuffs; }
    Destruction DestructionLook() const { return mDestruction; }
    // The shards made when the block broke into them; none before.
    const Effects::FermaShardsDestructionEffect* Shards() const { return mShards; }

    static void Declare(ClassTable& table);

private:
    void Model_OnStateChanged(Models::Static::HealthState state, const Models::Common::DamageSourceInfo& damage);
    void Model_OnTakeDamage(const Models::Common::DamageSourceInfo& damage);
    void BreakIntoShards();
    // The point of the source's box nearest the block's centre; the centre for a source without a place.
    Nodus::Vector2f DropPoint(const Models::Common::DamageSourceInfo& damage) const;

    Nodus::Subscription mStateChanged;
    Nodus::Subscription mTakeDamage;
    Effects::FermaShardsDestructionEffect* mShards = nullptr;
    Destruction mDestruction = Destruction::None;
    int mPuffs = 0;
};

} // namespace Assets::Scripts::LevelObjects::Views
