/*
 * Runs the input provider from its template on simulated devices and checks what reaches the input
 * manager. A test queues device states and runs a frame; the provider's callbacks gather bits into
 * a set, and the provider pushes that set to the manager, whose events the fixture records.
 * Binding stores on a save container supply the rebinds that waking applies and take back the ones
 * that are made or reset. The fixture does not wake the provider, so that a test can first change
 * stores, bindings or devices.
 */
#include "game/core/input/InputProvider.h"
#include "game/core/GameClasses.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/ScreenDevice.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/Control.h"
#include "game/core/storage/UserJoystickInfo.h"
#include "game/core/storage/UserKeyboardInfo.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/Lifecycle.h"
#include "host/core/Ref.h"
#include "host/input/Gamepad.h"
#include "host/input/InputActionAsset.h"
#include "host/input/InputSystem.h"
#include "host/input/InputSystemAction.h"
#include "host/input/Keyboard.h"
#include "host/input/RebindingOperation.h"
#include "host/input/Touchscreen.h"
#include "nodus/base/Exceptions.h"
#include "support/StorageFixture.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Assets::Scripts::Core::Input::InputAction;
using Manager = Assets::Scripts::Core::Input::InputManager;
using Assets::Scripts::Core::Input::InputProvider;
using Assets::Scripts::Core::Input::ProviderType;
using Assets::Scripts::Core::Input::ScreenDevice;
using Assets::Scripts::Core::Input::ScreenInputDeviceButtons;
using Assets::Scripts::Core::Storage::BaseStorage;
using Assets::Scripts::Core::Storage::Button;
using Assets::Scripts::Core::Storage::UserButtonsInfo;
using Assets::Scripts::Core::Storage::UserJoystickInfo;
using Assets::Scripts::Core::Storage::UserKeyboardInfo;
using Host::Key;

// The save container and the two binding stores, started as start-up starts them.
struct BindingStores {
    // The container comes first because both stores are built on a reference to it, and members
    // are built in this order and destroyed in reverse.
    BaseStorage storage;
    UserKeyboardInfo keyboard{storage};
    UserJoystickInfo joystick{storage};
};

// The project's input provider on the project's input description, with the devices of the engine.
class InputProviderTest : public Assets::Scripts::Core::Storage::Tests::StorageTest {
protected:
    // The order matters: the game's classes are declared before a template with one of them as a
    // component is instantiated, and the key file is written before the stores start. The
    // listeners are on the manager before any test wakes the provider, so the first report is
    // recorded as well.
    InputProviderTest() {
        Assets::Scripts::DeclareGameClasses(engine.classes());
        WriteFile("UserStorageInfo.dat", Assets::Scripts::Core::Storage::Tests::KeyFile());
        stores = StartBindingStores();
        Host::SceneObject* instance = Host::Instantiate(*engine.resources().LoadTemplate("InputProvider"));
        provider = instance->GetComponent<InputProvider>();
        mProvider = provider;
        manager.OnInputActionStarted.Add([this](InputAction started) { startedActions.push_back(started); });
        manager.OnInputActionEnded.Add([this](InputAction ended) { endedActions.push_back(ended); });
    }
    // As the application's owner of the manager does before it lets the manager go.
    ~InputProviderTest() override {
        // This body runs before the members are destroyed, so the manager and the stores still
        // exist while the provider leaves them. The reference is null when a test has destroyed
        // the object, and a provider that was shut down already accepts a second call.
        if (InputProvider* alive = mProvider.get()) alive->ManagedDestroy();
    }

    // The container and both stores start together and are pumped until all three are done. Each
    // call builds a separate set over the same files, which lets Saved read back what another set
    // wrote.
    std::unique_ptr<BindingStores> StartBindingStores() {
        auto run = std::make_unique<BindingStores>();
        Host::Task<void> key = run->storage.InitializeAsync();
        Host::Task<void> keyboard = run->keyboard.InitializeAsync();
        Host::Task<void> joystick = run->joystick.InitializeAsync();
        EXPECT_TRUE(Pump(key, keyboard, joystick));
        keyboard.Result();
        joystick.Result();
        return run;
    }

    void Wake() { provider->ManagedAwake(manager, &stores->keyboard, &stores->joystick); }

    // What the manager makes of a set the provider reports.
    InputAction Reported(InputAction action) {
        // Goes past the provider's own set: the manager is told directly, in the provider's name.
        // While the provider is not registered, the manager stores nothing and the result does not
        // change.
        manager.SetAction(provider, action);
        return manager.Actions();
    }

    // Takes names in the form "Game/Jump". An unknown name throws with that name, so a misspelt
    // test fails at the lookup.
    Host::InputSystemAction& Action(std::string_view name) const {
        Host::InputSystemAction* action = provider->InputAsset->FindAction(name);
        if (action == nullptr) throw std::logic_error("no action " + std::string(name));
        return *action;
    }

    // Queues the control's new value; the next frame's input update applies it.
    void Queue(Host::InputControl& control, bool pressed) {
        Host::InputDevice& device = control.device();
        // The event carries the state of the whole device, so the current state is copied and one
        // control changed in it. A state built from nothing would release every other key that is
        // held.
        std::vector<std::uint8_t> state(device.state().begin(), device.state().end());
        // A second change in the same frame builds on the first.
        if (const auto it = mPending.find(&device); it != mPending.end()) state = it->second;
        // Example: for Space down and then up in one frame, the second call starts from the
        // pending state with Space down and queues a state with it up again.
        control.WriteValueInto(state, pressed ? 1.0f : 0.0f);
        mPending[&device] = state;
        engine.input().QueueStateEvent(device, state);
    }
    void Frame() {
        // After the frame the device's own state holds what was queued, so the next change has to
        // start from that again.
        mPending.clear();
        RunFrames(1);
    }
    void Press(Host::InputControl& control) {
        Queue(control, true);
        Frame();
    }
    void Release(Host::InputControl& control) {
        Queue(control, false);
        Frame();
    }

    Host::InputControl& KeyOf(Key key) { return Host::Keyboard::current()->key(key); }
    // The path is relative to the pad, as in "dpad/left", and has to name one of its controls.
    Host::InputControl& Pad(std::string_view path) {
        return *Host::Gamepad::current()->TryGetChildControl(path);
    }
    Host::InputControl& Touch() { return Host::Touchscreen::current()->press(); }

    // The effective paths of an action's bindings of one kind.
    std::vector<std::string> Paths(std::string_view action, ProviderType type) const {
        // The effective path is the override where there is one and the authored path otherwise.
        // An empty text therefore marks a binding that was silenced.
        std::vector<std::string> paths;
        for (const Host::InputBinding& binding : InputProvider::GetBindings(Action(action), type))
            paths.push_back(binding.effectivePath());
        return paths;
    }

    // What a store's file holds, read by a store of a fresh container.
    std::vector<std::pair<InputAction, std::string>> Saved(ProviderType type) {
        // Reading through a second container proves that the record reached the file and not just
        // the memory of the store under test.
        auto fresh = StartBindingStores();
        // The two stores are different types, so both branches are cast to their common base to
        // let the conditional pick one.
        const UserButtonsInfo& store = type == ProviderType::Keyboard
                                           ? static_cast<const UserButtonsInfo&>(fresh->keyboard)
                                           : static_cast<const UserButtonsInfo&>(fresh->joystick);
        std::vector<std::pair<InputAction, std::string>> saved;
        // The result follows the order of this list, whatever the order in the file, and actions
        // without a record are left out.
        for (const InputAction action : Manager::UserOverridableActions())
            if (const std::optional<Button> button = store.Find(action))
                saved.emplace_back(action, button->Path());
        return saved;
    }

    // A completed interactive rebind of the action's first binding of the kind to the control, as the
    // rebinding panel runs it, and the settling after it.
    void Rebind(std::string_view name, ProviderType type, Host::InputControl& control) {
        Host::InputSystemAction& action = Action(name);
        // Copied before anything changes, because settling conflicts needs the old paths: the key
        // an action gives up is the one handed to the action that loses its own. The action must
        // have at least one binding of the kind.
        const std::vector<Host::InputBinding> previous = InputProvider::GetBindings(action, type);
        // The action is disabled before the operation starts and comes back after it is disposed,
        // so the key press that picks the new binding does not also count as the action.
        action.Disable();
        Host::RebindingOperation operation(engine.input());
        operation.WithAction(action)
            .WithTargetBinding(action.GetBindingIndex(previous.front().groups, previous.front().path))
            .OnMatchWaitForAnother(0.05)
            .Start();
        Press(control);
        // The operation waits a little after a match for another one, so it completes some frames
        // after the press. Ten frames bound the wait if it does not.
        for (int frame = 0; frame < 10 && !operation.completed(); ++frame) RunFrames(1);
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(operation.completed());
        operation.Dispose();
        action.Enable();
        Release(control);
        // The rebind itself touches one binding. This call silences the action's other bindings of
        // the kind, swaps keys with an action that held the new one, and stores the result.
        provider->ResolveRebindRuntimeConflicts(previous, action, type);
    }

    Manager manager;
    // A plain pointer for the tests, valid until the scene object is destroyed; the reference kept
    // below it can tell when that has happened.
    InputProvider* provider = nullptr;
    std::unique_ptr<BindingStores> stores;
    std::vector<InputAction> startedActions;
    std::vector<InputAction> endedActions;

private:
    Host::Ref<InputProvider> mProvider;
    // The states queued since the last frame, by device, so that several changes in one frame add
    // up.
    std::map<Host::InputDevice*, std::vector<std::uint8_t>> mPending;
};

TEST_F(InputProviderTest, ItComesFromItsTemplateAndWaitsForTheFirstInput) {
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->ToString(), "InputProvider(Clone)");
    EXPECT_EQ(provider->LastSourceProviderType(), ProviderType::Keyboard);

    Wake();
    // This bit is handed to the manager from outside, so it would vanish if the provider pushed
    // its own empty set before any input came.
    manager.SetAction(provider, InputAction::Jump);
    RunFrames(3);

    // Nothing came in, so nothing was pushed over the manager's set.
    EXPECT_EQ(manager.Actions(), InputAction::Jump);
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
    EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
}

TEST_F(InputProviderTest, WakingRegistersAndShuttingDownEndsWhatItReported) {
    EXPECT_EQ(Reported(InputAction::Jump), InputAction::None) << "not registered before waking";

    Wake();
    // Waking twice registers twice, which the manager refuses. The first registration stays in
    // force, as the next line shows.
    EXPECT_THROW(Wake(), Nodus::ArgumentException);
    EXPECT_EQ(Reported(InputAction::Jump | InputAction::MoveLeft), InputAction::Jump | InputAction::MoveLeft);

    provider->ManagedDestroy();
    EXPECT_EQ(manager.Actions(), InputAction::None);
    EXPECT_EQ(endedActions, std::vector<InputAction>{InputAction::Jump | InputAction::MoveLeft});
    provider->ManagedDestroy();
    // The manager throws on a provider it already has, so an add that goes through proves that
    // shutting down had removed it.
    EXPECT_NO_THROW(manager.AddProvider(provider)) << "it left the manager";
}

TEST_F(InputProviderTest, DestroyingTheObjectLeavesTheManager) {
    Wake();
    Reported(InputAction::Use);

    // No ManagedDestroy comes before this, so leaving the manager has to follow from the object's
    // own destruction, which is done by the end of the next frame.
    Host::Destroy(&provider->sceneObject());
    RunFrames(1);

    EXPECT_EQ(manager.Actions(), InputAction::None);
    EXPECT_EQ(endedActions, std::vector<InputAction>{InputAction::Use});
}

TEST_F(InputProviderTest, ResettingTheActionsReleasesThemAtOnce) {
    Wake();
    Reported(InputAction::MoveRight);

    // No frame is run afterwards: the manager has to hear of the empty set within this call.
    provider->ResetAllInputActions();

    EXPECT_EQ(manager.Actions(), InputAction::None);
    EXPECT_EQ(endedActions, std::vector<InputAction>{InputAction::MoveRight});
}

TEST_F(InputProviderTest, DeviceKindsNameTheirBindingGroups) {
    EXPECT_EQ(InputProvider::GetStringValue(ProviderType::Keyboard), "Keyboard");
    EXPECT_EQ(InputProvider::GetStringValue(ProviderType::GamepadJoystick), "GamepadJoystick");
    EXPECT_EQ(InputProvider::GetStringValue(ProviderType::II), "II");
    // The three kinds index a table of names, so 3 is the first value past its end.
    EXPECT_THROW(InputProvider::GetStringValue(static_cast<ProviderType>(3)),
                 Nodus::IndexOutOfRangeException);
}

TEST_F(InputProviderTest, TwelveActionsCarryTheirBitsInTheirOrder) {
    Wake();
    // The description has its own names for several actions: SitDown stands for Crouch, Action1
    // for Shot, Action2 for Use and Back for Esc. The order is that of the associations and not of
    // the bits, which is why Esc comes last although its bit lies below those of the interface
    // moves.
    const std::vector<std::pair<std::string, InputAction>> expected{
        {"Game/MoveLeft", InputAction::MoveLeft},
        {"Game/MoveRight", InputAction::MoveRight},
        {"Game/Jump", InputAction::Jump},
        {"Game/SitDown", InputAction::Crouch},
        {"Game/Action1", InputAction::Shot},
        {"Game/Action2", InputAction::Use},
        {"Interface/CursorMoveLeft", InputAction::UIMoveLeft},
        {"Interface/CursorMoveRight", InputAction::UIMoveRight},
        {"Interface/CursorMoveUp", InputAction::UIMoveUp},
        {"Interface/CursorMoveDown", InputAction::UIMoveDown},
        {"Interface/Enter", InputAction::UIEnter},
        {"Interface/Back", InputAction::Esc},
    };
    std::vector<std::pair<std::string, InputAction>> associations;
    for (const InputProvider::Association& association : provider->ActionsAssociation())
        associations.emplace_back(association.Action->ToString(), association.Bit);
    EXPECT_EQ(associations, expected);
    EXPECT_TRUE(provider->InputAsset->enabled());
    for (const auto& [name, bit] : expected) EXPECT_TRUE(Action(name).enabled()) << name;
}

TEST_F(InputProviderTest, PressesAddBitsReleasesRemoveThemAndTheManagerHearsAtThePush) {
    Wake();
    Press(KeyOf(Key::Q));
    EXPECT_EQ(manager.Actions(), InputAction::Shot);
    Press(KeyOf(Key::Space));
    EXPECT_EQ(manager.Actions(), InputAction::Shot | InputAction::Jump);
    // Two keys of one action: the action ends with the last of them.
    Press(KeyOf(Key::W));
    Release(KeyOf(Key::Space));
    EXPECT_EQ(manager.Actions(), InputAction::Shot | InputAction::Jump);
    Release(KeyOf(Key::W));
    Release(KeyOf(Key::Q));
    EXPECT_EQ(manager.Actions(), InputAction::None);
    // W added no event, because Jump was already in the set when it was pressed.
    EXPECT_EQ(startedActions, (std::vector<InputAction>{InputAction::Shot, InputAction::Jump}));
    // A key of both maps gives both bits.
    Press(KeyOf(Key::LeftArrow));
    EXPECT_EQ(manager.Actions(), InputAction::MoveLeft | InputAction::UIMoveLeft);
    Release(KeyOf(Key::LeftArrow));

    // From the first input on the set is pushed every frame, over whatever else the manager was told.
    manager.SetAction(provider, InputAction::Use);
    // The provider's own set is empty by now, so its push replaces the Use set above.
    RunFrames(1);
    EXPECT_EQ(manager.Actions(), InputAction::None);
}

TEST_F(InputProviderTest, APressAndReleaseInOneFrameIsLost) {
    Wake();
    // The manager hears of the set once a frame. Both changes are applied before that push, and by
    // then the set is empty again, so no event is raised.
    Queue(KeyOf(Key::Space), true);
    Queue(KeyOf(Key::Space), false);
    Frame();

    EXPECT_EQ(manager.Actions(), InputAction::None);
    EXPECT_TRUE(startedActions.empty());
    EXPECT_TRUE(endedActions.empty());
}

TEST_F(InputProviderTest, TheLastSourceFollowsTheBindingGroupThatFired) {
    Wake();
    std::vector<std::pair<ProviderType, InputAction>> changes;
    // Records the source together with the set as it stood when the change was raised, which shows
    // whether the new bit had joined yet.
    provider->OnLastActiveSourceChanged.Add(
        [&] { changes.emplace_back(provider->LastSourceProviderType(), provider->CurrentInputAction()); });

    // Q is not released in this test, so Shot stays in every set that follows.
    Press(KeyOf(Key::Q));
    EXPECT_TRUE(changes.empty()) << "the keyboard was the source already";
    // The change is raised before the pad's bit joins the set; the release raises nothing.
    Press(Pad("buttonNorth"));
    Release(Pad("buttonNorth"));
    EXPECT_EQ(changes, (std::vector<std::pair<ProviderType, InputAction>>{
                           {ProviderType::GamepadJoystick, InputAction::Shot}}));
    EXPECT_EQ(startedActions, (std::vector<InputAction>{InputAction::Shot, InputAction::Use}));

    // A tap makes the screen the source; another tap while it is changes nothing.
    Press(Touch());
    Release(Touch());
    Press(Touch());
    Release(Touch());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.back().first, ProviderType::II);

    // On-screen buttons count as the screen; a key brings the keyboard back.
    provider->GetScreenDevice()->PressDown(ScreenInputDeviceButtons::Jump);
    RunFrames(1);
    EXPECT_EQ(manager.Actions(), InputAction::Shot | InputAction::Jump);
    EXPECT_EQ(changes.size(), 2u);
    Press(KeyOf(Key::E));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes.back().first, ProviderType::Keyboard);
}

TEST_F(InputProviderTest, ABindingOfAGroupOutsideTheTableCountsAsKeyboard) {
    Host::InputBinding joined;
    joined.path = "<Keyboard>/j";
    // The groups text is compared whole, so two known names joined by a semicolon match neither,
    // and the keyboard is taken instead.
    joined.groups = "GamepadJoystick;II";
    Action("Game/Jump").AddBinding(joined);
    Wake();
    // Moves the source away from the keyboard first. It starts there, so the last check would
    // otherwise prove nothing.
    Press(Touch());
    ASSERT_EQ(provider->LastSourceProviderType(), ProviderType::II);

    Press(KeyOf(Key::J));
    EXPECT_EQ(provider->LastSourceProviderType(), ProviderType::Keyboard);
    EXPECT_EQ(manager.Actions(), InputAction::Jump);
}

TEST_F(InputProviderTest, StoredRebindsTakeTheFirstBindingOfTheirGroupAndSilenceTheOthers) {
    // The stores are filled before waking, because that is when the provider applies them.
    stores->keyboard.Replace({Button(InputAction::Jump, "<Keyboard>/j")});
    stores->joystick.Replace({Button(InputAction::MoveLeft, "<Gamepad>/leftShoulder")});
    Wake();

    // The authored keys of Jump are Space and W. The stored key overrides the first and the second
    // gets an empty path, while the gamepad binding keeps its own because the two kinds are
    // handled apart.
    EXPECT_EQ(Paths("Game/Jump", ProviderType::Keyboard), (std::vector<std::string>{"<Keyboard>/j", ""}));
    EXPECT_EQ(Paths("Game/Jump", ProviderType::GamepadJoystick),
              std::vector<std::string>{"<Gamepad>/buttonSouth"});
    EXPECT_EQ(Paths("Game/MoveLeft", ProviderType::GamepadJoystick),
              (std::vector<std::string>{"<Gamepad>/leftShoulder", ""}));
    EXPECT_EQ(Paths("Game/MoveLeft", ProviderType::Keyboard),
              (std::vector<std::string>{"<Keyboard>/a", "<Keyboard>/leftArrow"}));

    Press(KeyOf(Key::Space));
    EXPECT_EQ(manager.Actions(), InputAction::None) << "the authored key is silenced";
    Press(KeyOf(Key::J));
    Press(Pad("leftShoulder"));
    EXPECT_EQ(manager.Actions(), InputAction::Jump | InputAction::MoveLeft);
}

TEST_F(InputProviderTest, AStoredPathThatCannotBeReadLeavesItsBindingWithoutAControl) {
    // The first path lacks its closing bracket. Such a record empties its own binding and is
    // logged, and the record after it is still applied.
    stores->keyboard.Replace(
        {Button(InputAction::MoveLeft, "<Keyboard/a"), Button(InputAction::Jump, "<Keyboard>/j")});
    ASSERT_NO_THROW(Wake());

    EXPECT_EQ(Paths("Game/MoveLeft", ProviderType::Keyboard), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Paths("Game/Jump", ProviderType::Keyboard), (std::vector<std::string>{"<Keyboard>/j", ""}));
    EXPECT_TRUE(Logged(Host::LogKind::Error,
                       "The stored Keyboard binding of Game/MoveLeft is left without a control"));
    // The gamepad keeps its bindings (the d-pad also moves the cursor), and so does the interface.
    Press(KeyOf(Key::A));
    EXPECT_EQ(manager.Actions(), InputAction::None);
    // The arrow is authored for both MoveLeft and the cursor. Just the game binding was silenced,
    // so the interface bit is the one that remains.
    Press(KeyOf(Key::LeftArrow));
    EXPECT_EQ(manager.Actions(), InputAction::UIMoveLeft);
    Press(Pad("dpad/left"));
    EXPECT_EQ(manager.Actions(), InputAction::MoveLeft | InputAction::UIMoveLeft);
}

TEST_F(InputProviderTest, RebindingJumpToTheKeyOfMoveLeftSwapsTheirKeys) {
    // An override of an action that takes no part in the swap, to show that storing the result
    // keeps it.
    stores->keyboard.Replace({Button(InputAction::Use, "<Keyboard>/f")});
    Wake();

    // Jump held Space and W, MoveLeft held A and the left arrow. Jump takes A, MoveLeft gets Space
    // in exchange, and the second key of both is silenced.
    Rebind("Game/Jump", ProviderType::Keyboard, KeyOf(Key::A));

    EXPECT_EQ(Paths("Game/Jump", ProviderType::Keyboard), (std::vector<std::string>{"<Keyboard>/a", ""}));
    EXPECT_EQ(Paths("Game/MoveLeft", ProviderType::Keyboard),
              (std::vector<std::string>{"<Keyboard>/space", ""}));
    // Every action with a keyboard override is stored, in the order of the associations.
    EXPECT_EQ(Saved(ProviderType::Keyboard),
              (std::vector<std::pair<InputAction, std::string>>{{InputAction::MoveLeft, "<Keyboard>/space"},
                                                                {InputAction::Jump, "<Keyboard>/a"},
                                                                {InputAction::Use, "<Keyboard>/f"}}));
    EXPECT_TRUE(Saved(ProviderType::GamepadJoystick).empty());

    // The interface keeps its own binding of the silenced key.
    startedActions.clear();
    Press(KeyOf(Key::A));
    Release(KeyOf(Key::A));
    Press(KeyOf(Key::Space));
    Press(KeyOf(Key::LeftArrow));
    EXPECT_EQ(startedActions,
              (std::vector<InputAction>{InputAction::Jump, InputAction::MoveLeft, InputAction::UIMoveLeft}));
}

TEST_F(InputProviderTest, RebindingBackToTheAuthoredKey) {
    Wake();
    // One keyboard binding: its override goes, and so does its record.
    Rebind("Game/Action1", ProviderType::Keyboard, KeyOf(Key::K));
    EXPECT_EQ(Saved(ProviderType::Keyboard),
              (std::vector<std::pair<InputAction, std::string>>{{InputAction::Shot, "<Keyboard>/k"}}));
    // Q is the authored key and the action has no second keyboard binding, so nothing differs from
    // the description any more and no record is needed.
    Rebind("Game/Action1", ProviderType::Keyboard, KeyOf(Key::Q));
    EXPECT_FALSE(Action("Game/Action1").bindings()[0].hasOverride());
    EXPECT_TRUE(Saved(ProviderType::Keyboard).empty());

    // Two: the second stays silenced, so the action is still stored, with its authored key.
    Rebind("Game/Jump", ProviderType::Keyboard, KeyOf(Key::K));
    // The first binding is back on Space, but W would return at the next start if no record kept
    // it silenced.
    Rebind("Game/Jump", ProviderType::Keyboard, KeyOf(Key::Space));
    EXPECT_EQ(Paths("Game/Jump", ProviderType::Keyboard), (std::vector<std::string>{"<Keyboard>/space", ""}));
    EXPECT_EQ(Saved(ProviderType::Keyboard),
              (std::vector<std::pair<InputAction, std::string>>{{InputAction::Jump, "<Keyboard>/space"}}));
}

TEST_F(InputProviderTest, ResettingTheKeyboardKeepsTheGamepadsOverridesAndEmptiesItsStore) {
    stores->keyboard.Replace({Button(InputAction::Jump, "<Keyboard>/j")});
    stores->joystick.Replace({Button(InputAction::Jump, "<Gamepad>/buttonEast")});
    Wake();
    // The key is left down, so the reset has to deal with an action that is active at that moment.
    Press(KeyOf(Key::J));
    ASSERT_EQ(manager.Actions(), InputAction::Jump);

    // One kind is reset: its overrides go and its store is emptied, while the gamepad's override
    // and record have to survive.
    provider->ResetConfig(ProviderType::Keyboard);
    RunFrames(1);

    // The held key was let go with the map, and the map came back enabled.
    EXPECT_EQ(manager.Actions(), InputAction::None);
    EXPECT_TRUE(Action("Game/Jump").enabled());
    EXPECT_EQ(Paths("Game/Jump", ProviderType::Keyboard),
              (std::vector<std::string>{"<Keyboard>/space", "<Keyboard>/w"}));
    EXPECT_EQ(Paths("Game/Jump", ProviderType::GamepadJoystick),
              std::vector<std::string>{"<Gamepad>/buttonEast"});
    EXPECT_TRUE(Saved(ProviderType::Keyboard).empty());
    EXPECT_EQ(Saved(ProviderType::GamepadJoystick), (std::vector<std::pair<InputAction, std::string>>{
                                                        {InputAction::Jump, "<Gamepad>/buttonEast"}}));
}

TEST_F(InputProviderTest, TheOnScreenDeviceIsMadeOnceAndRemovedAtShutDown) {
    Wake();
    ScreenDevice* device = provider->GetScreenDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(engine.input().GetDevice("ScreenDevice"), device);
    EXPECT_EQ(ScreenDevice::current(), device) << "the host makes a device current when it is added";
    EXPECT_TRUE(engine.input().HasLayout("ScreenDevice"));
    // Shows that the device is wired to the actions and not merely present in the input system.
    device->PressDown(ScreenInputDeviceButtons::Left);
    RunFrames(1);
    EXPECT_EQ(manager.Actions(), InputAction::MoveLeft);

    provider->ManagedDestroy();
    EXPECT_EQ(provider->GetScreenDevice(), nullptr);
    EXPECT_EQ(engine.input().GetDevice("ScreenDevice"), nullptr);
    EXPECT_EQ(ScreenDevice::current(), nullptr);
    // Its callbacks are gone with it.
    Press(KeyOf(Key::D));
    // The provider's set stays as it was at shutdown, although the manager has already ended those
    // bits. A key press no longer changes it, since no callback is left.
    EXPECT_EQ(provider->CurrentInputAction(), InputAction::MoveLeft);
}

TEST_F(InputProviderTest, AnOnScreenDeviceThereAlreadyIsReusedAndAMissingOneLogged) {
    // Added before waking, so the provider finds a device of that name. It takes that one over and
    // logs an exception instead of throwing.
    ScreenDevice& existing = engine.input().AddDevice<ScreenDevice>("ScreenDevice");
    Wake();
    EXPECT_EQ(provider->GetScreenDevice(), &existing);
    EXPECT_TRUE(Logged(Host::LogKind::Exception, "ScreenDevice already defined."));
    EXPECT_FALSE(Logged(Host::LogKind::Exception, "ScreenDevice is null in InputProvider."));
}

TEST_F(InputProviderTest, WithoutAnOnScreenDeviceTheProviderGoesOn) {
    // Something takes every on-screen device out as soon as it comes.
    engine.input().onDeviceChange.Add([this](Host::InputDevice& device, Host::InputDeviceChange change) {
        if (change == Host::InputDeviceChange::Added && device.name() == "ScreenDevice")
            engine.input().RemoveDevice(device);
    });
    Wake();
    EXPECT_EQ(provider->GetScreenDevice(), nullptr);
    EXPECT_TRUE(Logged(Host::LogKind::Exception, "ScreenDevice is null in InputProvider."));
    EXPECT_FALSE(Logged(Host::LogKind::Exception, "ScreenDevice already defined."));
    // The missing device costs just the screen buttons; the keyboard still reaches the manager.
    Press(KeyOf(Key::Space));
    EXPECT_EQ(manager.Actions(), InputAction::Jump);
}

TEST_F(InputProviderTest, AWakeUpNeedsTheWholeDescription) {
    const std::vector<std::string> missing{"TapOnScreen", "Back"};
    for (const std::string& name : missing) {
        SCOPED_TRACE(name);
        Host::SceneObject* instance = Host::Instantiate(*engine.resources().LoadTemplate("InputProvider"));
        auto* other = instance->GetComponent<InputProvider>();
        // The description is complete but for the one action under test, so the exception can only
        // come from that gap. TapOnScreen is required although it gives no bit of its own.
        Host::InputActionAsset partial;
        Host::InputActionMap& game = partial.AddActionMap("Game");
        for (const char* action : {"MoveLeft", "MoveRight", "Jump", "SitDown", "Action1", "Action2"})
            game.AddAction(action);
        Host::InputActionMap& interface = partial.AddActionMap("Interface");
        for (const char* action : {"CursorMoveLeft", "CursorMoveRight", "CursorMoveUp", "CursorMoveDown",
                                   "Enter", "Back", "TapOnScreen"})
            if (action != name) interface.AddAction(action);
        other->InputAsset = &partial;
        // A separate manager keeps the half-woken provider away from the one the fixture uses.
        Manager own;
        EXPECT_THROW(other->ManagedAwake(own), Nodus::InvalidOperationException);
        // The provider is shut down and its object destroyed within the pass, while the
        // description and the manager it points to still exist.
        other->ManagedDestroy();
        Host::Destroy(instance);
        RunFrames(1);
    }
    // A description that is not there at all raises a different exception from one with a gap.
    provider->InputAsset = nullptr;
    EXPECT_THROW(Wake(), Nodus::NullReferenceException);
}

// Once the devices, actions and the manager have seen a press and a release, a frame of input allocates
// nothing: the on-screen device's state, key events, the callbacks and the push.
TEST_F(InputProviderTest, FramesOfInputAllocateNothing) {
    Wake();
    Host::Keyboard& keyboard = *Host::Keyboard::current();
    // Both states are made before measuring and reused, since building them in the loop would
    // count as allocations of the test itself.
    std::vector<std::uint8_t> pressed(keyboard.state().begin(), keyboard.state().end());
    KeyOf(Key::Space).WriteValueInto(pressed, 1.0f);
    const std::vector<std::uint8_t> released(keyboard.state().begin(), keyboard.state().end());
    ScreenDevice& screen = *provider->GetScreenDevice();
    // Space changes every frame and the screen button every second one, so the pattern repeats
    // after four frames: both down, button alone, Space alone, nothing.
    const auto frame = [&](int i) {
        engine.input().QueueStateEvent(keyboard, i % 2 == 0 ? pressed : released);
        if (i % 4 < 2)
            screen.PressDown(ScreenInputDeviceButtons::Left);
        else
            screen.PressUp(ScreenInputDeviceButtons::Left);
        RunFrames(1);
    };
    // Two full rounds let buffers reach their size and end with everything released, so the
    // measured frames begin from rest.
    for (int i = 0; i < 8; ++i) frame(i);
    const std::size_t starts = startedActions.size();
    // The fixture's listeners append to these lists, and without room in advance their growth
    // would be counted. The 32 measured frames stay well below 64 entries.
    startedActions.reserve(starts + 64);
    endedActions.reserve(endedActions.size() + 64);

    const Bench::AllocationScope scope;
    for (int i = 0; i < 32; ++i) frame(i);
    // Read before the checks, which may allocate on their own.
    const std::uint64_t allocations = scope.Count();

    EXPECT_EQ(allocations, 0u);
    // Jump every other frame, MoveLeft with every other of them.
    EXPECT_EQ(startedActions.size() - starts, 16u);
    EXPECT_EQ(startedActions.back(), InputAction::Jump);
}

} // namespace
