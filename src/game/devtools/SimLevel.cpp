#include "game/devtools/SimLevel.h"

#include "game/levelobjects/models/common/IPrimary.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/TypeRegistry.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/step/Step.h"

#include <exception>
#include <memory>
#include <vector>

namespace Assets::Scripts::DevTools {

namespace Common = LevelObjects::Models::Common;

namespace {

template <class T, class Fn> void Guard(T* object, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        Host::LogException(std::current_exception(), dynamic_cast<Host::Object*>(object));
    }
}

} // namespace

SimLevel::~SimLevel() = default;

void SimLevel::BringUp() {
    if (mUp) throw Nodus::InvalidOperationException("the level is up already");
    if (Root == nullptr) throw Nodus::NullReferenceException();
    SetStep(std::make_unique<Nodus::Step>([this](bool work) { OneFrame(work); }));
    SetPxScene(std::make_unique<Nodus::Physics::PxScene>());
    PxScene()->CreateScene();
    SetSmScene(std::make_unique<Nodus::StateMachine::SmScene>());
    SmScene()->CreateScene();
    Root->GetComponentsInChildren(MutableAllModels());
    Step()->Reset();
    SetHero(Root->GetComponentInChildren<LevelObjects::Models::HeroMisc::HeroModel>());
    mUp = true;
    const std::vector<Common::IPrimary*> primaries = Root->GetComponentsInChildren<Common::IPrimary>();
    for (Common::IPrimary* primary : primaries) {
        Guard(primary, [&] {
            primary->Register(this);
            primary->OnManagedEnable();
        });
    }
    for (Common::ISecondary* secondary : Root->GetComponentsInChildren<Common::ISecondary>())
        Guard(secondary, [&] { secondary->OnManagedEnable(); });
    for (Common::IPrimary* primary : primaries) Guard(primary, [&] { primary->Binding(); });
    SetAwake(true);
}

void SimLevel::TearDown() {
    if (!mUp) return;
    mUp = false;
    SetAwake(false);
    CarryOutDestructions();
    const std::vector<IModel*> left = AllModels();
    for (IModel* model : left) DestroyModel(*model, false);
    MutableAllModels().clear();
    Step()->Reset();
    Step()->Dispose();
    PxScene()->Dispose();
    SmScene()->Dispose();
}

void SimLevel::FixedUpdate() {
    if (mUp) ManagedFixedUpdate();
}

void SimLevel::RegisterType(Host::TypeRegistry& types) {
    types.Register<SimLevel>("SimLevel", "Level");
}

} // namespace Assets::Scripts::DevTools
