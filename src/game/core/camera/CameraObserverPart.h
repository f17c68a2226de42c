#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

class CameraLevelPart;

// Follows the level's hero from the level's start until the hero starts to die; from then on the camera
// holds the last observed point.
class CameraObserverPart : public Host::SceneComponent {
public:
    using HeroModel = LevelObjects::Models::HeroMisc::HeroModel;

    static constexpr float DefaultDepthOffset = 8.0f;

    // Template-set.
    CameraLevelPart* Owner = nullptr;
    float DepthOffset = 8.0f;

    HeroModel* Hero() const { return mHero.get(); }
    float CurrentDepthOffset() const { return mDepthOffset; }

    // Takes up the hero of the owner's level, if it has one.
    void ManualEnable();
    void ManualDisable() {}

    static void Declare(ClassTable& table);

protected:
    void OnDestroy() override;

private:
    void ForgetHero();

    // Watched: the hero may go before the camera part does.
    Host::Ref<HeroModel> mHero;
    Nodus::EventToken mStartDestructionToken = 0;
    float mDepthOffset = 0.0f;
};

} // namespace Assets::Scripts::Core
