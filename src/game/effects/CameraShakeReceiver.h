#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/containers/ReuseList.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::Core {
class CameraLevelPart;
class GameContext;
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::Effects {

class CameraShakeSource;

// Turns the camera anchor of its owner's controller by the strongest running shake, each weakened linearly
// with the distance from the camera's target point to the shake, once per displayed frame on the scaled
// frame time (so shakes stand still during the pause). The records are recycled, so warm blows allocate
// nothing.
class CameraShakeReceiver : public Host::SceneComponent {
public:
    // One running shake.
    class SourceInfo {
    public:
        std::int32_t CacheIndex = -1;

        void Initialize(std::int32_t cacheIndex, CameraShakeSource& source);
        // Restarts the record from the source's settings; the position stays until the next update.
        void Reset(CameraShakeSource& source);
        void SourceRemoved();
        // Follows the source and runs the amount down; complete once the timer passed the duration.
        void Update(float deltaTime);

        CameraShakeSource* Source() const { return mSource.get(); }
        const Host::Vector3& Position() const { return mPosition; }
        float CurrentAmount() const { return mCurrentAmount; }
        float Distance() const { return mDistance; }
        bool IsComplete() const { return mComplete; }

    private:
        Host::Ref<CameraShakeSource> mSource;
        float mTimer = 0.0f;
        float mCurrentAmount = 0.0f;
        float mCurrentDuration = 0.0f;
        float mAttenuation = 0.0f;
        float mDistance = 0.0f;
        Host::Vector3 mPosition;
        bool mComplete = false;
    };

    // The live receivers of one game, in the order they joined; a game that ends first lets them go.
    struct Receivers {
        Receivers() = default;
        ~Receivers();
        Receivers(const Receivers&) = delete;
        Receivers& operator=(const Receivers&) = delete;

        std::vector<CameraShakeReceiver*> List;
    };
    static const std::vector<CameraShakeReceiver*>& ReceiversOf(Core::GameContext& game);

    CameraShakeReceiver();
    ~CameraShakeReceiver() override;

    // Editor-set: its controller's anchors are the ones read and turned.
    Core::CameraLevelPart* Owner = nullptr;

    // From now on it hears the sources of the game; a receiver joins once.
    void Join(Core::GameContext& game);
    void Leave();

    void AddSource(CameraShakeSource& source);
    // The record keeps its last position and runs out on its own; a source without a record is ignored.
    void RemoveSource(CameraShakeSource& source);

    std::int32_t Running() const { return mRecords.Count(); }
    const SourceInfo& Record(std::int32_t position) const { return mRecords[position]; }
    int Blows() const { return mBlows; }
    // The largest felt amount of the last frame, degrees.
    float Strongest() const { return mStrongest; }
    // The largest felt amount of any frame so far, degrees.
    float Peak() const { return mPeak; }
    // The Euler angles last given to the camera anchor, degrees.
    const Host::Vector3& AnchorTurn() const { return mAnchorTurn; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Host::Transform* TargetAnchor() const;
    Host::Transform* CameraAnchor() const;

    Nodus::Containers::ReuseList<SourceInfo> mRecords;
    Core::GameContext* mGame = nullptr;
    int mBlows = 0;
    float mStrongest = 0.0f;
    float mPeak = 0.0f;
    Host::Vector3 mAnchorTurn;
};

} // namespace Assets::Scripts::Effects
