#include "game/core/input/InputProvider.h"
#include "game/core/GameClasses.h"
#include "game/core/input/InputManager.h"
#include "support/HostFixture.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/Lifecycle.h"
#include "host/core/Ref.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::Core::Input::InputManager;
using Assets::Scripts::Core::Input::InputProvider;
using Assets::Scripts::Core::Input::ProviderType;

class InputProviderTest : public HostTests::TempContentTest {
protected:
    InputProviderTest() {
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Write("templates/InputProvider.json", R"({"components": [{"type": "InputProvider"}]})");
        Host::SceneObject* instance = Host::Instantiate(*engine.resources().LoadTemplate("InputProvider"));
        provider = instance->GetComponent<InputProvider>();
        mProvider = provider;
        manager.OnInputActionEnded.Add([this](InputAction ended) { endedActions.push_back(ended); });
    }
    // As the application's owner of the manager does before it lets the manager go.
    ~InputProviderTest() override {
        if (InputProvider* alive = mProvider.get()) alive->ManagedDestroy();
    }

    // What the manager makes of a set the provider reports.
    InputAction Reported(InputAction action) {
        manager.SetAction(provider, action);
        return manager.Actions();
    }

    InputManager manager;
    InputProvider* provider = nullptr;
    std::vector<InputAction> endedActions;

private:
    Host::Ref<InputProvider> mProvider;
};

TEST_F(InputProviderTest, ItComesFromItsTemplateAndWaitsForTheFirstInput) {
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->ToString(), "InputProvider(Clone)");
    EXPECT_EQ(provider->LastSourceProviderType(), ProviderType::Keyboard);

    provider->ManagedAwake(manager);
    manager.SetAction(provider, InputAction::Jump);
    RunFrames(3);

    // Nothing came in, so nothing was pushed over the manager's set.
    EXPECT_EQ(manager.Actions(), InputAction::Jump);
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

TEST_F(InputProviderTest, WakingRegistersAndShuttingDownEndsWhatItReported) {
    EXPECT_EQ(Reported(InputAction::Jump), InputAction::None) << "not registered before waking";

    provider->ManagedAwake(manager);
    EXPECT_THROW(provider->ManagedAwake(manager), Nodus::ArgumentException);
    EXPECT_EQ(Reported(InputAction::Jump | InputAction::MoveLeft), InputAction::Jump | InputAction::MoveLeft);

    provider->ManagedDestroy();
    EXPECT_EQ(manager.Actions(), InputAction::None);
    EXPECT_EQ(endedActions, std::vector<InputAction>{InputAction::Jump | InputAction::MoveLeft});
    provider->ManagedDestroy();
    EXPECT_NO_THROW(manager.AddProvider(provider)) << "it left the manager";
}

TEST_F(InputProviderTest, DestroyingTheObjectLeavesTheManager) {
    provider->ManagedAwake(manager);
    Reported(InputAction::Use);

    Host::Destroy(&provider->sceneObject());
    RunFrames(1);

    EXPECT_EQ(manager.Actions(), InputAction::None);
    EXPECT_EQ(endedActions, std::vector<InputAction>{InputAction::Use});
}

TEST_F(InputProviderTest, ResettingTheActionsReleasesThemAtOnce) {
    provider->ManagedAwake(manager);
    Reported(InputAction::MoveRight);

    provider->ResetAllInputActions();

    EXPECT_EQ(manager.Actions(), InputAction::None);
    EXPECT_EQ(endedActions, std::vector<InputAction>{InputAction::MoveRight});
}

TEST_F(InputProviderTest, DeviceKindsNameTheirBindingGroups) {
    EXPECT_EQ(InputProvider::GetStringValue(ProviderType::Keyboard), "Keyboard");
    EXPECT_EQ(InputProvider::GetStringValue(ProviderType::GamepadJoystick), "GamepadJoystick");
    EXPECT_EQ(InputProvider::GetStringValue(ProviderType::II), "II");
    EXPECT_THROW(InputProvider::GetStringValue(static_cast<ProviderType>(3)),
                 Nodus::IndexOutOfRangeException);
}

} // namespace
