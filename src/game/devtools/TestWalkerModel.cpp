/*
 * Runs a walking body for test rooms: a state machine is built from the editor-set definition, the
 * strategy moves the body, and the strategy's events raise the counters. Enabling sets all this up
 * and joins the fixed update list; a fixed update sets "Move" and then steps the strategy;
 * disabling takes the machine down. The "Move" pointer belongs to the machine and must not outlive
 * it.
 */
#include "game/devtools/TestWalkerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::DevTools {

TestWalkerModel::TestWalkerModel() = default;

// Defined here, where the machine type is complete: the header only forward-declares it, and the
// owning pointer needs the full type to delete it.
TestWalkerModel::~TestWalkerModel() = default;

Nodus::StateMachine::ISmMachine& TestWalkerModel::Machine() const {
    if (!mMachine) throw Nodus::InvalidOperationException("the walker has no machine");
    return *mMachine;
}

void TestWalkerModel::OnManagedEnable() {
    // The counters start from zero at each enable, so Events() covers the time since the last one.
    mCounts = {};
    mMachine = LevelObjects::Models::Mobs::CreateObjectMachine(*this, StateMachine);
    mMove = &mMachine->GetBool("Move");
    Primary::OnManagedEnable();
    auto* strategy = Strategy();
    strategy->OnManagedEnable();
    strategy->OnJump.Add([this] { ++mCounts.Jumps; });
    strategy->OnLanded.Add([this] { ++mCounts.Landings; });
    strategy->OnStartFalling.Add([this] { ++mCounts.Falls; });
    strategy->OnTopCollision.Add([this] { ++mCounts.TopHits; });
    AddFixedUpdateToList();
}

void TestWalkerModel::OnManagedDisable() {
    Primary::OnManagedDisable();
    // The borrowed "Move" pointer is cleared before the machine that owns the flag is disposed and
    // freed.
    mMove = nullptr;
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void TestWalkerModel::ManagedFixedUpdate() {
    if (Strategy() == nullptr) return;
    // Set before the strategy steps, so that this very step sees the wish to walk. With Walk off
    // the flag is left as it is, not cleared.
    if (Walk) mMove->Set(true);
    Strategy()->ManagedFixedUpdate();
}

void TestWalkerModel::ChangeDirectionOnEnter() {
    ++mCounts.Turns;
    if (!TurnAround) return;
    const Nodus::Orientation2 orientation = Orientation();
    // Only the flip is toggled; the rotation is passed on unchanged. Two turns therefore restore
    // the first orientation.
    SetOrientation(
        {orientation.Rotation, orientation.Flip == Nodus::Flip2::No ? Nodus::Flip2::Yes : Nodus::Flip2::No});
}

void TestWalkerModel::Declare(ClassTable& table) {
    table.Class<TestWalkerModel, LevelObjects::Models::Common::StrategyFlipModel>("TestWalkerModel")
        .Field("StateMachine", &TestWalkerModel::StateMachine)
        .Field("Walk", &TestWalkerModel::Walk)
        .Field("TurnAround", &TestWalkerModel::TurnAround)
        .Method("ChangeDirectionOnEnter", &TestWalkerModel::ChangeDirectionOnEnter);
}

} // namespace Assets::Scripts::DevTools
