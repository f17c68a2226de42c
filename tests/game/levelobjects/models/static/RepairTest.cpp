/*
 * Drives a pump through its repair states by calling its port handlers, then runs its repair
 * routine against the game's progress. The state the pump holds and the one stored in the progress
 * are separate, and the test checks that the repair changes only the stored one.
 */
#include "../heromisc/InteractionFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/gameplay/LevelServices.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"

namespace RepairTests {

using namespace InteractionTests;
using Assets::Scripts::Core::ProgressManager;
using Assets::Scripts::Core::GameContext;
using Assets::Scripts::Core::RepairState;
using Models::Static::Interactive::PumpModel;
namespace Flooding = Assets::Scripts::Core::CMDefines::Progress::Part3::Flooding;

using RepairTest = InteractionTest;

// The ports set the state, the hero may use the machine only while it awaits payment, and the workshop's repair
// marks the progress, not the machine, once its time is over.
TEST_F(RepairTest, APumpIsUsableOnlyInFixAndItsRepairMarksTheProgressAfterItsTime) {
    Load();
    // The pump is placed at the hero's own x, so he is within reach all along and only its state
    // decides whether he can use it.
    auto& pump = Place<PumpModel>("interactive/PumpModel", "Pump", 6.0f);
    Start();
    std::vector<RepairState> states;
    // Subscribed after Start, so the list begins with the first change made by the test.
    pump.OnWorkStateChanged.Add([&](RepairState state) { states.push_back(state); });
    Frames(2);
    EXPECT_FALSE(pump.CanInteract());
    EXPECT_EQ(interaction->ReadyToInteractObject(), nullptr) << "tracked, never usable while broken";
    pump.OnHighFixPort();
    EXPECT_TRUE(pump.CanInteract());
    // CanInteract follows the port at once, but the interaction picks its ready object while
    // frames run.
    Frames(2);
    EXPECT_EQ(interaction->ReadyToInteractObject(), &pump);
    pump.OnHighWorksPort();
    EXPECT_FALSE(pump.CanInteract());
    pump.OnHighBrokenPort();
    EXPECT_EQ(states, (std::vector<RepairState>{RepairState::Fix, RepairState::Works, RepairState::Broken}));

    const auto* repairs = level->Services().RequireDefinitions().RepairDefines;
    ASSERT_NE(repairs, nullptr);
    EXPECT_EQ(pump.GetRepairCost(), repairs->Get(Flooding::PumpDefinitionId).Cost);

    // The -1 stays unless OnStartRepair fires during StartRoutine itself.
    float started = -1.0f;
    pump.OnStartRepair.Add([&] { started = Now(); });
    pump.StartRoutine(pump.Repair());
    EXPECT_GE(started, 0.0f);
    // The three second limit ends the wait if the progress is never marked, and the checks below
    // then fail instead of the test hanging.
    while (GameContext::Current().Progress().GetRepairState(Flooding::PumpStatus) != RepairState::Works && Now() - started < 3.0f)
        Frames(1);
    EXPECT_EQ(GameContext::Current().Progress().GetRepairState(Flooding::PumpStatus), RepairState::Works);
    EXPECT_NEAR(Now() - started, 2.0f, 2 * Nodus::Step::DeltaTime);
    // Still Broken from the last port call.
    EXPECT_EQ(pump.RepairStateValue(), RepairState::Broken);
    // The progress belongs to the current game context, not to this level, so the state is put
    // back rather than left at Works.
    GameContext::Current().Progress().SetRepairState(Flooding::PumpStatus, RepairState::Broken);
}

} // namespace RepairTests
