#pragma once

#include "game/core/input/InputAction.h"
#include "nodus/base/Event.h"

#include <span>
#include <vector>

namespace Assets::Scripts::Core::Input {

class IInputProvider;

// Merges the action sets of its providers by OR and publishes each change. Game code reads input only
// through this set and its events. Main thread only: listeners run inside SetAction and RemoveProvider.
class InputManager {
public:
    struct ProviderInfo {
        IInputProvider* Provider = nullptr;
        InputAction Action = InputAction::None;
    };

    InputManager() = default;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Joins with an empty set; the merged set is left as it is until the next update.
    // Throws ArgumentException for a provider already added, ArgumentNullException for none.
    void AddProvider(IInputProvider* provider);
    // Ends whatever the provider still reported; an unknown provider only runs the update.
    void RemoveProvider(IInputProvider* provider);
    // Replaces the sender's whole set, then updates.
    void SetAction(IInputProvider* sender, InputAction action);

    InputAction Actions() const { return mActions; }
    static std::span<const InputAction> UserOverridableActions();

    // Every bit of flag is in value; None is in every value.
    static constexpr bool HasAction(InputAction value, InputAction flag) { return (value & flag) == flag; }
    static constexpr InputAction AddAction(InputAction value, InputAction flag) { return value | flag; }

    // (new set, previous set)
    Nodus::Event<InputAction, InputAction> OnInputActionChanged;
    Nodus::Event<InputAction> OnInputActionEnded;
    Nodus::Event<InputAction> OnInputActionStarted;

private:
    void UpdateActionResult();

    std::vector<ProviderInfo> mProviders;
    InputAction mActions = InputAction::None;
    InputAction mStartedActions = InputAction::None;
    InputAction mEndedActions = InputAction::None;
};

} // namespace Assets::Scripts::Core::Input
