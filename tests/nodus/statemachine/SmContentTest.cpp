/*
 * Loads the walker and switch definitions from the content directory and drives them as a game
 * object would. A test sets the machine's inputs through the cells of mHandle, advances the scene
 * with Steps, and then checks the current state, the output cells and the owner's Log. The
 * machines call back into the owner by method name, and the Log keeps the order of those calls.
 */
#include "nodus/base/Object.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/variant/Var.h"
#include "support/SmTestMethods.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Nodus::StateMachine;
using testing::ElementsAre;

// CreateMachine takes a text, so the file is read into a Var tree and written out again as JSON.
std::string Content(const std::string& file) {
    return Nodus::Variant::Var::SaveToStringJson(
        Nodus::Variant::Var::LoadFromFileJson(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/" + file));
}

class Mechanism final : public Nodus::Object {
public:
    void ChangeDirectionOnEnter() { Log.emplace_back("ChangeDirection"); }
    void ClosedOnEnter() { Log.emplace_back("Closed"); }
    void OpenedOnEnter() { Log.emplace_back("Opened"); }
    void PressingOnEnter() { Log.emplace_back("Pressing"); }

    std::vector<std::string> Log;
};

// The definitions reach the owner's methods by these names, so they have to match the spelling in
// the content files.
const TestSupport::SmTestMethods kMethods = TestSupport::SmTestMethods().Class<Mechanism>({
    {"ChangeDirectionOnEnter", &Mechanism::ChangeDirectionOnEnter},
    {"ClosedOnEnter", &Mechanism::ClosedOnEnter},
    {"OpenedOnEnter", &Mechanism::OpenedOnEnter},
    {"PressingOnEnter", &Mechanism::PressingOnEnter},
});

class SmContent : public testing::Test {
protected:
    // Installed before Load, so the methods are there when a definition's expressions are bound.
    SmContent() { kMethods.InstallOn(mScene); }

    // Has to come before Steps and State, which work on the machine made here. State follows the
    // first layer only.
    void Load(const std::string& file) {
        mHandle = mScene.CreateMachine(mOwner, "Owner", Content(file));
        mLayer = mScene.FindMachine("Owner")->Layers().front().get();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) mScene.Update(true);
    }
    std::string State() const { return mLayer->CurrentState()->Name(); }

    SmScene mScene;
    Mechanism mOwner;
    std::unique_ptr<ISmMachine> mHandle;
    SmLayer* mLayer = nullptr;
};

// The walker binds every variable a walk-and-jump controller takes, with the
// controller's types, and walks, jumps, falls, lands and turns by them.
TEST_F(SmContent, TheWalkerDrivesAWalkAndJumpController) {
    Load("walker.json");
    SmFloat& moveSpeed = mHandle->GetFloat("MoveSpeed");
    EXPECT_GT(moveSpeed.Get(), 0.0f);
    SmBool& move = mHandle->GetBool("Move");
    SmBool& jump = mHandle->GetBool("Jump");
    SmBool& fly = mHandle->GetBool("Fly");
    SmBool& landed = mHandle->GetBool("Landed");
    SmBool& obstacle = mHandle->GetBool("Obstacle");
    SmBool& emptiness = mHandle->GetBool("Emptiness");
    for (const char* sensed : {"ManualMove", "TopHit", "Danger", "Npc", "Pushing"}) mHandle->GetBool(sensed);

    Steps(2);
    EXPECT_EQ(State(), "Walk");
    EXPECT_TRUE(move.Get());

    obstacle.Set(true);
    Steps(2);
    EXPECT_EQ(State(), "Jump");
    EXPECT_TRUE(jump.Get());

    obstacle.Set(false);
    fly.Set(true);
    Steps(2);
    EXPECT_EQ(State(), "Fall");
    EXPECT_FALSE(jump.Get());
    EXPECT_FALSE(move.Get());
    EXPECT_GT(mHandle->GetFloat("AirTime").Get(), 0.0f);

    fly.Set(false);
    landed.Set(true);
    Steps(2);
    landed.Set(false);
    EXPECT_EQ(State(), "Walk");
    EXPECT_TRUE(move.Get());

    // Turning takes the step after the edge is seen and walks on in the next.
    emptiness.Set(true);
    Steps(2);
    emptiness.Set(false);
    EXPECT_EQ(State(), "Walk");
    EXPECT_FALSE(move.Get());
    // One entry after two steps with the edge in sight: the turn is made once and not once per
    // step.
    EXPECT_THAT(mOwner.Log, ElementsAre("ChangeDirection"));
    EXPECT_EQ(mHandle->GetInt("Turns").Get(), 1);
    Steps(1);
    EXPECT_TRUE(move.Get());

    // The same obstacle led to Jump within two steps earlier in this test. With "Alive" false,
    // twice as many steps leave the walker in Walk.
    mHandle->GetBool("Alive", false);
    obstacle.Set(true);
    Steps(4);
    EXPECT_EQ(State(), "Walk");
}

// The switch opens when pressed and closes half a second after release.
TEST_F(SmContent, TheSwitchStaysOnForItsDelay) {
    Load("switch.json");
    SmBool& pressed = mHandle->GetBool("Pressed");
    SmBool& on = mHandle->GetBool("On");
    Steps(1);
    EXPECT_EQ(State(), "Off");
    EXPECT_THAT(mOwner.Log, ElementsAre("Closed"));

    pressed.Set(true);
    Steps(2);
    pressed.Set(false);
    EXPECT_TRUE(on.Get());
    EXPECT_THAT(mOwner.Log, ElementsAre("Closed", "Pressing", "Opened"));

    // A step lasts 0.015625 s, so half a second is 32 steps. After 31 steps, 0.484375 s, the
    // switch is still on, and one more step turns it off.
    Steps(31);
    EXPECT_EQ(State(), "On");
    Steps(1);
    EXPECT_EQ(State(), "Off");
    Steps(1);
    EXPECT_FALSE(on.Get());
    EXPECT_EQ(mHandle->GetInt("Toggles").Get(), 1);
    EXPECT_THAT(mOwner.Log, ElementsAre("Closed", "Pressing", "Opened", "Closed"));
}

} // namespace
