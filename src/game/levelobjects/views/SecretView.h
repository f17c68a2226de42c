#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

namespace Host {
class ParticleSystem;
}

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
}

namespace Assets::Scripts::LevelObjects::Models::Static {
class SecretModel;
}

namespace Assets::Scripts::LevelObjects::Views {

// Plays the found sound and effect and flashes the play screen's label when its secret is found in the run;
// a level without a play screen still hears the sound.
class SecretView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    Models::Static::SecretModel* Model = nullptr;
    Effects::AudioSourceExtended* Sound = nullptr;
    Host::ParticleSystem* FoundEffect = nullptr;

    // Times the effect was started.
    int FoundCount() const { return mFoundCount; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnFound();

    Nodus::Subscription mFound;
    int mFoundCount = 0;
};

} // namespace Assets::Scripts::LevelObjects::Views
