/*
 * Places a button, a lever and a key in a level and checks how many steps their reactions take and
 * what they leave behind. Port signals heard through Listen end up in the fixture's journal as
 * text, so a test steps the level until the journal fills and then compares both the entries and
 * the step count. Models are placed before Start, and the listeners are attached after it.
 */
#include "../heromisc/InteractionFixture.h"

#include "game/effects/TakeCollectableEffect.h"
#include "game/levelobjects/models/collected/KeyModel.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "host/core/Lifecycle.h"

namespace InteractionTests {
namespace {

namespace Interactive = Models::Static::Interactive;
using Interactive::LeverState;

using InteractiveDevicesTest = InteractionTest;

TEST_F(InteractiveDevicesTest, AButtonPressedTwiceSignalsOnceWithTheSecondArgument) {
    Load();
    auto& button = Place<Interactive::ButtonModel>("interactive/ButtonModel", "Button", 12.0f, 6.0f);
    Start();
    Listen(button.SignalPort, "Button.Signal");
    button.PressPort->Execute(std::string("first"));
    Tick();
    // Seven steps in all pass after the first press, fewer than the signal needs, so the second
    // press arrives while the first is still pending and its argument replaces the earlier one.
    for (int i = 0; i < 6; ++i) Tick();
    button.PressPort->Execute(std::string("second"));
    int steps = 0;
    for (; steps < 100 && journal.empty(); ++steps) Tick();
    EXPECT_EQ(journal, std::vector<std::string>{"port Button.Signal second"});
    // The press reaches the button at the end of the first of those steps; the signal leaves 13 steps later.
    EXPECT_EQ(steps, 14);
    // The button refuses interaction right after its signal and accepts it again within 64 further
    // steps. Switching interaction off through the port then refuses it without any step in
    // between.
    EXPECT_FALSE(button.CanInteract());
    for (int i = 0; i < 64; ++i) Tick();
    EXPECT_TRUE(button.CanInteract());
    button.OnHighInteractOffPort();
    EXPECT_FALSE(button.CanInteract());
}

TEST_F(InteractiveDevicesTest, ALeverTurnsAfterOneSecondAndItsFastPortsJumpSilently) {
    Load();
    auto& lever = Place<Interactive::LeverModel>("interactive/LeverModel", "Lever", 12.0f, 6.0f);
    Start();
    Listen(lever.OnPort, "Lever.On");
    Listen(lever.OffPort, "Lever.Off");
    std::vector<LeverState> changes;
    lever.OnChanged.Add([&](LeverState state) { changes.push_back(state); });

    lever.OnHighPressPort();
    int steps = 0;
    for (; steps < 100 && journal.empty(); ++steps) Tick();
    // One second is 64 steps, and one more passes before the signal is in the journal, hence 65.
    EXPECT_EQ(steps, 65);
    EXPECT_EQ(journal, std::vector<std::string>{"port Lever.On"});
    EXPECT_EQ(changes, (std::vector<LeverState>{LeverState::TurnOn, LeverState::On}));
    // Already on: a turn on does nothing.
    lever.OnHighTurnOnPort();
    EXPECT_EQ(changes.size(), 2u);
    lever.OnHighFastTurnOffPort();
    // 80 steps are more than the 65 a normal turn took, so a late signal from the fast port would
    // have reached the journal by now.
    for (int i = 0; i < 80; ++i) Tick();
    EXPECT_EQ(lever.State(), LeverState::Off);
    EXPECT_EQ(changes.back(), LeverState::Off);
    EXPECT_EQ(journal, std::vector<std::string>{"port Lever.On"});
}

TEST_F(InteractiveDevicesTest, ATakenPickupLeavesItsEffectWhereItLay) {
    Load();
    auto& key = Place<Models::Collected::KeyModel>("collected/KeyModel", "Key", 6.0f, 1.25f);
    // The template is created without a parent, so it is not among the children of the level root
    // searched below, and the test destroys it itself at the end.
    Host::SceneObject* effectTemplate = Host::SceneObject::Create("TakeEffect");
    key.TakeEffectTemplate = effectTemplate->AddComponent<Assets::Scripts::Effects::TakeCollectableEffect>();
    Start();
    ASSERT_EQ(key.Templates()->size(), 1u);
    EXPECT_EQ((*key.Templates())[0], effectTemplate);
    Tick();
    Host::Transform* made = nullptr;
    for (std::size_t i = 0; i < level->Root->transform().childCount(); ++i)
        if (Host::Transform* child = level->Root->transform().GetChild(i); child->sceneObject().name() == "TakeEffect(Clone)")
            made = child;
    // Stops the test here if no clone was found, since the lines below dereference the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->position().x, 6.0f);
    EXPECT_FLOAT_EQ(made->position().y, 1.25f);
    EXPECT_TRUE(made->sceneObject().GetComponent<Assets::Scripts::Effects::TakeCollectableEffect>()->Awoken());
    Host::Destroy(effectTemplate);
}

} // namespace
} // namespace InteractionTests
