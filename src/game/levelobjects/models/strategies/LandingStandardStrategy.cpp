/*
 * Works out, once per step, the world speed a carried body asks of the physics. CheckBottomContact
 * probes under the body and fills two lists, the carrying supports and the squeezed takers;
 * RefreshInfluencingSpeedCaches then boils the supports down to one cache and keeps the cache of
 * the step before. ManagedFixedUpdate adds up a one-step speed, the carried speed and the lasting
 * speed in the body's frame and turns the sum to the world only at the end. The probe box comes
 * from OnBodyBoundsChanged, so that has to run before contact can be found.
 */
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"

#include "game/core/CMDefines.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "game/levelobjects/models/strategies/StandardFilter.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/InterfaceCast.h"
#include "nodus/base/Math.h"
#include "nodus/base/Object.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/step/Step.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

namespace Physic = Core::CMDefines::MobsSettings::Physic;
using Nodus::Direction2;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

namespace {

constexpr float StepTime = Nodus::Step::DeltaTime;
// Thickness of the strip under the box: a lower edge at -0.5 gives a strip from -0.75 to -0.5.
constexpr float BottomProbeDepth = 0.25f;

} // namespace

const Nodus::Orientation2 LandingStandardStrategy::GravitySideOrientation = Nodus::Orientation2::Default;
const Nodus::Vector2f LandingStandardStrategy::DragAxis{1.0f, 0.0f};

// The list is cleared first, so it holds the supports of one cast only. Bodies whose owner is no
// affector add no entry, though CheckBottomContact still counts them as ground.
void LandingStandardStrategy::InfluencingSpeedCacheCalculator::CollectInfluencingSpeeds(
    std::span<PxBody* const> influencingBodies, const Nodus::InverseOrientation2& inverseOrientation) {
    mInfluencingLocalSpeeds.clear();
    for (PxBody* body : influencingBodies) {
        const auto* affector = Nodus::InterfaceCast<const ICustomVelocityAffector>(body->Object);
        if (affector == nullptr) continue;
        mInfluencingLocalSpeeds.emplace_back(
            affector->BehaviourType(),
            Nodus::Conversion::ToVector2f(body->GlobalSpeed + body->GlobalStaticSpeed(), inverseOrientation));
    }
}

// Sums in cast order and stops at the first catapult-type entry. Two elevators at (1, 0) and (3,
// 0) give count 2 and sum (4, 0), which ApplyAsAttach averages to (2, 0). An elevator at (1, 0)
// followed by a catapult type at (0, 6) gives count 1 and sum (1, 6), so nothing is divided and
// later entries are ignored.
void LandingStandardStrategy::InfluencingSpeedCacheCalculator::CalculateCache(InfluencingSpeedCache& cache) {
    if (mInfluencingLocalSpeeds.empty()) {
        cache.Fill(Strategies::BehaviourType::Elevator, 0, Vector2f::Zero);
        return;
    }
    Vector2f sum;
    bool ended = false;
    for (const Entry& entry : mInfluencingLocalSpeeds) {
        sum = sum + entry.second;
        if (IsCatapultType(entry.first)) {
            cache.Fill(entry.first, 1, sum);
            ended = true;
            break;
        }
    }
    if (!ended)
        cache.Fill(Strategies::BehaviourType::Elevator,
                   static_cast<std::int32_t>(mInfluencingLocalSpeeds.size()), sum);
    // CheckBottomContact can return before it collects; emptying the list here keeps such a step
    // from reusing the supports of an earlier one.
    mInfluencingLocalSpeeds.clear();
}

void LandingStandardStrategy::InfluencingSpeedCacheCalculator::ApplyAsAttach(
    Vector2f& speed, const InfluencingSpeedCache& cache) {
    if (cache.AttachLinearCount() > 0)
        speed = speed + cache.AttachLinearSpeed() / static_cast<float>(cache.AttachLinearCount());
}

LandingStandardStrategy::LandingStandardStrategy(Common::PhysicalModel& model) : Model(model) {}

LandingStandardStrategy::~LandingStandardStrategy() = default;

void LandingStandardStrategy::OnManagedEnable() {
    // Made here, so that a landing in play does not grow them.
    mInfluencingSpeedCacheCalculator.Reserve(ContactsAhead);
    mPressureDamageTakers.reserve(ContactsAhead);
    Unsubscribe();
    mBodyCreated = Model.OnBodyCreated.Subscribe([this](Common::PhysicalModel* sender) {
        if (sender != nullptr && sender->Body() != nullptr) OnBodyBoundsChanged();
    });
    mBodyBoundsChanged =
        Model.OnBodyBoundsChanged.Subscribe([this](Common::PhysicalModel*) { OnBodyBoundsChanged(); });
    // A body that exists already may have been announced before the subscription, so the probe is
    // built at once.
    if (Model.Body() != nullptr) OnBodyBoundsChanged();
}

void LandingStandardStrategy::OnManagedDisable() {
    Unsubscribe();
    Model.RemoveFixedUpdateFromList();
}

void LandingStandardStrategy::Unsubscribe() {
    mBodyCreated.Reset();
    mBodyBoundsChanged.Reset();
}

// The local box is turned before the strip is cut, so the strip lies on the world's lower side: a
// box 1 wide and 2 high, turned a quarter, gets a strip 2 wide. The result stays relative to the
// body's position, which CheckBottomContact adds.
void LandingStandardStrategy::OnBodyBoundsChanged() {
    const PxBody* body = Model.Body();
    if (body == nullptr) return;
    const Nodus::Bounds2f turned = Nodus::Conversion::ToBounds2f(body->LocalBounds(), body->Orientation());
    mBottomBoxContact =
        Nodus::Bounds2f(turned.MinX, turned.MinY - BottomProbeDepth, turned.MaxX, turned.MinY);
}

void LandingStandardStrategy::RefreshInfluencingSpeedCaches() {
    // The copy must come first, because CalculateCache overwrites the current cache.
    mPreviousInfluencingSpeedCache.Copy(mInfluencingSpeedCache);
    mInfluencingSpeedCacheCalculator.CalculateCache(mInfluencingSpeedCache);
}

void LandingStandardStrategy::ManagedFixedUpdate() {
    if (Model.ManualControl()) return;
    PxBody* body = Model.Body();
    if (body == nullptr) return;
    const Nodus::Orientation2 orientation = body->Orientation();
    const Nodus::InverseOrientation2 inverse = orientation.Inverse();
    const Vector2f localGravity = Nodus::Conversion::ToVector2f(Physic::Gravity(), inverse);
    const Vector2f localDragAxis = Nodus::Conversion::ToVector2f(DragAxis, inverse);

    mPreviousBottomContact = mBottomContact;
    mBottomContact = CheckBottomContact(mPreviousBottomContact, inverse);
    RefreshInfluencingSpeedCaches();

    // Starts from zero in each step and is never stored in the lasting speed while the body rides;
    // otherwise an elevator at 2 would give 2, then 4, then 6.
    Vector2f carried;
    if (mBottomContact) {
        InfluencingSpeedCacheCalculator::ApplyAsAttach(carried, mInfluencingSpeedCache);
        ProcessBaseContactFriction(mLocalSpeed);
    }
    // On leaving a support its averaged speed moves into the lasting speed, so a body that rode at
    // 2 flies on at 2. The previous cache is used because the current one describes this step's
    // supports. The current cache can still name a catapult type, since CheckBottomContact denies
    // contact for a Catapult but collects its speed.
    if (mPreviousBottomContact && !mBottomContact) {
        if (IsCatapultType(mInfluencingSpeedCache.BehaviourType())) mLocalSpeed.Y = 0.0f;
        InfluencingSpeedCacheCalculator::ApplyAsAttach(mLocalSpeed, mPreviousInfluencingSpeedCache);
    }

    // Taken and cleared before the events below, so a speed that a handler adds with
    // AddSpeedOneFrame is kept for the next step.
    const Vector2f oneStep = mExternalSpeedOneFrame;
    mExternalSpeedOneFrame = Vector2f::Zero;

    // Clipping comes before gravity: a resting body loses last step's downward speed and then gets
    // one step of gravity, so the push into the ground does not build up.
    ClipLocalSpeedOnContact(mLocalSpeed, *body);
    ProcessGravity(mLocalSpeed, localGravity, mGravityScale);
    if (!mBottomContact || carried.X == 0.0f) ProcessDrag(mLocalSpeed, localDragAxis, localGravity);

    mCurrentSpeed = Nodus::Conversion::ToVector2f(oneStep + carried + mLocalSpeed, orientation);
    body->AddGlobalSpeed(mCurrentSpeed);
    Model.UpdatePosition();

    // Only an owner that is a pressure damage source hurts the takers, but the list is emptied
    // either way, because CheckBottomContact only appends and the raw pointers must not outlive
    // the step.
    if (auto* source = Nodus::InterfaceCast<Common::IPressureDamageSource>(&Model)) {
        for (Common::IPressureDamageTaker* taker : mPressureDamageTakers)
            taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Pressure, PressureDamage, source));
    }
    mPressureDamageTakers.clear();

    if ((mCurrentSpeed.X > 0.0f && body->GetGlobalHit(Direction2::Right)) ||
        (mCurrentSpeed.X < 0.0f && body->GetGlobalHit(Direction2::Left)))
        OnPushing.Raise();
    // Both contact flags start as true, so a body that begins on the ground raises nothing in its
    // first step, while one that begins in the air raises OnStartFalling.
    if (mBottomContact && !mPreviousBottomContact) OnLanded.Raise();
    if (mPreviousBottomContact && !mBottomContact) OnStartFalling.Raise();

    mPreviousStepSpeed = mCurrentSpeed;
}

Vector2f LandingStandardStrategy::Position() const {
    const PxBody* body = Model.Body();
    return body != nullptr ? body->Position() : Model.Position();
}

Vector2f LandingStandardStrategy::BodySpeed() const {
    const PxBody* body = Model.Body();
    return body != nullptr ? body->GlobalSpeed : Vector2f::Zero;
}

// Calls within one step add up. The speed is turned into the body's frame at the time of the call,
// so if the body turns before the step, the speed turns with it.
void LandingStandardStrategy::AddSpeedOneFrame(const Vector2f& speed) {
    mExternalSpeedOneFrame =
        mExternalSpeedOneFrame + Nodus::Conversion::ToVector2f(speed, Model.Orientation().Inverse());
}

void LandingStandardStrategy::AddSpeed(const Vector2f& speed) {
    mLocalSpeed = mLocalSpeed + Nodus::Conversion::ToVector2f(speed, Model.Orientation().Inverse());
}

void LandingStandardStrategy::ChangeOrientation(const Nodus::Orientation2&) {
    mLocalSpeed.X = 0.0f;
}

bool LandingStandardStrategy::CheckBottomContact(bool previousBottomContact,
                                                 const Nodus::InverseOrientation2& inverseOrientation) {
    PxBody* body = Model.Body();
    if (body == nullptr) return false;
    const Direction2 down = Physic::GravityDirection();
    // A falling body needs a real downward hit to land, while a standing one only needs the probe
    // to find something. A support that drops 0.1 away therefore keeps its rider, but a faller 0.1
    // above the ground has not landed yet.
    if (!previousBottomContact && !body->GetGlobalHit(down)) return false;

    const Nodus::Bounds2f probe =
        Nodus::Conversion::ToBounds2f(mBottomBoxContact, body->Position(), GravitySideOrientation);
    const auto& found = body->Scene()->AreaCast(
        probe, StandardFilter::LayersFilter1().Set(body, PxLayer::Body | PxLayer::Compensator), true);
    if (found.empty()) return false;

    const Direction2 up = Physic::GravityOppositeDirection();
    bool result = true;
    for (PxBody* support : found) {
        if (const auto* affector = Nodus::InterfaceCast<const ICustomVelocityAffector>(support->Object)) {
            // One Catapult denies contact even with plain ground beside it; the loop goes on, so
            // takers are still gathered and speeds still collected.
            if (affector->BehaviourType() == Strategies::BehaviourType::Catapult) result = false;
        } else if (auto* taker = Nodus::InterfaceCast<Common::IPressureDamageTaker>(support->Object)) {
            // Squeezed means blocked above and below at once. The search keeps a taker found
            // through several bodies from being hurt more than once in a step.
            if (support->GetGlobalHit(up) && support->GetGlobalHit(down) &&
                std::find(mPressureDamageTakers.begin(), mPressureDamageTakers.end(), taker) ==
                    mPressureDamageTakers.end())
                mPressureDamageTakers.push_back(taker);
        }
    }
    mInfluencingSpeedCacheCalculator.CollectInfluencingSpeeds(found, inverseOrientation);
    return result;
}

void LandingStandardStrategy::ProcessGravity(Vector2f& localSpeed, const Vector2f& localGravity,
                                             float gravityScale) {
    const Vector2f direction = Vector2f::Normalize(localSpeed);
    const Vector2f gravityDirection = Vector2f::Normalize(localGravity);
    localSpeed = localSpeed + localGravity * StepTime * gravityScale;
    const float along = Vector2f::Project(localSpeed, gravityDirection).Length();
    // The projected length has no sign, so the dot product is what spares a fast rise from the
    // cap. With a cap of 10, a straight fall at 10 that gains 0.5 has an excess of 0.5, which is
    // taken off again and leaves 10.
    if (along > Physic::MaxGravitySpeed && Vector2f::Dot(localGravity, localSpeed) > 0.0f) {
        const Vector2f excess = gravityDirection * (along - Physic::MaxGravitySpeed);
        localSpeed = localSpeed - Vector2f::Project(excess, direction);
    }
}

void LandingStandardStrategy::ProcessDrag(Vector2f& localSpeed, const Vector2f& localDragAxis,
                                          const Vector2f&) {
    const Vector2f axial = Vector2f::Project(Vector2f::Normalize(localSpeed), localDragAxis);
    const float sign = Vector2f::Dot(axial, localDragAxis) > 0.0f ? 1.0f : -1.0f;
    const float drag = Physic::Drag * StepTime;
    localSpeed = (localSpeed - axial) + localDragAxis * sign * Nodus::Math::Max(axial.Length() - drag, 0.0f);
}

void LandingStandardStrategy::ClipLocalSpeedOnContact(Vector2f& localSpeed, const PxBody& body) {
    // Each test also looks at the sign, so a speed leading away from the blocked side survives: an
    // upward 3 is kept while the bottom is still hit.
    if (body.GetLocalHit(Direction2::Top) && localSpeed.Y > 0.0f) localSpeed.Y = 0.0f;
    if (body.GetLocalHit(Direction2::Bottom) && localSpeed.Y < 0.0f) localSpeed.Y = 0.0f;
    if (body.GetLocalHit(Direction2::Left) && localSpeed.X < 0.0f) localSpeed.X = 0.0f;
    if (body.GetLocalHit(Direction2::Right) && localSpeed.X > 0.0f) localSpeed.X = 0.0f;
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
