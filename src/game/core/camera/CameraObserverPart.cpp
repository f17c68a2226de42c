#include "game/core/camera/CameraObserverPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core {

void CameraObserverPart::ManualEnable() {
    ForgetHero();
    HeroModel* hero = Owner != nullptr && Owner->Target != nullptr ? Owner->Target->Hero() : nullptr;
    if (hero != nullptr) {
        mHero = hero;
        mStartDestructionToken = hero->OnStartDestruction.Add([this](const auto*) { ForgetHero(); });
    }
    mDepthOffset = DepthOffset;
}

void CameraObserverPart::OnDestroy() {
    ForgetHero();
}

void CameraObserverPart::ForgetHero() {
    if (HeroModel* hero = mHero.get()) hero->OnStartDestruction.Remove(mStartDestructionToken);
    mHero.reset();
    mStartDestructionToken = 0;
}

void CameraObserverPart::Declare(ClassTable& table) {
    table.Class<CameraObserverPart>("CameraObserverPart")
        .Field("Owner", &CameraObserverPart::Owner)
        .Field("DepthOffset", &CameraObserverPart::DepthOffset);
}

} // namespace Assets::Scripts::Core
