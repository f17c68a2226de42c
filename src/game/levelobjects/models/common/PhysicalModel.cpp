/*
 * Keeps a level object and its physics body in step. While a body exists it is the source of
 * position and orientation, and the setters write both it and the scene object; without one the
 * scene object answers alone. Enabling makes the body unless creation is delayed, and disabling
 * destroys it before the base part leaves the update lists.
 */
#include "game/levelobjects/models/common/PhysicalModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ConversionTransform.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Transform.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

namespace {

// Throws for an object without a level as well as for a world without a physics scene, so bodies
// can be made and destroyed only while both exist.
Nodus::Physics::PxScene& SceneOf(const Model& model) {
    Core::Gameplay::LevelWorld* world = model.World();
    if (world == nullptr || world->PxScene() == nullptr) throw Nodus::NullReferenceException();
    return *world->PxScene();
}

} // namespace

Nodus::Vector2f PhysicalModel::Position() const {
    return mBody != nullptr ? mBody->Position() : PositionedModel::Position();
}

void PhysicalModel::SetPosition(const Nodus::Vector2f& position) {
    if (mBody != nullptr) mBody->SetPosition(position);
    PositionedModel::SetPosition(position);
}

Nodus::Orientation2 PhysicalModel::Orientation() const {
    return mBody != nullptr ? mBody->Orientation() : PositionedModel::Orientation();
}

void PhysicalModel::SetOrientation(const Nodus::Orientation2& orientation) {
    if (mBody != nullptr) mBody->SetOrientation(orientation);
    PositionedModel::SetOrientation(orientation);
}

void PhysicalModel::Initialization(InitializationData& data) {
    PositionedModel::Initialization(data);
    if (auto* physical = dynamic_cast<IInitPhysical*>(&data))
        mDelayedBodyCreation = physical->GetDelayedBodyCreation();
}

void PhysicalModel::UpdatePosition() {
    // The qualified call writes the scene object only; the virtual SetPosition would also push the
    // value back into the body it was just read from.
    PositionedModel::SetPosition(Position());
}

void PhysicalModel::UpdateOrientation() {
    transform().SetRotation(Nodus::Conversion::ToQuaternion(Orientation()));
}

void PhysicalModel::ManualCreateBody() {
    // OnBodyCreated is raised here and not in CreateBody, so a body made by OnManagedEnable raises
    // no event.
    CreateBody();
    OnBodyCreated.Raise(this);
}

void PhysicalModel::ManualDestroyBody() {
    // Set before the destruction, so an override of DestroyBody can already tell a manual removal
    // from a disable.
    mBodyManualDestroyed = true;
    DestroyBody();
}

void PhysicalModel::SetLocalBounds(const Nodus::Bounds2f& bounds) {
    if (mBody == nullptr) throw Nodus::NullReferenceException();
    // Changes the body's box only. LocalBounds() is untouched, and a body created later starts
    // from that again.
    mBody->SetLocalBounds(bounds);
    OnBodyBoundsChanged.Raise(this);
}

void PhysicalModel::OnManagedEnable() {
    // The base goes first and records the initial position, normally from the scene object, as the
    // body is made after it.
    PositionedModel::OnManagedEnable();
    if (!mDelayedBodyCreation) CreateBody();
}

void PhysicalModel::OnManagedDisable() {
    DestroyBody();
    PositionedModel::OnManagedDisable();
}

Nodus::Physics::PxLayer PhysicalModel::Layer() const {
    return Nodus::Physics::PxLayer::None;
}

void PhysicalModel::CreateBody() {
    if (mBody != nullptr) return;
    // Position() and Orientation() still read the scene object here because mBody is null, so the
    // body starts where the object stands.
    mBody = SceneOf(*this).CreateBody(LocalBounds(), Position(), Orientation(), Layer(), this);
}

void PhysicalModel::DestroyBody() {
    if (mBody == nullptr) return;
    SceneOf(*this).DestroyBody(mBody);
    // Clearing the pointer sends the getters back to the scene object and lets CreateBody make a
    // new body.
    mBody = nullptr;
}

void PhysicalModel::Declare(ClassTable& table) {
    table.Class<PhysicalModel, PositionedModel>("PhysicalModel")
        .Field("mDelayedBodyCreation", &PhysicalModel::mDelayedBodyCreation);
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
