/*
 * Holds input actions on a live hero and reads back the named flags that its input part sets for
 * the hero's machine. Hold() replaces the set of actions held down, Tick() runs steps of the level
 * and RunFrames() runs frames, so a check placed between two of these calls sees the flags at that
 * very moment. The cases cover presses and pulses, input turned off and on again, the developer
 * toggles and the two resets. Crouch also raises an event, which is counted apart from its flag.
 */
#include "support/HeroFixture.h"

#include <string>
#include <vector>

namespace HeroTests {
namespace {

using HeroMisc::BtnPressMode;

// Loops over this list check the untouched buttons as well, so an action that sets a second button
// is caught.
const std::vector<std::string> Buttons = {"ButtonLeft",   "ButtonRight",       "ButtonJump",
                                          "ButtonCrouch", "ButtonCreateFerma", "UseAddsBtn"};

// Each action sets its button when it starts. Movement, crouch and a Click jump follow the key; a
// SeparatedClick jump, a shot and a use are pulses that the first step after the press leaves for its machine
// update, and the next step clears. Other bits reach no button.
TEST_F(HeroTest, ActionsDriveTheirButtonsAndPulsesLastOneMachineUpdate) {
    struct Case {
        InputAction action;
        BtnPressMode mode;
        const char* button;
        bool afterRelease;
        bool afterOneStep;
        bool afterTwoSteps;
    };
    const Case cases[] = {
        {InputAction::MoveLeft, BtnPressMode::SeparatedClick, "ButtonLeft", false, false, false},
        {InputAction::MoveRight, BtnPressMode::SeparatedClick, "ButtonRight", false, false, false},
        {InputAction::Crouch, BtnPressMode::SeparatedClick, "ButtonCrouch", false, false, false},
        {InputAction::Jump, BtnPressMode::Click, "ButtonJump", false, false, false},
        {InputAction::Jump, BtnPressMode::SeparatedClick, "ButtonJump", true, true, false},
        {InputAction::Shot, BtnPressMode::SeparatedClick, "ButtonCreateFerma", true, true, false},
        {InputAction::Use, BtnPressMode::Click, "UseAddsBtn", true, true, false},
        {InputAction::Esc, BtnPressMode::SeparatedClick, nullptr, false, false, false},
    };
    // One hero serves all the cases, so each case has to leave every button false: the check after
    // the next press allows only that press's own button to be true.
    Up();
    int crouchEvents = 0;
    hero->InputPart->OnSitDownBtnChanged.Add([&] { ++crouchEvents; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button != nullptr ? c.button : "Esc");
        hero->InputPart->JumpBtnMode = c.mode;
        Hold(c.action);
        for (const std::string& button : Buttons)
            EXPECT_EQ(Bool(button), c.button != nullptr && button == c.button) << button << " pressed";
        // The release comes before any step, so afterRelease tells whether the button follows the
        // key or outlives it as a pulse.
        Hold(InputAction::None);
        if (c.button == nullptr) continue;
        EXPECT_EQ(Bool(c.button), c.afterRelease);
        Tick();
        EXPECT_EQ(Bool(c.button), c.afterOneStep);
        Tick();
        EXPECT_EQ(Bool(c.button), c.afterTwoSteps);
    }
    // One press and one release of the single Crouch case; the other actions raise no crouch
    // event.
    EXPECT_EQ(crouchEvents, 2);
}

// Seen from the hero's machine: the witness layer counts the machine updates in which a button is true, over
// ten steps of the level driven as the game drives them.
TEST_F(HeroTest, EachPulseIsSeenByExactlyOneMachineUpdate) {
    struct Case {
        const char* name;
        BtnPressMode mode;
        InputAction action;
        bool releasedBeforeTheStep;
        int jumps;
        int shots;
        int uses;
    };
    // Ten steps are counted, so a button that follows its key gives 10 and a pulse gives 1. A held
    // use gives 10 too, although a tapped one is seen by a single update.
    const Case cases[] = {
        {"a held SeparatedClick jump", BtnPressMode::SeparatedClick, InputAction::Jump, false, 1, 0, 0},
        {"a SeparatedClick jump tapped within a frame", BtnPressMode::SeparatedClick, InputAction::Jump, true,
         1, 0, 0},
        {"a held Click jump", BtnPressMode::Click, InputAction::Jump, false, 10, 0, 0},
        {"a Click jump tapped within a frame", BtnPressMode::Click, InputAction::Jump, true, 0, 0, 0},
        {"a use tapped within a frame", BtnPressMode::SeparatedClick, InputAction::Use, true, 0, 0, 1},
        {"a shot tapped within a frame", BtnPressMode::SeparatedClick, InputAction::Shot, true, 0, 1, 0},
        {"a held use", BtnPressMode::SeparatedClick, InputAction::Use, false, 0, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MachineWitness& witness = UpWithWitness();
        hero->InputPart->JumpBtnMode = c.mode;
        // Two steps with nothing held must count nothing, so the later counts come from the action
        // alone.
        Tick(2);
        ASSERT_EQ(witness.Jumps + witness.Shots + witness.Uses, 0);
        Hold(c.action);
        // With no step between press and release, a Click jump is already false at the next
        // machine update and counts 0, while a pulse still counts 1.
        if (c.releasedBeforeTheStep) Hold(InputAction::None);
        Tick(10);
        EXPECT_EQ(witness.Jumps, c.jumps);
        EXPECT_EQ(witness.Shots, c.shots);
        EXPECT_EQ(witness.Uses, c.uses);
        Hold(InputAction::None);
        TearDownLevel();
    }
}

// Turning the input on takes the keys held meanwhile as pressed; a SeparatedClick jump only when the jump
// pressed before had been released.
TEST_F(HeroTest, TurningTheInputOnReplaysTheHeldKeys) {
    struct Case {
        const char* name;
        BtnPressMode mode;
        bool pressedWhileOn;
        bool jump;
    };
    const Case cases[] = {
        {"Click", BtnPressMode::Click, true, true},
        {"SeparatedClick, a fresh press", BtnPressMode::SeparatedClick, false, true},
        {"SeparatedClick, the press held since before", BtnPressMode::SeparatedClick, true, false},
    };
    // Only the address matters: it names the holder of the override, and the same pointer has to
    // be passed to end it.
    const int script = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Up();
        hero->InputPart->JumpBtnMode = c.mode;
        if (c.pressedWhileOn) Hold(InputAction::Jump);
        // These steps use up the pulse of a SeparatedClick jump, so a jump seen after turning on
        // can only come from the replay.
        Tick(2);
        hero->InputPart->OverrideEnableState(false, &script);
        for (const std::string& button : Buttons) EXPECT_FALSE(Bool(button)) << button << " while off";
        // In the cases with pressedWhileOn the jump key simply stays down here; in the other one
        // this is its first press, made while the input is off.
        Hold(InputAction::Jump | InputAction::MoveRight);
        EXPECT_FALSE(Bool("ButtonRight")) << "nothing is heard while off";

        hero->InputPart->StopOverrideEnableState(&script);
        EXPECT_TRUE(hero->InputPart->Enable());
        EXPECT_TRUE(Bool("ButtonRight"));
        EXPECT_EQ(Bool("ButtonJump"), c.jump);
        Hold(InputAction::None);
        TearDownLevel();
    }
}

TEST_F(HeroTest, DeveloperTogglesHoldTheirButtonsAndReleaseThemOnce) {
    Up();
    HeroMisc::HeroInputController& part = *hero->InputPart;
    struct Case {
        // A pointer to member lets one loop drive six different fields.
        bool HeroMisc::HeroInputController::*toggle;
        const char* button;
    };
    const Case cases[] = {
        {&HeroMisc::HeroInputController::DebugMoveLeft, "ButtonLeft"},
        {&HeroMisc::HeroInputController::DebugMoveRight, "ButtonRight"},
        {&HeroMisc::HeroInputController::DebugJump, "ButtonJump"},
        {&HeroMisc::HeroInputController::DebugSitDown, "ButtonCrouch"},
        {&HeroMisc::HeroInputController::DebugActionType1, "ButtonCreateFerma"},
        {&HeroMisc::HeroInputController::DebugActionType2, "UseAddsBtn"},
    };
    int crouchEvents = 0;
    part.OnSitDownBtnChanged.Add([&] { ++crouchEvents; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        part.*c.toggle = true;
        RunFrames(1);
        EXPECT_TRUE(Bool(c.button));
        // The flag is cleared behind the part's back, so only a fresh write in the next frame can
        // make it true again.
        SetBool(c.button, false);
        RunFrames(1);
        EXPECT_TRUE(Bool(c.button)) << "held every frame";
        part.*c.toggle = false;
        RunFrames(1);
        EXPECT_FALSE(Bool(c.button));
        // Now the flag is set from outside after the release; a part that wrote false in every
        // frame with its toggle off would clear it.
        SetBool(c.button, true);
        RunFrames(2);
        EXPECT_TRUE(Bool(c.button)) << "a toggle that is off again leaves the button alone";
        SetBool(c.button, false);
    }
    // SetBool() raises no event. The part's own writes do: true, true again after the outside
    // clear, then false.
    EXPECT_EQ(crouchEvents, 3) << "on twice, then off once";
}

TEST_F(HeroTest, ResetReleasesEveryButtonAndResetNonMovableActionsTheShotAndUse) {
    Up();
    HeroMisc::HeroInputController& part = *hero->InputPart;
    int crouchEvents = 0;
    part.OnSitDownBtnChanged.Add([&] { ++crouchEvents; });
    for (const std::string& button : Buttons) SetBool(button, true);
    part.ResetNonMovableActions();
    for (const std::string& button : Buttons)
        EXPECT_EQ(Bool(button), button != "ButtonCreateFerma" && button != "UseAddsBtn") << button;
    part.Reset();
    for (const std::string& button : Buttons) EXPECT_FALSE(Bool(button)) << button;
    // Both resets clear or keep the crouch flag without the event; ChangeSitDownBtnState() below
    // changes it with one.
    EXPECT_EQ(crouchEvents, 0);
    EXPECT_FALSE(part.SitDownBtnState());
    part.ChangeSitDownBtnState(true);
    EXPECT_TRUE(part.SitDownBtnState());
    EXPECT_EQ(crouchEvents, 1);
}

} // namespace
} // namespace HeroTests
