#include "../heromisc/InteractionFixture.h"
#include "HazardFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/static/bricks/BorderModel.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/SawModel.h"

#include <cstdint>
#include <string>

namespace TrackStepAllocationTests {
namespace {

using InteractionTests::InteractionTest;
namespace Models = Assets::Scripts::LevelObjects::Models;
using Models::Static::MovePlatformModel;
using Models::Static::SawModel;
using Nodus::Direction2;

class TrackStepAllocationTest : public InteractionTest {
protected:
    void Wall(const std::string& name, float x, float y) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->Root->transform());
        object->transform().SetPosition({x, y, 0.0f});
        auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        object->AddComponent<Models::Static::BorderModel>()->Rect = rect;
    }
    // A closed gate three units high standing on a wall block, whose leaf turns travellers back.
    void Gate(const std::string& name, float x, float y) {
        Wall(name + "Base", x, y - 2.0f);
        Place<Models::Portals::Gate1Model>("portals/Gate1Model", name, x, y);
    }
};

// A platform shuttling between two gates and two saws meeting head-on between two others, each on the
// content's machine, with something beside the saws' way to cut: once they have been round, going round again
// allocates nothing.
TEST_F(TrackStepAllocationTest, WarmPlatformsAndSawsStepWithoutAllocating) {
    Load();
    Gate("PlatformLeftGate", 9.0f, 8.0f);
    Gate("PlatformRightGate", 21.0f, 8.0f);
    auto& platform = Place<MovePlatformModel>("static/MovePlatformModel", "Platform", 15.0f, 8.0f);
    Gate("SawLeftGate", 11.0f, 4.5f);
    Gate("SawRightGate", 19.0f, 4.5f);
    auto& left = Place<SawModel>("static/SawModel", "LeftSaw", 13.0f, 4.0f);
    auto& right = Place<SawModel>("static/SawModel", "RightSaw", 17.0f, 4.0f);
    right.mDirection = Direction2::Left;
    Host::SceneObject* cutObject = Host::SceneObject::Create("Cut", &level->Root->transform());
    auto* cut = cutObject->AddComponent<HazardTests::Victim<Models::Common::IPhysicalDamageTaker>>();
    cut->Rect = cutObject->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    cut->Rect->SetMinX(-0.1f);
    cut->Rect->SetMaxX(0.1f);
    cut->Rect->SetMinY(-0.1f);
    cut->Rect->SetMaxY(0.1f);
    cutObject->transform().SetPosition({14.0f, 4.42f, 0.0f});
    Start();
    left.TurnOn();
    right.TurnOn();
    std::int32_t platformTurns = 0;
    platform.OnChangeMovingDirection.Add([&] { ++platformTurns; });
    // Ten units between the leaves: a platform's round takes about twelve seconds.
    Tick(900);
    ASSERT_GE(platformTurns, 2);
    ASSERT_FALSE(cut->Hits.empty());
    const std::size_t cuts = cut->Hits.size();
    const std::int32_t turns = platformTurns;
    const std::uint64_t before = Bench::AllocationCount();
    Tick(900);
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_GE(platformTurns, turns + 2);
    EXPECT_GT(cut->Hits.size(), cuts);
    EXPECT_TRUE(platform.Moving());
    EXPECT_GT(platform.Position().X, 9.5f);
    EXPECT_LT(platform.Position().X, 20.5f);
    for (const SawModel* saw : {&left, &right}) {
        EXPECT_GT(saw->Position().X, 11.5f);
        EXPECT_LT(saw->Position().X, 18.5f);
    }
}

} // namespace
} // namespace TrackStepAllocationTests
