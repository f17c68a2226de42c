/*
 * Checks an interactive rebinding: an operation listens to input events, picks a control that was
 * newly pressed and stores its path as an override on one binding of an action. Each test finishes
 * setting up the shared operation, starts it, then feeds it events at chosen times and looks at
 * the selected control, the callbacks and the binding. Filters by control type and by path decide
 * which controls may be picked, and a waiting time lets a later match replace an earlier one.
 */
#include "host/input/RebindingOperation.h"
#include "host/input/Gamepad.h"
#include "host/input/InputActionAsset.h"
#include "host/input/InputBinding.h"
#include "host/input/InputControlPath.h"
#include "host/input/InputSystem.h"
#include "host/input/InputSystemAction.h"
#include "host/input/Keyboard.h"
#include "host/input/Mouse.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Host::InputControl;
using Host::InputSystemAction;
using Host::RebindingOperation;

// Updates are run by hand here, at chosen input times.
class RebindingOperationTest : public HostTests::HostTest {
protected:
    // Tests refer to these bindings by index: 0 is a plain binding, 1 a composite and 2 its part.
    // Index 3 is the first that does not exist.
    RebindingOperationTest() {
        action.AddBinding({.path = "<Keyboard>/space", .groups = "Keyboard"});
        action.AddBinding({.name = "Dpad", .path = "Dpad", .isComposite = true});
        action.AddBinding({.name = "left",
                           .path = "<Gamepad>/dpad/left",
                           .groups = "Gamepad;Other",
                           .isPartOfComposite = true});
        operation.WithAction(action)
            .OnComplete([this](RebindingOperation&) { ++completions; })
            .OnCancel([this](RebindingOperation&) { ++cancels; });
    }

    Host::InputSystem& input() { return engine.input(); }
    InputControl& Key(const char* name) { return *Host::Keyboard::current()->TryGetChildControl(name); }
    InputControl& Pad(const char* name) { return *Host::Gamepad::current()->TryGetChildControl(name); }

    // One event with the control at the value, applied by an update at the time.
    void Set(InputControl& control, float value, double time) {
        // The rest of the device's state goes along unchanged, so keys pressed by earlier calls
        // stay held.
        std::vector<std::uint8_t> state(control.device().state().begin(), control.device().state().end());
        control.WriteValueInto(state, value);
        input().QueueStateEvent(control.device(), control.device().stateFormat(), state, time);
        input().Update(time);
    }

    // Members are destroyed in reverse order, so the operation goes before the action it was
    // given.
    InputSystemAction action{"Jump"};
    RebindingOperation operation{engine.input()};
    int completions = 0;
    int cancels = 0;
};

TEST_F(RebindingOperationTest, TheFirstMatchWaitsForABetterOneBeforeItCompletes) {
    operation.WithTargetBinding(0).OnMatchWaitForAnother(0.05).Start();
    Set(Pad("rightTrigger"), 0.6f, 1.0);
    EXPECT_EQ(operation.selectedControl(), &Pad("rightTrigger"));
    Set(Pad("buttonSouth"), 1.0f, 1.02);
    // The wait runs from the first match: 1.0 + 0.05 = 1.05. Counted from the better match at 1.02
    // it would last until 1.07, and the update at 1.05 would not complete it.
    input().Update(1.049);
    EXPECT_FALSE(operation.completed());
    EXPECT_EQ(operation.selectedControl(), &Pad("buttonSouth")) << "the larger value wins";

    input().Update(1.05);
    EXPECT_TRUE(operation.completed());
    EXPECT_EQ(completions, 1);
    // The new path is an override; the binding's own path stays, as the next check shows.
    EXPECT_EQ(action.bindings()[0].effectivePath(), "<Gamepad>/buttonSouth");
    EXPECT_EQ(action.bindings()[0].path, "<Keyboard>/space");

    // Done: it hears nothing more.
    Set(Key("a"), 1.0f, 1.1);
    input().Update(1.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(operation.selectedControl(), &Pad("buttonSouth"));
}

TEST_F(RebindingOperationTest, WithoutAWaitTheMatchCompletesAtOnceAndOnlyNewPressesCount) {
    // Still held when c is pressed: that event carries both keys, but only c has changed since the
    // start.
    Set(Key("b"), 1.0f, 0.5);
    operation.Start();
    // Held before the start, or released: no match. anyKey moves with every key and never counts.
    Set(Key("c"), 1.0f, 0.6);
    EXPECT_TRUE(operation.completed());
    EXPECT_EQ(operation.selectedControl(), &Key("c"));
    EXPECT_EQ(action.bindings()[0].effectivePath(), "<Keyboard>/c")
        << "no target: the first binding that is no composite";
}

TEST_F(RebindingOperationTest, TheExpectedControlTypeOfACompositePartRulesOutOtherControls) {
    EXPECT_EQ(Host::GetExpectedControlLayoutOfCompositePart("Dpad", "left"), "Button");
    // Both names are compared without regard to case, and parameters in brackets after the
    // composite's name are ignored. An unknown part or composite gives an empty layout.
    EXPECT_EQ(Host::GetExpectedControlLayoutOfCompositePart("dpad(mode=1)", "UP"), "Button");
    EXPECT_EQ(Host::GetExpectedControlLayoutOfCompositePart("1DAxis", "negative"), "Button");
    EXPECT_EQ(Host::GetExpectedControlLayoutOfCompositePart("Dpad", "middle"), "");
    EXPECT_EQ(Host::GetExpectedControlLayoutOfCompositePart("Circle", "left"), "");

    operation.WithTargetBinding(2).WithExpectedControlType(
        Host::GetExpectedControlLayoutOfCompositePart("Dpad", "left"));
    operation.Start();
    // The mouse moves, which is input, but the type filter keeps it from even becoming a
    // candidate.
    Set(*Host::Mouse::current()->TryGetChildControl("position/x"), 1.0f, 1.0);
    EXPECT_FALSE(operation.completed()) << "an axis is no button";
    EXPECT_EQ(operation.selectedControl(), nullptr);
    Set(Key("j"), 1.0f, 1.1);
    EXPECT_TRUE(operation.completed()) << "a key is a button";
    // The part was bound to the gamepad, yet takes a keyboard path: without path filters any
    // device may answer.
    EXPECT_EQ(action.bindings()[2].effectivePath(), "<Keyboard>/j");
}

TEST_F(RebindingOperationTest, PathsOfTheSchemesDevicesRuleOutOtherDevices) {
    Host::InputActionAsset asset;
    asset.AddControlScheme(
        {.name = "Keys", .bindingGroup = "Keyboard", .deviceRequirements = {{"<Keyboard>"}}});
    asset.AddControlScheme({.name = "Pads",
                            .bindingGroup = "gamepad",
                            .deviceRequirements = {{"<Gamepad>"}, {"<Mouse>/rightButton", true}}});
    // As the rebinding panel restricts an operation: the devices of the scheme of each group of the target
    // binding, the groups matched without regard to case.
    const std::string groups = action.bindings()[2].groups;
    // For "Gamepad;Other", 13 characters long, the first round takes 0 to 7 and finds the scheme
    // "gamepad"; the second takes 8 to 13 and finds none; then from is 14 and the loop ends.
    for (std::size_t from = 0; from <= groups.size();) {
        // With no separator left, find returns npos, which min cuts down to the end of the string.
        const std::size_t to = std::min(groups.find(';', from), groups.size());
        for (const Host::InputControlScheme& scheme : asset.controlSchemes())
            if (Host::InputControlPath::NamesEqual(scheme.bindingGroup, groups.substr(from, to - from)))
                for (const Host::InputDeviceRequirement& requirement : scheme.deviceRequirements)
                    operation.WithControlsHavingToMatchPath(requirement.controlPath);
        from = to + 1;
    }
    EXPECT_THROW(operation.WithControlsHavingToMatchPath("<Gamepad"), std::invalid_argument);
    // The unreadable path was refused without being added, so just the two from the scheme count.
    ASSERT_EQ(operation.controlsHavingToMatchPaths().size(), 2u);
    EXPECT_EQ(operation.controlsHavingToMatchPaths()[1], "<Mouse>/rightButton");
    operation.Start();
    Set(Key("j"), 1.0f, 1.0);
    Set(*Host::Keyboard::current()->TryGetChildControl("k"), 1.0f, 1.1);
    EXPECT_FALSE(operation.completed());
    // A path naming only the device lets through the controls beneath it, although FindControls
    // returns none for the same path.
    Set(Pad("dpad/left"), 1.0f, 1.2);
    EXPECT_TRUE(operation.completed());
    EXPECT_EQ(operation.selectedControl(), &Pad("dpad/left"))
        << "a child of the device, not the d-pad itself";
}

TEST_F(RebindingOperationTest, ACancelledOperationStoresNothingAndADisposedOneCannotStart) {
    // The wait keeps the operation running after its match, so there is still something to cancel.
    operation.OnMatchWaitForAnother(0.05).Start();
    Set(Key("a"), 1.0f, 1.0);
    operation.Cancel();
    EXPECT_TRUE(operation.canceled());
    EXPECT_FALSE(operation.completed());
    EXPECT_EQ(cancels, 1);
    // Well past 1.05, when the match would have completed had it not been cancelled.
    input().Update(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(action.bindings()[0].hasOverride());
    operation.Cancel();
    EXPECT_EQ(cancels, 1) << "only a running operation is cancelled";

    operation.Dispose();
    EXPECT_THROW(operation.Start(), std::logic_error);
}

TEST_F(RebindingOperationTest, TheActionMustBeDisabledAndGivenWithATargetItHas) {
    action.Enable();
    EXPECT_THROW(operation.Start(), std::logic_error);
    // Disabled again so that the later failure can come only from the target index.
    action.Disable();
    RebindingOperation without(input());
    EXPECT_THROW(without.Start(), std::logic_error);
    // Setting a target that does not exist is accepted; it is checked at the start, and a start
    // that fails leaves the operation not started.
    operation.WithTargetBinding(3);
    EXPECT_THROW(operation.Start(), std::out_of_range);
    EXPECT_FALSE(operation.started());
}

// The completion runs inside the input update: what its callback throws is logged, and the events queued
// after the one that completed it still reach their devices.
TEST_F(RebindingOperationTest, ACompletionThatThrowsLeavesTheUpdateGoingOn) {
    operation.OnComplete([](RebindingOperation&) { throw std::runtime_error("the panel is gone"); }).Start();
    std::vector<std::uint8_t> keys(Key("a").device().state().begin(), Key("a").device().state().end());
    Key("a").WriteValueInto(keys, 1.0f);
    // Both events wait for the same update, with the keyboard's first: it completes the operation,
    // and the pad's is applied after the callback has thrown.
    input().QueueStateEvent(Key("a").device(), keys);
    std::vector<std::uint8_t> pad(Pad("buttonSouth").device().state().begin(),
                                  Pad("buttonSouth").device().state().end());
    Pad("buttonSouth").WriteValueInto(pad, 1.0f);
    input().QueueStateEvent(Pad("buttonSouth").device(), pad);

    ASSERT_NO_THROW(input().Update(1.0));
    EXPECT_TRUE(operation.completed());
    // The override is stored even though the callback failed.
    EXPECT_EQ(action.bindings()[0].effectivePath(), "<Keyboard>/a");
    EXPECT_TRUE(Pad("buttonSouth").IsPressed());
    const auto exceptions = Logs(Host::LogKind::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    // Searches within the message, as the log entry may hold more than the exception's own text.
    EXPECT_NE(exceptions[0].message.find("the panel is gone"), std::string::npos) << exceptions[0].message;
}

} // namespace
