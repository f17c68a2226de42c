/*
 * Watches for the hero on behalf of an owner and turns machine states into looks. OnManagedEnable
 * has to come first: it stores the owner, makes the machine and takes handles on three of its
 * variables. From then on the update callbacks write those variables from the hero's position or
 * the owner's answers, and the look callbacks pass the entered state on through OnLookChanged.
 * OnManagedDisable drops the machine and the handles, after which the update callbacks do nothing.
 */
#include "game/levelobjects/models/mobs/EyesModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/IEyesOwner.h"
#include "game/levelobjects/views/EyesView.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

namespace {

// 180 / pi. std::acos answers in radians while ExcludingTopSector is in degrees.
constexpr float EyesDegreesPerRadian = 57.29578f;
// Closer than this the eyes and the hero count as one point, and the offset is not divided by its
// length.
constexpr float EyesSameSpot = 0.00001f;

// A missing owner, model or world comes back as null. OnManagedEnable throws on it, the hero
// search just skips the step.
Core::Gameplay::LevelWorld* WorldOf(IEyesOwner* owner) {
    Common::Model* model = owner != nullptr ? owner->GetModel() : nullptr;
    return model != nullptr ? model->World() : nullptr;
}

} // namespace

EyesModel::EyesModel() = default;

// Defined here, where ISmMachine is a complete type, as the unique_ptr needs that to delete the
// machine.
EyesModel::~EyesModel() = default;

bool EyesModel::EnemyInViewArea() const {
    return EnemyInViewAreaVariable != nullptr && EnemyInViewAreaVariable->Get();
}

// The owner is stored first because WorldOf reads it below. The view is enabled last, so a throw
// for a missing world, scene or machine text leaves it untouched.
void EyesModel::OnManagedEnable(IEyesOwner& owner) {
    mOwner = &owner;
    if (SearchMode == EyesSearchMode::Custom && !owner.HasEnemyTest()) {
        // Left as it is, the search would throw in every step and the eyes would never answer.
        Host::LogWarning(fmt::format("{}: the eyes '{}' leave the search to an owner that cannot tell; they "
                                     "search around, excluding the top",
                                     owner.GetObjectName(), sceneObject().name()));
        // This overwrites the editor-set field itself, so the eyes keep the replaced mode after a
        // disable.
        SearchMode = EyesSearchMode::AroundExcludeTop;
    }
    Core::Gameplay::LevelWorld* world = WorldOf(mOwner);
    if (world == nullptr || world->SmScene() == nullptr || StateMachine == nullptr)
        throw Nodus::NullReferenceException();
    mMachine = world->SmScene()->CreateMachine(*this, owner.GetObjectName() + "_" + sceneObject().name(),
                                               StateMachine->text());
    // The three handles belong to this machine and are valid only as long as it is;
    // OnManagedDisable clears them together with it.
    EnemyInViewAreaVariable = &mMachine->GetBool("EnemyInViewArea");
    ActivationStatus = &mMachine->GetFloat("ActivationStatus");
    mElectricStunState = &mMachine->GetFloat("ElectricStunState");
    if (ViewPart != nullptr) ViewPart->OnManagedEnable();
}

void EyesModel::OnManagedDisable() {
    if (ViewPart != nullptr) ViewPart->OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    EnemyInViewAreaVariable = nullptr;
    ActivationStatus = nullptr;
    mElectricStunState = nullptr;
}

// Without a hero the variable keeps its last value; it is not reset to false.
void EyesModel::Active_OnUpdate() {
    Core::Gameplay::LevelWorld* world = WorldOf(mOwner);
    const HeroMisc::HeroModel* hero = world != nullptr ? world->Hero() : nullptr;
    if (hero == nullptr || EnemyInViewAreaVariable == nullptr) return;
    if (SearchMode == EyesSearchMode::Custom) {
        EnemyInViewAreaVariable->Set(mOwner->GetEnemyInViewAreaState());
        return;
    }
    const Host::Vector3 toHero = hero->transform().position() - transform().position();
    const float distance = toHero.magnitude();
    // The limit itself still counts as seen: with 3.0, a hero at 3.0 goes on to the next test and
    // one at 3.1 is lost. Being lost also ends the close-range exception below.
    if (distance > DetectionDistance) {
        EnemyInViewAreaVariable->Set(false);
        return;
    }
    if (SearchMode == EyesSearchMode::Around) {
        EnemyInViewAreaVariable->Set(true);
        return;
    }
    // On the same spot the zero direction gives a cosine of 0, so an angle of 90 degrees, which is
    // outside the default 75 degree cone and counts as seen.
    const Host::Vector3 direction = distance > EyesSameSpot ? toHero / distance : Host::Vector3::zero();
    // Rounding can take the product of two unit vectors just past 1.
    const float cosine = std::clamp(Host::Vector3::Dot(direction, transform().up()), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * EyesDegreesPerRadian;
    // The old value is read before it is replaced. With the defaults, a hero 30 degrees off the up
    // direction at distance 1 stays seen if it was seen in the step before, but is not noticed
    // anew; at distance 2 it is lost either way.
    EnemyInViewAreaVariable->Set(angle > ExcludingTopSector ||
                                 (EnemyInViewAreaVariable->Get() && distance <= MinDetectionDistance));
}

void EyesModel::NotActive_OnUpdate() {
    if (ActivationStatus != nullptr && mOwner != nullptr) ActivationStatus->Set(mOwner->GetActivationStatus());
}

void EyesModel::OnFixedUpdate() {
    if (mElectricStunState != nullptr && mOwner != nullptr) mElectricStunState->Set(mOwner->GetStunStatus());
}

void EyesModel::LookClosedOnEnter() {
    OnLookChanged.Raise(LookState::Closed);
}

// This look goes out when the state is left, unlike the others; OpeningOnEnter does nothing.
void EyesModel::OpeningOnExit() {
    OnLookChanged.Raise(LookState::Opening);
}

void EyesModel::LookIdleOnEnter() {
    OnLookChanged.Raise(LookState::Idle);
}

void EyesModel::LookAngryOnEnter() {
    OnLookChanged.Raise(LookState::Angry);
}

void EyesModel::LookSearchingOnEnter() {
    OnLookChanged.Raise(LookState::Searching);
}

void EyesModel::LookLoseControlOnEnter() {
    OnLookChanged.Raise(LookState::LoseControl);
}

void EyesModel::LookRegainControlOnEnter() {
    OnLookChanged.Raise(LookState::RegainControl);
}

std::string EyesModel::ToString() const {
    return sceneObject().name();
}

void EyesModel::Declare(ClassTable& table) {
    table.Class<EyesModel>("EyesModel")
        .Field("StateMachine", &EyesModel::StateMachine)
        .Field("ViewPart", &EyesModel::ViewPart)
        .Field("SearchMode", &EyesModel::SearchMode)
        .Field("DetectionDistance", &EyesModel::DetectionDistance)
        .Field("MinDetectionDistance", &EyesModel::MinDetectionDistance)
        .Field("ExcludingTopSector", &EyesModel::ExcludingTopSector)
        .Method("Active_OnUpdate", &EyesModel::Active_OnUpdate)
        .Method("NotActive_OnUpdate", &EyesModel::NotActive_OnUpdate)
        .Method("OnFixedUpdate", &EyesModel::OnFixedUpdate)
        .Method("LookClosedOnEnter", &EyesModel::LookClosedOnEnter)
        .Method("OpeningOnEnter", &EyesModel::OpeningOnEnter)
        .Method("OpeningOnExit", &EyesModel::OpeningOnExit)
        .Method("LookIdleOnEnter", &EyesModel::LookIdleOnEnter)
        .Method("LookAngryOnEnter", &EyesModel::LookAngryOnEnter)
        .Method("LookSearchingOnEnter", &EyesModel::LookSearchingOnEnter)
        .Method("LookLoseControlOnEnter", &EyesModel::LookLoseControlOnEnter)
        .Method("LookRegainControlOnEnter", &EyesModel::LookRegainControlOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
