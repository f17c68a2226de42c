/*
 * Moves a small decoration in fixed steps through a loop of two states. Run spends a path budget
 * and probes for wall before each move; Wait counts down a pause, then turns by one heading and
 * draws the next path. Both report their changes through SetStatus. Run ends in two ways: a
 * used-up path draws a new pause and turning direction, while a missing brick gives no pause and
 * keeps the direction, so the cockroach goes on turning the same way until a heading leads along
 * the wall.
 */
#include "game/levelobjects/models/mobs/CockroachModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/static/bricks/BrickModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxScene.h"
#include "nodus/step/Step.h"

#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

namespace {

// The side of a brick probe's square.
constexpr float CockroachProbeSize = 1.0f / 64.0f;
constexpr float CockroachDegreesToRadians = 3.1415927f / 180.0f;

} // namespace

CockroachModel::CockroachModel() {
    // The probes find a brick or two; the list never grows past this in a step.
    mBrickModels.reserve(8);
}

CockroachModel::~CockroachModel() = default;

void CockroachModel::SetCockroachType(CockroachType type) {
    mCockroachType = type;
    RebuildDependencies();
}

float CockroachModel::ToAngle(std::int32_t angel) {
    // The second remainder is for negative input, since % keeps the sign in C++: -1 gives -1, then
    // 11, which is 345 degrees. Counting up past the end folds too: 12 gives 0, which is 15
    // degrees.
    const std::int32_t index = ((angel % Headings) + Headings) % Headings;
    return static_cast<float>(index) * 30.0f + 15.0f;
}

void CockroachModel::Binding() {
    Primary::Binding();
    AddFixedUpdateToList();
}

void CockroachModel::ManagedFixedUpdate() {
    if (mCockroachStatus == CockroachStatus::Run)
        Run();
    else
        Wait();
}

void CockroachModel::SetStatus(CockroachStatus status) {
    // Stored before the event, so a listener that calls Status() sees the new state.
    mCockroachStatus = status;
    OnStatus.Raise(status);
}

bool CockroachModel::BrickAt(const Nodus::Vector2f& point) {
    Core::Gameplay::LevelWorld* world = World();
    // Without a scene the answer is no brick, which keeps the cockroach where it is.
    if (world == nullptr || world->PxScene() == nullptr) return false;
    world->PxScene()->AreaCast<Static::BrickModel>(
        Nodus::Conversion::ToBounds2f(point, Nodus::Vector2f(CockroachProbeSize, CockroachProbeSize)), nullptr,
        mBrickModels);
    const bool found = !mBrickModels.empty();
    // Clearing keeps the reserved capacity and leaves no brick pointers for the next probe to
    // count.
    mBrickModels.clear();
    return found;
}

void CockroachModel::Run() {
    const float stride = mMoveSpeed * Nodus::Step::DeltaTime;
    // The budget is spent before the wall is probed, so a blocked step costs path as well, and the
    // step that uses it up does not move.
    mPath -= stride;
    if (mPath <= 0.0f) {
        StartWaiting();
        return;
    }
    const float radians = ToAngle(mAngel) * CockroachDegreesToRadians;
    const Nodus::Vector2f heading(std::cos(radians), std::sin(radians));
    const Nodus::Vector2f candidate = Position() + heading * stride;
    // The probes start from the candidate position, so a step off the wall is refused before it is
    // made. At heading 4, 135 degrees, they lie 0.2 to the left and 0.2 above. Headings sit 15
    // degrees off the axes, so neither component is zero.
    const bool bricks =
        BrickAt(candidate + Nodus::Vector2f(heading.X < 0.0f ? -mCliff : mCliff, 0.0f)) &&
        BrickAt(candidate + Nodus::Vector2f(0.0f, heading.Y < 0.0f ? -mCliff : mCliff));
    if (bricks) {
        SetPosition(candidate);
        return;
    }
    mWaitRestTime = 0.0f;
    SetStatus(CockroachStatus::Wait);
}

void CockroachModel::Wait() {
    if (mWaitRestTime > 0.0f) {
        mWaitRestTime -= Nodus::Step::DeltaTime;
        return;
    }
    mAngel += mDirectionOfRotation == 0 ? 1 : -1;
    // Only the downward end is wrapped here. Counting up may pass 11; ToAngle folds that, but
    // Heading() returns the number as it stands.
    if (mAngel < 0) mAngel = Headings - 1;
    // At most 1.2, which lasts about 2.4 seconds at the default speed of 0.5. A remainder of 0
    // ends the run on its first step, so the cockroach just turns on the spot.
    mPath = static_cast<float>(mRandom.Next() % 5) * 0.3f;
    transform().SetRotation(Host::Quaternion::Euler({0.0f, 0.0f, ToAngle(mAngel)}));
    SetStatus(CockroachStatus::Run);
}

void CockroachModel::StartWaiting() {
    mDirectionOfRotation = mRandom.Next() % 2;
    // The pause is at most 0.63 seconds; a remainder of 0 lets the next step turn at once.
    mWaitRestTime = static_cast<float>(mRandom.Next() % 10) * 0.07f;
    SetStatus(CockroachStatus::Wait);
}

void CockroachModel::Declare(ClassTable& table) {
    table.Class<CockroachModel, Common::PositionedModel>("CockroachModel")
        .Field("mMoveSpeed", &CockroachModel::mMoveSpeed)
        .Field("mCockroachType", &CockroachModel::mCockroachType)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
