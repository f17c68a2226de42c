#pragma once

#include "game/core/input/IInputProvider.h"
#include "game/core/input/InputAction.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::Input {

class InputManager;

// Kind of input device, and the index of its binding group name.
enum class ProviderType : std::int32_t { Keyboard = 0, GamepadJoystick = 1, II = 2 };

// The application's one input provider: it reports the player's devices to the input manager as one action
// set, pushed once per frame from the first input on, and remembers which kind of device was used last.
// Made at start-up from its template on a persistent object; woken once the stores are loaded and the input
// manager exists.
class InputProvider : public Host::SceneComponent, public IInputProvider {
public:
    static constexpr std::array<std::string_view, 3> ProviderAsStringAssociations{"Keyboard",
                                                                                  "GamepadJoystick", "II"};

    // Registers with the input manager, which must outlive the registration; a second wake-up fails as the
    // manager refuses a provider added twice.
    void ManagedAwake(InputManager& inputManager);
    // Unregisters, ending whatever the provider still reported; nothing when not registered.
    void ManagedDestroy();

    ProviderType LastSourceProviderType() const { return mLastSourceProviderType; }
    // Forgets every pressed action and hands the empty set to the manager at once.
    void ResetAllInputActions();

    static std::string_view GetStringValue(ProviderType type);

    std::string ToString() const override;

    Nodus::Event<> OnLastActiveSourceChanged;

    static void Declare(ClassTable& table);

protected:
    void Update() override;
    // A provider destroyed while registered leaves the manager.
    void OnDestroy() override;

private:
    InputManager* mInputManager = nullptr;
    InputAction mInputAction = InputAction::None;
    bool mInputActionChanged = false;
    ProviderType mLastSourceProviderType = ProviderType::Keyboard;
};

} // namespace Assets::Scripts::Core::Input
