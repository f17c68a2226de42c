#pragma once

#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/MobAccessors.h"
#include "nodus/base/Event.h"
#include "nodus/base/Random.h"
#include "nodus/base/Vector2f.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {
class BrickModel;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

enum class CockroachStatus : std::int32_t { Run = 0, Wait = 1 };

// The cockroach: a bodiless decoration that dashes about on brick walls. It waits, turns one of its twelve
// headings on, dashes a random length while two probes ahead of it, one to the side and one above or below,
// both find bricks, and stops where they do not. It takes and deals no damage.
class CockroachModel : public Common::Primary<Common::PositionedModel>,
                       public virtual Common::IMoveSpeed,
                       public virtual ICockroach {
public:
    static constexpr std::int32_t Headings = 12;
    // How far ahead the brick probes look.
    static constexpr float mCliff = 0.2f;

    Nodus::Event<CockroachStatus> OnStatus;

    CockroachModel();
    ~CockroachModel() override;

    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float value) override { mMoveSpeed = value; }
    CockroachType GetCockroachType() const override { return mCockroachType; }
    // Rebuilds what depends on the cockroach, its view among them.
    void SetCockroachType(CockroachType type) override;

    // The heading index's angle in degrees: 15, 45, ..., 345.
    static float ToAngle(std::int32_t angel);
    std::int32_t Heading() const { return mAngel; }
    CockroachStatus Status() const { return mCockroachStatus; }
    float Path() const { return mPath; }
    float WaitRestTime() const { return mWaitRestTime; }

    void Binding() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

private:
    void Run();
    void Wait();
    void StartWaiting();
    void SetStatus(CockroachStatus status);
    // Whether a brick lies in the small square around the point.
    bool BrickAt(const Nodus::Vector2f& point);

    float mMoveSpeed = 0.5f;
    CockroachType mCockroachType = CockroachType::Normal;
    std::int32_t mAngel = 0;
    float mPath = 0.0f;
    std::int32_t mDirectionOfRotation = 0;
    float mWaitRestTime = 0.1f;
    CockroachStatus mCockroachStatus = CockroachStatus::Wait;
    Nodus::Random mRandom;
    std::vector<Static::BrickModel*> mBrickModels;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
