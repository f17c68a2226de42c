#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/strategies/BehaviourType.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/base/InverseOrientation2.h"
#include "nodus/base/Object.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// Moves a level object that the physics carries but that has no will of its own: once per step it finds out
// whether the owner's body stands on something, rides what it stands on, keeps the speed of a support it
// leaves, applies gravity and drag to a lasting speed kept in the body's own frame, requests the resulting
// world speed for the next physics step and squeezes pressure damage takers under it.
//
// The owner builds it at its enable, calls OnManagedEnable, runs ManagedFixedUpdate from its per-step
// callback (after the physics step, so the hit flags and measured speeds are those of the step just done)
// and OnManagedDisable at its disable. It never creates or destroys the body.
class LandingStandardStrategy : public Nodus::Object {
public:
    // The carried speed of one step.
    class InfluencingSpeedCache {
    public:
        // 0 when nothing carries; 1 when a catapult-type support ended the sum.
        std::int32_t AttachLinearCount() const { return mAttachLinearCount; }
        // The sum of the supports' speeds, in the body's frame.
        const Nodus::Vector2f& AttachLinearSpeed() const { return mAttachLinearSpeed; }
        Strategies::BehaviourType BehaviourType() const { return mBehaviourType; }

        void Copy(const InfluencingSpeedCache& src) {
            mAttachLinearCount = src.mAttachLinearCount;
            mAttachLinearSpeed = src.mAttachLinearSpeed;
            mBehaviourType = src.mBehaviourType;
        }
        void Fill(Strategies::BehaviourType behaviourType, std::int32_t attachLinearCount,
                  const Nodus::Vector2f& attachLinearSpeed) {
            mBehaviourType = behaviourType;
            mAttachLinearCount = attachLinearCount;
            mAttachLinearSpeed = attachLinearSpeed;
        }

    private:
        std::int32_t mAttachLinearCount = 0;
        Nodus::Vector2f mAttachLinearSpeed;
        Strategies::BehaviourType mBehaviourType = Strategies::BehaviourType::Elevator;
    };

    // The carrying supports found in one step, turned into the body's frame, and what they add up to.
    class InfluencingSpeedCacheCalculator {
    public:
        using Entry = std::pair<Strategies::BehaviourType, Nodus::Vector2f>;

        // Every body whose owner carries (an ICustomVelocityAffector), in cast order.
        void CollectInfluencingSpeeds(std::span<Nodus::Physics::PxBody* const> influencingBodies,
                                      const Nodus::InverseOrientation2& inverseOrientation);
        // Empties the list.
        void CalculateCache(InfluencingSpeedCache& cache);
        // Adds the cache's average speed; nothing for an empty cache.
        static void ApplyAsAttach(Nodus::Vector2f& speed, const InfluencingSpeedCache& cache);

        const std::vector<Entry>& InfluencingLocalSpeeds() const { return mInfluencingLocalSpeeds; }
        void Reserve(std::size_t count) { mInfluencingLocalSpeeds.reserve(count); }

    private:
        std::vector<Entry> mInfluencingLocalSpeeds;
    };

    Nodus::Event<> OnStartFalling;
    Nodus::Event<> OnLanded;
    // Raised in every step in which the request pushes into a side the last physics step blocked.
    Nodus::Event<> OnPushing;

    // The orientation the bottom probe is placed with, and the world axis drag works along.
    static const Nodus::Orientation2 GravitySideOrientation;
    static const Nodus::Vector2f DragAxis;

    explicit LandingStandardStrategy(Common::PhysicalModel& model);
    LandingStandardStrategy(const LandingStandardStrategy&) = delete;
    LandingStandardStrategy& operator=(const LandingStandardStrategy&) = delete;
    ~LandingStandardStrategy() override;

    virtual void OnManagedEnable();
    // Unbinds the owner's events and takes the owner out of the level's per-step list.
    virtual void OnManagedDisable();
    // Rebuilds the probes from the body's local box; nothing without a body.
    virtual void OnBodyBoundsChanged();
    virtual void ManagedFixedUpdate();
    virtual Nodus::Vector2f Position() const;
    virtual Nodus::Vector2f BodySpeed() const;

    // A world speed for the next step only.
    void AddSpeedOneFrame(const Nodus::Vector2f& speed);
    // A world speed added to the lasting speed.
    void AddSpeed(const Nodus::Vector2f& speed);
    void ResetSpeed() { mLocalSpeed = Nodus::Vector2f::Zero; }
    // After a turn of the body: the lasting speed along the body's X is dropped, the rest kept.
    void ChangeOrientation(const Nodus::Orientation2& orientation);

    // Whether the body stands on something, collecting the carrying supports and the squeezed takers.
    bool CheckBottomContact(bool previousBottomContact, const Nodus::InverseOrientation2& inverseOrientation);
    void ProcessBaseContactFriction(Nodus::Vector2f& localSpeed) const { localSpeed.X = 0.0f; }

    static void ProcessGravity(Nodus::Vector2f& localSpeed, const Nodus::Vector2f& localGravity,
                               float gravityScale);
    // The gravity argument is not used.
    static void ProcessDrag(Nodus::Vector2f& localSpeed, const Nodus::Vector2f& localDragAxis,
                            const Nodus::Vector2f& localGravity);
    // Drops the parts of the speed that point into a side the last physics step blocked.
    static void ClipLocalSpeedOnContact(Nodus::Vector2f& localSpeed, const Nodus::Physics::PxBody& body);

    const Nodus::Vector2f& LocalSpeed() const { return mLocalSpeed; }
    float GravityScale() const { return mGravityScale; }
    void SetGravityScale(float value) { mGravityScale = value; }
    // The world speed requested in the step before the last one; inside the events of a step, the one
    // before that step.
    const Nodus::Vector2f& PreviousStepSpeed() const { return mPreviousStepSpeed; }
    // The world speed requested in the last step.
    const Nodus::Vector2f& Speed() const { return mCurrentSpeed; }
    bool BottomContact() const { return mBottomContact; }
    const Nodus::Bounds2f& BottomBoxContact() const { return mBottomBoxContact; }
    const InfluencingSpeedCache& CurrentInfluencingSpeedCache() const { return mInfluencingSpeedCache; }
    const std::vector<Common::IPressureDamageTaker*>& PressureDamageTakers() const {
        return mPressureDamageTakers;
    }

    Common::PhysicalModel& Model;
    float PressureDamage = 1.0f;
    // Supports and squeezed takers the lists have room for from the enable on.
    static constexpr std::size_t ContactsAhead = 8;

protected:
    // The cache of the last step becomes the previous one and this step's list fills the cache.
    void RefreshInfluencingSpeedCaches();

    bool mBottomContact = true;
    bool mPreviousBottomContact = true;
    Nodus::Vector2f mLocalSpeed;
    InfluencingSpeedCacheCalculator mInfluencingSpeedCacheCalculator;
    InfluencingSpeedCache mInfluencingSpeedCache;
    InfluencingSpeedCache mPreviousInfluencingSpeedCache;
    Nodus::Vector2f mExternalSpeedOneFrame;
    Nodus::Bounds2f mBottomBoxContact;
    std::vector<Common::IPressureDamageTaker*> mPressureDamageTakers;
    float mGravityScale = 1.0f;
    Nodus::Vector2f mPreviousStepSpeed;
    Nodus::Vector2f mCurrentSpeed;

private:
    void Unsubscribe();

    // The owner's body events; empty while not bound.
    Nodus::Subscription mBodyCreated;
    Nodus::Subscription mBodyBoundsChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
