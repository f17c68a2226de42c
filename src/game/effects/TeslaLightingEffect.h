#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/particles/ParticleSystem.h"
#include "nodus/base/Random.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Assets::Scripts::Effects {

// Lightning bolts drawn with one particle system: each bolt is a chain of 7 stretched particles through 8
// points, the inner 6 offset sideways and drifting, the ends following the start and end transforms. The
// particles are emitted once and then edited in place, so an attack allocates nothing.
class TeslaLightingEffect : public Host::SceneComponent {
public:
    class LightInstance {
    public:
        enum class State : std::int32_t { Wait = 0, Show = 1, Hide = 2 };

        static constexpr int PointsNum = 6;
        static constexpr int PartsNum = 7;
        static constexpr int PointsCount = PointsNum + 2;

        LightInstance(TeslaLightingEffect& owner, int index);

        void Execute(Host::Transform* start, const Host::Vector3& startOffset, Host::Transform* end);
        void Update(float dTime);
        // Point k of the bolt in the world, by the bolt's frame.
        Host::Vector3 GetPoint(int index) const;
        void CalculateFrameVariables();
        // Reads what still exists of the start and end transforms.
        void UpdateStartAndEndPointsInfos();

        State CurrentState() const { return mState; }
        int Index() const { return mIndex; }
        int FirstParticle() const { return mFirstParticle; }
        float ActivationTime() const { return mActivationTime; }
        float Lifetime() const { return mLifetime; }
        float Elapsed() const { return mElapsed; }
        const std::array<Host::Vector3, PointsCount>& Points() const { return mPoints; }
        const std::array<Host::Vector3, PointsCount>& PointSpeeds() const { return mPointSpeeds; }
        const Host::Vector3& FrameStartPoint() const { return mFrameStartPoint; }
        const Host::Vector3& FrameEndPoint() const { return mFrameEndPoint; }

    private:
        TeslaLightingEffect* mOwner;
        int mIndex;
        int mFirstParticle;
        float mElapsed = 0.0f;
        float mActivationTime = 0.0f;
        float mLifetime = 0.0f;
        State mState = State::Hide;
        Host::Vector3 mStartOffset;
        Host::Vector3 mEndOffset;
        // The transforms' objects, which read as none once destroyed.
        Host::Ref<Host::SceneObject> mStart;
        Host::Ref<Host::SceneObject> mEnd;
        Host::Vector3 mStartPoint;
        Host::Quaternion mStartOrientation;
        Host::Vector3 mEndPoint;
        Host::Vector3 mFrameStartPoint;
        Host::Vector3 mFrameEndPoint;
        Host::Quaternion mFrameOrientation;
        float mFrameLength = 0.0f;
        std::array<Host::Vector3, PointsCount> mPoints{};
        std::array<Host::Vector3, PointsCount> mPointSpeeds{};
    };

    // Editor-set.
    Host::ParticleSystem* Target = nullptr;
    Host::Vector3 LightPointsLocalMovingDirection{-1.0f, 1.0f, 0.0f};
    Host::Vector2 LightPointsAmplitudeRange{0.1f, 0.2f};
    Host::Vector2 LightSpeedAmplitudeRange{0.1f, 0.2f};
    Host::Vector2 LightsLifeTimeRange{0.4f, 0.5f};
    float EndPointDistanceRandom = 0.2f;

    // Makes maxLights bolts and emits their particles once.
    void Initialize(Host::SceneComponent& view, int maxLights);
    // Starts one attack: bolt i from start, offset by emittersLocalOffsets[i] in its frame, to end.
    void Execute(float effectLength, Host::Transform* start, std::span<const Host::Vector3> emittersLocalOffsets,
                 Host::Transform* end);

    int BoltCount() const { return mBoltCount; }
    float EffectLength() const { return mEffectLength; }
    const std::vector<LightInstance>& Bolts() const { return mBolts; }
    const std::vector<Host::Particle>& Particles() const { return mParticles; }
    int Attacks() const { return mAttacks; }
    // Bolts shown so far in the last attack.
    int ShownInLastAttack() const { return mShownInLastAttack; }

    static const Host::Quaternion& AdditionalRotation();
    static const Host::Quaternion& AdditionalParticleRotation();

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    friend class LightInstance;

    float Uniform(float min, float max);
    float Uniform01();

    std::vector<LightInstance> mBolts;
    std::vector<Host::Particle> mParticles;
    int mBoltCount = 1;
    float mEffectLength = 1.0f;
    int mAttacks = 0;
    int mShownInLastAttack = 0;
    // Its own draws, so a bolt takes nothing from the game's generator.
    Nodus::Random mRandom{17};
};

} // namespace Assets::Scripts::Effects
