#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/IInputProvider.h"
#include "game/core/input/InputAction.h"
#include "game/core/storage/StorageFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/input/InputBinding.h"
#include "nodus/base/Event.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {
struct InputCallbackContext;
}

namespace Assets::Scripts::Core::Storage {
class UserButtonsInfo;
}

namespace Assets::Scripts::Core::Input {

class InputManager;
class ScreenDevice;

// Kind of input device, and the index of its binding group name.
enum class ProviderType : std::int32_t { Keyboard = 0, GamepadJoystick = 1, II = 2 };

// The application's one input provider. It binds the input description's actions to the game's action bits
// (a performed callback adds an action's bit, a cancelled one removes it) and hands the set to the input
// manager once per frame from the first input on; it remembers which kind of device was used last, owns
// the on-screen device, applies the player's stored rebinds at wake-up and settles and stores interactive
// rebinds. Made at start-up from its template on a persistent object; woken once the stores are loaded and
// the input manager exists.
class InputProvider : public Host::SceneComponent, public IInputProvider {
public:
    static constexpr std::array<std::string_view, 3> ProviderAsStringAssociations{"Keyboard",
                                                                                  "GamepadJoystick", "II"};

    // The actions of the input description that carry a bit, in the order of the associations.
    struct AssociatedAction {
        std::string_view Map;
        std::string_view Action;
        InputAction Bit;
    };
    static constexpr std::array<AssociatedAction, 12> AssociatedActions{{
        {"Game", "MoveLeft", InputAction::MoveLeft},
        {"Game", "MoveRight", InputAction::MoveRight},
        {"Game", "Jump", InputAction::Jump},
        {"Game", "SitDown", InputAction::Crouch},
        {"Game", "Action1", InputAction::Shot},
        {"Game", "Action2", InputAction::Use},
        {"Interface", "CursorMoveLeft", InputAction::UIMoveLeft},
        {"Interface", "CursorMoveRight", InputAction::UIMoveRight},
        {"Interface", "CursorMoveUp", InputAction::UIMoveUp},
        {"Interface", "CursorMoveDown", InputAction::UIMoveDown},
        {"Interface", "Enter", InputAction::UIEnter},
        {"Interface", "Back", InputAction::Esc},
    }};
    // Carries no bit: a tap only makes the screen the last source.
    static constexpr std::string_view TapOnScreenMap = "Interface";
    static constexpr std::string_view TapOnScreenAction = "TapOnScreen";

    struct Association {
        InputAction Bit = InputAction::None;
        Host::InputSystemAction* Action = nullptr;
    };

    // The input description, authored on the template.
    Host::InputActionAsset* InputAsset = nullptr;

    InputProvider();
    ~InputProvider() override;

    // Makes or finds the on-screen device, binds the callbacks, applies the stored keyboard and gamepad
    // rebinds, enables the description and registers with the input manager, which must outlive the
    // registration. Without a store of a kind nothing of that kind is loaded or stored. Throws when the
    // description lacks one of its maps or actions, and ArgumentException when woken already.
    void ManagedAwake(InputManager& inputManager, Storage::UserKeyboardInfo* keyboard = nullptr,
                      Storage::UserJoystickInfo* joystick = nullptr);
    // Lets go of the callbacks and the on-screen device, then unregisters, ending whatever the provider
    // still reported. Nothing for what it does not hold.
    void ManagedDestroy();

    ProviderType LastSourceProviderType() const { return mLastSourceProviderType; }
    // Raises OnLastActiveSourceChanged when the kind differs from the last one. The bound callbacks call it;
    // so may whatever stands in for a device (the interface's tests).
    void SetLastSource(ProviderType type);
    // The set the callbacks made so far, which the next push hands over.
    InputAction CurrentInputAction() const { return mInputAction; }
    // Puts every associated action back to waiting and hands the empty set to the manager at once.
    void ResetAllInputActions();

    static std::string_view GetStringValue(ProviderType type);
    // Copies of the action's bindings whose group text is the kind's, in binding order.
    static std::vector<Host::InputBinding> GetBindings(const Host::InputSystemAction& action,
                                                       ProviderType type);
    // After an interactive rebind of the action completed: one active binding of the kind left, overrides
    // equal to their authored path dropped, a rebindable action holding the new path given the old one,
    // and the kind's overridden actions stored.
    void ResolveRebindRuntimeConflicts(const std::vector<Host::InputBinding>& previousBindings,
                                       Host::InputSystemAction& action, ProviderType type);
    // Drops the kind's overrides in the "Game" map and clears the kind's store.
    void ResetConfig(ProviderType type);

    ScreenDevice* GetScreenDevice() const { return mScreenDevice; }
    std::span<const Association> ActionsAssociation() const { return mActionsAssociation; }
    // The associated action of a bit; null when none.
    Host::InputSystemAction* FindAssociatedAction(InputAction bit) const;

    std::string ToString() const override;

    Nodus::Event<> OnLastActiveSourceChanged;

    static void Declare(ClassTable& table);

protected:
    void Update() override;
    // A provider destroyed while awake lets go of everything.
    void OnDestroy() override;

private:
    struct Subscription {
        Host::InputSystemAction* Action = nullptr;
        std::uint64_t First = 0;
        std::uint64_t Second = 0;
    };

    void GetOrCreateScreenDevice();
    void LoadConfig(ProviderType type);
    static ProviderType GetProviderType(std::string_view group);
    Storage::UserButtonsInfo* StoreOf(ProviderType type) const;
    Host::InputSystemAction& RequiredAction(std::string_view map, std::string_view action) const;
    void OnActionPerformed(const Host::InputCallbackContext& context);
    void OnActionCanceled(const Host::InputCallbackContext& context);
    void OnTapOnScreenStarted(const Host::InputCallbackContext& context);

    ScreenDevice* mScreenDevice = nullptr;
    InputAction mInputAction = InputAction::None;
    bool mInputActionChanged = false;
    ProviderType mLastSourceProviderType = ProviderType::Keyboard;
    std::vector<Association> mActionsAssociation;

    InputManager* mInputManager = nullptr;
    Storage::UserKeyboardInfo* mKeyboardInfo = nullptr;
    Storage::UserJoystickInfo* mJoystickInfo = nullptr;
    std::vector<Subscription> mSubscriptions;
    std::optional<Subscription> mTapSubscription;
};

} // namespace Assets::Scripts::Core::Input
