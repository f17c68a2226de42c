/*
 * Lets a level build and dismantle itself, with mUp guarding both ways: BringUp refuses a second
 * call, while TearDown and FixedUpdate do nothing on a level that is down.
 */
#include "game/devtools/SimLevel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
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
    // Set before the objects are enabled, so that TearDown still does its work if a later line
    // throws.
    mUp = true;
    EnableObjects();
    SetAwake(true);
}

void SimLevel::TearDown() {
    if (!mUp) return;
    // Cleared first, so a repeated call returns at once.
    mUp = false;
    SetAwake(false);
    DestroyObjects();
    DisposeScenes();
}

void SimLevel::FixedUpdate() {
    if (mUp) ManagedFixedUpdate();
}

void SimLevel::Declare(ClassTable& table) {
    table.Class<SimLevel, Core::Gameplay::Level>("SimLevel");
}

} // namespace Assets::Scripts::DevTools
