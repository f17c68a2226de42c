/*
 * Keeps a conveyor's surface speed in step with its ports and builds its two bodies. Port handlers
 * go through SetDirection or SetFactor, and both end in UpdateDerivedSpeed, which hands the
 * product to the belt body and tells listeners. Enabling creates the bodies and then repeats that
 * step, so a speed set earlier reaches the new belt.
 */
#include "game/levelobjects/models/static/mechanisms/TransporterModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Physics::PxLayer;

// Speed 1.5, direction -1 and factor 2 give -3. The speed runs along the belt's local X axis.
// Without a body the value is still stored and announced.
void TransporterModel::UpdateDerivedSpeed() {
    DerivedSpeed = mSpeed * mDirection * mFactor;
    if (mTransporter != nullptr) mTransporter->LocalStaticSpeed = Nodus::Vector2f(DerivedSpeed, 0.0f);
    OnDerivedSpeedChanged.Raise();
}

// OnWorkStateChanged goes out while DerivedSpeed still holds the former value;
// OnDerivedSpeedChanged follows with the new one.
void TransporterModel::SetDirection(float direction) {
    mDirection = direction;
    OnWorkStateChanged.Raise();
    UpdateDerivedSpeed();
}

void TransporterModel::SetFactor(float factor) {
    mFactor = factor;
    UpdateDerivedSpeed();
}

void TransporterModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Nodus::Bounds2f box = LocalBounds();
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    // A box from -0.5 to 0.5 in height is split at 0.25: the belt takes the part above, the frame
    // the part below, each on its own layer.
    mTransporter = scene.CreateBody(Nodus::Bounds2f(box.MinX, box.MaxY - BeltHeight, box.MaxX, box.MaxY),
                                    Position(), Orientation(), PxLayer::Elevators, this);
    mBottom = scene.CreateBody(Nodus::Bounds2f(box.MinX, box.MinY, box.MaxX, box.MaxY - BeltHeight), Position(),
                               Orientation(), PxLayer::Walls, this);
    UpdateDerivedSpeed();
}

void TransporterModel::OnManagedDisable() {
    if (World() != nullptr && World()->PxScene() != nullptr) {
        World()->PxScene()->DestroyBody(mTransporter);
        World()->PxScene()->DestroyBody(mBottom);
    }
    // Null lets UpdateDerivedSpeed skip the body if a port fires while the belt is disabled.
    mTransporter = nullptr;
    mBottom = nullptr;
    Primary::OnManagedDisable();
}

// mFactor and DerivedSpeed are not registered: the factor starts at 1 and the speed is worked out
// on enable.
void TransporterModel::Declare(ClassTable& table) {
    table.Class<TransporterModel, Common::PositionedModel>("TransporterModel")
        .Field("mSpeed", &TransporterModel::mSpeed)
        .Field("mDirection", &TransporterModel::mDirection)
        .Field("ForwardPort", &TransporterModel::ForwardPort)
        .Field("BackwardPort", &TransporterModel::BackwardPort)
        .Field("StopPort", &TransporterModel::StopPort)
        .Field("X1Port", &TransporterModel::X1Port)
        .Field("X2Port", &TransporterModel::X2Port)
        .Port("OnHighForwardPort", &TransporterModel::OnHighForwardPort)
        .Port("OnHighBackwardPort", &TransporterModel::OnHighBackwardPort)
        .Port("OnHighStopPort", &TransporterModel::OnHighStopPort)
        .Port("OnHighX1Port", &TransporterModel::OnHighX1Port)
        .Port("OnHighX2Port", &TransporterModel::OnHighX2Port);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
