/*
 * Moves an item through its trigger body: each Calculate probes below and to both sides, corrects
 * the item's speed, and passes the result to the trigger in world terms. mLocalSpeed lasts between
 * steps and is kept in the item's own frame, while the speed of a support counts for one step
 * only. OnManagedEnable has to run first, as it builds the probe boxes and takes the trigger.
 */
#include "game/levelobjects/models/strategies/ItemLandingStandardStrategy.h"

#include "game/core/CMDefines.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "game/levelobjects/models/strategies/StandardFilter.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

using Nodus::Vector2f;
using Nodus::Physics::PxLayer;

namespace {

constexpr float ProbeDepth = 0.25f;
constexpr PxLayer GroundLayers = PxLayer::Elevators | PxLayer::Walls;

} // namespace

void ItemLandingStandardStrategy::OnManagedEnable() {
    if (Model == nullptr) throw Nodus::NullReferenceException();
    const Nodus::Bounds2f box = Model->LocalBounds();
    // The strips touch the box from outside, so contact is felt up to a quarter unit away. For a
    // box of -0.5 to 0.5 on both axes the bottom strip is X -0.5..0.5 by Y -0.75..-0.5.
    mBottomBoxContact = Nodus::Bounds2f(box.MinX, box.MinY - ProbeDepth, box.MaxX, box.MinY);
    mLeftBoxContact = Nodus::Bounds2f(box.MinX - ProbeDepth, box.MinY, box.MinX, box.MaxY);
    mRightBoxContact = Nodus::Bounds2f(box.MaxX, box.MinY, box.MaxX + ProbeDepth, box.MaxY);
    // A model without a trigger leaves mTrigger as it was; Calculate throws if it is still null.
    if (Model->Trigger() != nullptr) mTrigger = Model->Trigger();
}

void ItemLandingStandardStrategy::AddLocalSpeed(const Vector2f& speed) {
    mLocalSpeed = mLocalSpeed + speed;
}

bool ItemLandingStandardStrategy::ProcessBottomContact(bool previousBottomContact, Vector2f& frameLocalSpeed,
                                                       Vector2f& localSpeed,
                                                       const Nodus::InverseOrientation2& inverseOrientation) {
    const Nodus::Bounds2f probe =
        Nodus::Conversion::ToBounds2f(mBottomBoxContact, mTrigger->Position(), mTrigger->Orientation());
    const auto& found =
        mTrigger->Scene()->AreaCast(probe, StandardFilter::LayersFilter1().Set(mTrigger, GroundLayers), true);
    if (found.empty()) return previousBottomContact;
    // Landing removes the fall and the sideways drift but keeps upward speed, so a launch is not
    // swallowed: (2, -3) becomes (0, 0), while (2, 1) becomes (0, 1).
    if (localSpeed.Y < 0.0f) localSpeed.Y = 0.0f;
    localSpeed.X = 0.0f;
    // The support's speed is turned into the item's frame because Calculate turns the sum back to
    // the world. It goes into the frame speed, not the lasting one; otherwise it would pile up
    // with each step of the ride.
    frameLocalSpeed =
        frameLocalSpeed +
        Nodus::Conversion::ToVector2f(Nodus::Physics::PxScene::CalculateSpeed(found), inverseOrientation);
    return true;
}

void ItemLandingStandardStrategy::Calculate() {
    if (mTrigger == nullptr) throw Nodus::NullReferenceException();
    const Nodus::Orientation2 orientation = mTrigger->Orientation();
    const Nodus::InverseOrientation2 inverse = orientation.Inverse();
    Vector2f own;
    const Vector2f localGravity =
        Nodus::Conversion::ToVector2f(Core::CMDefines::MobsSettings::Physic::Gravity(), inverse);

    // Runs before the side checks and gravity, which work on the speed it has corrected.
    mBottomContact = ProcessBottomContact(mBottomContact, own, mLocalSpeed, inverse);

    Nodus::Physics::PxScene& scene = *mTrigger->Scene();
    const Vector2f position = mTrigger->Position();
    const bool left = !scene
                           .AreaCast(Nodus::Conversion::ToBounds2f(mLeftBoxContact, position, orientation),
                                     StandardFilter::LayersFilter1().Set(mTrigger, GroundLayers), true)
                           .empty();
    // Only speed towards the wall is cut, so an item touching it can still move away.
    if (left && mLocalSpeed.X < 0.0f) mLocalSpeed.X = 0.0f;
    const bool right = !scene
                            .AreaCast(Nodus::Conversion::ToBounds2f(mRightBoxContact, position, orientation),
                                      StandardFilter::LayersFilter1().Set(mTrigger, GroundLayers), true)
                            .empty();
    if (right && mLocalSpeed.X > 0.0f) mLocalSpeed.X = 0.0f;

    if (!mBottomContact) LandingStandardStrategy::ProcessGravity(mLocalSpeed, localGravity, 1.0f);

    mCurrentSpeed = Nodus::Conversion::ToVector2f(own + mLocalSpeed, orientation);
    mTrigger->AddGlobalSpeed(mCurrentSpeed);
    // The model follows the trigger body, not the other way round.
    Model->SetPosition(mTrigger->Position());
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
