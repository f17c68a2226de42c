/*
 * Blows objects along a column in front of the fan. Enabling creates a solid body and a trigger
 * covering the column; the trigger's contacts keep mObjectsIn up to date, and that list decides
 * whether the fan is registered for updates. Each update passes the listed bodies to Push, which
 * adds speed according to how much of the body is in the column and how far it lags behind the
 * wind.
 */
#include "game/levelobjects/models/static/mechanisms/FanModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/step/Step.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;
using Nodus::Physics::PxLayer;

float FanModel::SegmentOverlap(float min1, float max1, float min2, float max2) {
    // The segments (0, 1) and (0.5, 3) share 1 - 0.5 = 0.5. For (0, 1) and (2, 3) the difference
    // is -1, which Max raises to 0.
    return Nodus::Math::Max(0.0f, Nodus::Math::Min(max1, max2) - Nodus::Math::Max(min1, min2));
}

void FanModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Nodus::Bounds2f box = LocalBounds();
    // The column begins at the fan's right edge and has its height: a box from (0, 0) to (1, 2)
    // with length 8 gives (1, 0) to (9, 2), in local space.
    mActivationTriggerBox = Nodus::Bounds2f(box.MaxX, box.MinY, box.MaxX + mLength, box.MaxY);
    // Room for a crowd in the column, so that contacts allocate nothing in the steps.
    mObjectsIn.reserve(8);
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    mBody = scene.CreateBody(box, Position(), Orientation(), PxLayer::Walls, this);
    mActivationTrigger = scene.CreateTrigger(
        mActivationTriggerBox, Position(), Orientation(),
        [this](PxBody*, PxBody* other, PxContact contact) { OnContact(other, contact); }, this);
}

void FanModel::OnManagedDisable() {
    if (World() != nullptr && World()->PxScene() != nullptr) {
        World()->PxScene()->DestroyBody(mActivationTrigger);
        World()->PxScene()->DestroyBody(mBody);
    }
    mActivationTrigger = nullptr;
    mBody = nullptr;
    mObjectsIn.clear();
    Primary::OnManagedDisable();
}

void FanModel::OnContact(PxBody* other, PxContact contact) {
    if (contact == PxContact::Enter) return;
    if (contact == PxContact::Begin) {
        // Bodies that cannot be pushed are never listed, so they do not keep the fan updating.
        if (dynamic_cast<Strategies::ISpeedControl*>(other->Object) == nullptr) return;
        // Tested before the push_back, so the fan joins the update list once, with the first body.
        if (mObjectsIn.empty()) AddUpdateToList();
        mObjectsIn.push_back(other);
        return;
    }
    const auto found = std::find(mObjectsIn.begin(), mObjectsIn.end(), other);
    // The body may never have been listed, for instance because it has no speed control.
    if (found == mObjectsIn.end()) return;
    mObjectsIn.erase(found);
    if (mObjectsIn.empty()) RemoveUpdateFromList();
}

void FanModel::ManagedUpdate() {
    // Push must not change mObjectsIn, since that could invalidate this loop.
    for (PxBody* body : mObjectsIn) Push(*body);
}

void FanModel::Push(PxBody& body) const {
    const Vector2f position = Position();
    const Nodus::Orientation2 orientation = Orientation();
    // The body's world box is brought into the fan's local space, where the column was defined, so
    // that overlaps can be measured along the axes at any rotation.
    const Nodus::Bounds2f local = Nodus::Conversion::ToBounds2f(
        body.GlobalBounds, Nodus::InverseVector2f(-position.X, -position.Y), orientation.Inverse());
    const Nodus::Bounds2f& column = mActivationTriggerBox;
    const float oy = SegmentOverlap(column.MinY, column.MaxY, local.MinY, local.MaxY);
    const float ox = SegmentOverlap(column.MinX, column.MaxX, local.MinX, local.MaxX);
    auto* control = dynamic_cast<Strategies::ISpeedControl*>(body.Object);
    if (control == nullptr) return;
    const Vector2f wind = Nodus::Conversion::ToVector2f(Vector2f(mPower, 0.0f), orientation);
    const Vector2f forward = Nodus::Conversion::ToVector2f(Vector2f(1.0f, 0.0f), orientation);
    // Only the part of the body's speed along the wind counts; falling across the column does not
    // change the deficit.
    const Vector2f deficit = wind - Vector2f::Project(control->Speed(), Vector2f::Normalize(wind));
    // A body already at or above wind speed is not slowed down. The negated test also returns when
    // the result is not a number.
    if (!(Vector2f::Dot(Vector2f::Normalize(deficit), Vector2f::Normalize(wind)) > 0.0f)) return;
    // The sizes are divisors below, so a flat box has to leave here.
    if (!(local.Height() > 0.0f) || !(local.Width() > 0.0f)) return;
    // With mAccPower 20, half the height and the full width inside and a step of 0.02, the
    // increment is 20 * 0.5 * 1 * 0.02 = 0.2.
    const float increment = mAccPower * (oy / local.Height()) * (ox / local.Width()) * Nodus::Step::DeltaTime;
    // An increment that would reach or pass the wind speed is dropped, not shortened: 0.2 is added
    // at a deficit of 2 but not at 0.1. The body therefore settles slightly below the wind speed.
    if (deficit.Length() - increment > 0.0f) control->AddSpeed(forward * increment);
}

void FanModel::Declare(ClassTable& table) {
    table.Class<FanModel, Common::PositionedModel>("FanModel")
        .Field("mPower", &FanModel::mPower)
        .Field("mAccPower", &FanModel::mAccPower)
        .Field("mLength", &FanModel::mLength);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
