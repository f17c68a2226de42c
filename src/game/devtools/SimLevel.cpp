#include "game/devtools/SimLevel.h"

#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/TypeRegistry.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::DevTools {

SimLevel::~SimLevel() = default;

void SimLevel::BringUp() {
    if (mUp) throw Nodus::InvalidOperationException("the level is up already");
    if (Root == nullptr) throw Nodus::NullReferenceException();
    MakeScenes();
    Root->GetComponentsInChildren(MutableAllModels());
    Step()->Reset();
    SetHero(Root->GetComponentInChildren<LevelObjects::Models::HeroMisc::HeroModel>());
    mUp = true;
    EnableObjects();
    SetAwake(true);
}

void SimLevel::TearDown() {
    if (!mUp) return;
    mUp = false;
    SetAwake(false);
    DestroyObjects();
    DisposeScenes();
}

void SimLevel::FixedUpdate() {
    if (mUp) ManagedFixedUpdate();
}

void SimLevel::RegisterType(Host::TypeRegistry& types) {
    types.Register<SimLevel>("SimLevel", "Level");
}

} // namespace Assets::Scripts::DevTools
