/*
 * Runs two detectors that swing a probe back and forth and report when it meets a body with a
 * watched label. Enabling builds the filter and the trigger area, then joins the fixed-update
 * list. From there Trigger keeps mCount from contacts, and ManagedFixedUpdate advances the swing
 * and calls the subclass's Probe while that count is not zero. Both paths share mPrevStatus, which
 * makes the start and end ports fire on changes rather than on every step. The front model probes
 * with a thin box, the side model with a ray.
 */
#include "game/levelobjects/models/static/observers/ObserverModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/static/props/SceneryBodies.h"
#include "game/levelobjects/models/static/triggers/TriggerModels.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Static {

namespace {

constexpr float ProbeHalfWidth = 1.0f / 64.0f;

// Turns a missing area into an exception at enable time instead of dereferencing null.
Nodus::Bounds2f BoxOf(const Utils::BoundsRect* rect) {
    if (rect == nullptr) throw Nodus::NullReferenceException();
    return *rect;
}

// Returns the table entry so that each model can chain its own fields after the shared ones.
template <class T> auto DeclareCommon(ClassTable& table, const std::string& name) {
    return table.Class<T, Common::PositionedModel>(name)
        .Field("OnPort", &T::OnPort)
        .Field("OffPort", &T::OffPort)
        .Field("StartOfContactPort", &T::StartOfContactPort)
        .Field("EndOfContactPort", &T::EndOfContactPort)
        .Field("mLabel", &T::mLabel)
        .Field("mCounter", &T::mCounter)
        .Field("Work", &T::Work)
        .Port("OnHighOnPort", &T::OnHighOnPort)
        .Port("OnHighOffPort", &T::OnHighOffPort);
}

} // namespace

// The list is read from the model at every call, so changed labels apply from the next comparison
// without rebuilding the filter.
bool ObserverFrontFilter::Compare(const Nodus::Physics::PxBody* body) const {
    if (mExternalLabels == nullptr) return false;
    const std::vector<std::string>& watched = mExternalLabels->GetExternalLabels();
    if (watched.empty()) return false;
    const Common::ILabel* labelled = LabelOf(body);
    return labelled != nullptr && std::find(watched.begin(), watched.end(), labelled->GetLabel()) != watched.end();
}

Nodus::Physics::PxScene& ObserverModelBase::Scene() const {
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    return *World()->PxScene();
}

// The callback captures this, so the trigger must not outlive the model; DisableObserver is where
// it is destroyed.
Nodus::Physics::PxBody* ObserverModelBase::MakeTrigger(const Nodus::Bounds2f& box) {
    return Scene().CreateTrigger(
        box, Position(), Orientation(),
        [this](Nodus::Physics::PxBody* first, Nodus::Physics::PxBody* second, Nodus::Physics::PxContact contact) {
            Trigger(first, second, contact);
        },
        this);
}

// End is sent even though nothing was seen, so whatever the port drives starts from the no-contact
// state. mCounter is left alone, so the swing continues from its last phase.
void ObserverModelBase::EnableObserver() {
    mCount = 0;
    mPrevStatus = false;
    if (EndOfContactPort != nullptr) EndOfContactPort->Execute();
    AddFixedUpdateToList();
}

void ObserverModelBase::DisableObserver() {
    DestroySceneryBody(*this, mTrigger);
}

void ObserverModelBase::RaiseEnd() {
    mPrevStatus = false;
    if (EndOfContactPort != nullptr) EndOfContactPort->Execute();
}

void ObserverModelBase::Trigger(Nodus::Physics::PxBody*, Nodus::Physics::PxBody* second,
                                Nodus::Physics::PxContact contact) {
    if (mObserverFilter == nullptr || !mObserverFilter->Compare(second)) return;
    if (contact == Nodus::Physics::PxContact::Begin) {
        ++mCount;
    } else if (contact == Nodus::Physics::PxContact::End) {
        // The value before the decrement is tested: with two watched bodies inside, the first to
        // leave gives 2 and nothing happens, the second gives 1 and ends a running detection.
        const std::int32_t before = mCount--;
        if (before == 1 && mPrevStatus) RaiseEnd();
    }
}

void ObserverModelBase::OnHighOnPort() {
    Work = true;
    OnWorkChange.Raise(Work);
    AddFixedUpdateToList();
}

// The count is kept and Trigger goes on updating it while the swing is stopped, so after On a body
// still inside can be detected again and raise a new start.
void ObserverModelBase::OnHighOffPort() {
    Work = false;
    OnWorkChange.Raise(Work);
    RemoveFixedUpdateFromList();
    if (mPrevStatus) RaiseEnd();
}

void ObserverModelBase::ManagedFixedUpdate() {
    // The phase is in radians: at 0.05 a step, a full swing takes about 126 steps. A phase of 0.05
    // gives a sine near 0.05 and an angle near 0.026; the peak is 0.5235988, or 30 degrees.
    mCounter += SwingSpeed;
    const float s = std::sin(mCounter);
    Angle = s * MaxDeflectionAngle;
    OnAngleChange.Raise(Angle);
    // Listeners have the new angle by now, but the scene query is spared when the area is empty.
    // No end is lost, as Trigger raises it when the last body leaves.
    if (mCount == 0) return;
    const bool met = Probe(s);
    if (met && !mPrevStatus) {
        mPrevStatus = true;
        if (StartOfContactPort != nullptr) StartOfContactPort->Execute();
    } else if (!met && mPrevStatus) {
        RaiseEnd();
    }
}

void ObserverFrontModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // The filter comes before the trigger because Trigger ignores every contact while there is no
    // filter.
    mObserverFilter = std::make_unique<ObserverFrontFilter>(this);
    if (mTrigger == nullptr) mTrigger = MakeTrigger(LocalBounds());
    EnableObserver();
}

void ObserverFrontModel::OnManagedDisable() {
    DisableObserver();
    Primary::OnManagedDisable();
}

bool ObserverFrontModel::Probe(float s) {
    // At s = 1 the offset is -0.5 and the box spans x from -0.515625 to -0.484375; at s = 0 it is
    // centred on the model.
    const float offset = -s * 0.5f;
    const Nodus::Bounds2f local(offset - ProbeHalfWidth, -0.5f, offset + ProbeHalfWidth, 0.5f);
    return !Scene().AreaCast(Nodus::Conversion::ToBounds2f(local, Position(), Orientation()), mObserverFilter.get())
                .empty();
}

void ObserverFrontModel::Declare(ClassTable& table) {
    DeclareCommon<ObserverFrontModel>(table, "ObserverFrontModel").Field("mLabels", &ObserverFrontModel::mLabels);
}

void ObserverSideModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mObserverFilter = std::make_unique<ObserverFilter>(this);
    if (mTrigger == nullptr) mTrigger = MakeTrigger(BoxOf(mTriggerArea));
    // Read outside the null check below because the ray's starting point needs this box even when
    // the wall already exists.
    const Nodus::Bounds2f wall1 = BoxOf(mBodyArea1);
    if (mBody1 == nullptr) mBody1 = CreateSceneryBody(*this, wall1);
    if (mBody2 == nullptr) mBody2 = CreateSceneryBody(*this, BoxOf(mBodyArea2));
    mBeginPoint = Nodus::Conversion::ToVector2f(Nodus::Vector2f((wall1.MinX + wall1.MaxX) / 2.0f, wall1.MinY),
                                                Orientation()) +
                  Position();
    EnableObserver();
}

void ObserverSideModel::OnManagedDisable() {
    DisableObserver();
    DestroySceneryBody(*this, mBody1);
    DestroySceneryBody(*this, mBody2);
    Primary::OnManagedDisable();
}

// The end is measured from Position(), not from mBeginPoint. At angle 0 it lies 1.8 straight down
// in local space; at the 30-degree peak it is 0.9 to the side and about 1.56 down.
Nodus::Vector2f ObserverSideModel::EndPoint() const {
    const Nodus::Vector2f swung = Nodus::Vector2f::Rotate(Nodus::Vector2f(0.0f, -RayLength), -Angle);
    return Position() + Nodus::Conversion::ToVector2f(swung, Orientation());
}

bool ObserverSideModel::Probe(float) {
    return !Scene().RayCast(mBeginPoint, EndPoint(), mObserverFilter.get()).empty();
}

void ObserverSideModel::Declare(ClassTable& table) {
    DeclareCommon<ObserverSideModel>(table, "ObserverSideModel")
        .Field("mExternalLabels", &ObserverSideModel::mExternalLabels)
        .Field("mTriggerArea", &ObserverSideModel::mTriggerArea)
        .Field("mBodyArea1", &ObserverSideModel::mBodyArea1)
        .Field("mBodyArea2", &ObserverSideModel::mBodyArea2);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
