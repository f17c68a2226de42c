/*
 * Keeps one action set per provider, merges them and compares the result with the last one to find
 * which bits went down or up. SetAction and RemoveProvider change the list first and then run
 * UpdateActionResult, which stores the new state and raises the events. AddProvider runs no
 * update, since an empty set cannot alter the merge. A provider's bits count until it is removed.
 */
#include "game/core/input/InputManager.h"

#include "game/core/input/IInputProvider.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace Assets::Scripts::Core::Input {
namespace {

// InputProvider loads stored bindings for these actions and swaps controls among them; Esc and the
// UI bits are left out of both.
constexpr std::array<InputAction, 6> kUserOverridableActions{
    InputAction::MoveLeft, InputAction::MoveRight, InputAction::Jump,
    InputAction::Crouch,   InputAction::Shot,      InputAction::Use,
};

std::string TextOf(const IInputProvider* provider) {
    return provider ? provider->ToString() : std::string();
}

// One failing listener costs the rest of that raise only; the update goes on with the next event.
template <typename... Args> void RaiseGuarded(Nodus::Event<Args...>& event, Args... args) {
    try {
        event.Raise(args...);
    } catch (...) {
        Host::LogException(std::current_exception());
    }
}

} // namespace

void InputManager::AddProvider(IInputProvider* provider) {
    if (!provider) throw Nodus::ArgumentNullException("provider");
    const bool known =
        std::any_of(mProviders.begin(), mProviders.end(),
                    [provider](const ProviderInfo& info) { return info.Provider == provider; });
    if (known) throw Nodus::ArgumentException(fmt::format("Provider '{}' already added.", TextOf(provider)));
    mProviders.push_back(ProviderInfo{provider, InputAction::None});
}

void InputManager::RemoveProvider(IInputProvider* provider) {
    const auto it = std::find_if(mProviders.begin(), mProviders.end(),
                                 [provider](const ProviderInfo& info) { return info.Provider == provider; });
    if (it != mProviders.end()) mProviders.erase(it);
    UpdateActionResult();
}

void InputManager::SetAction(IInputProvider* sender, InputAction action) {
    const auto it = std::find_if(mProviders.begin(), mProviders.end(),
                                 [sender](const ProviderInfo& info) { return info.Provider == sender; });
    // An unknown sender changes no set, yet the update still runs.
    if (it != mProviders.end())
        it->Action = action;
    else
        Host::LogError(fmt::format("Provider {} not added.", TextOf(sender)));
    UpdateActionResult();
}

std::span<const InputAction> InputManager::UserOverridableActions() {
    return kUserOverridableActions;
}

void InputManager::UpdateActionResult() {
    // A listener may call SetAction and re-enter this method; the raises below use locals, so
    // their arguments stay those of this update.
    const InputAction oldActions = mActions;
    const InputAction oldStarted = mStartedActions;
    const InputAction oldEnded = mEndedActions;

    InputAction merged = InputAction::None;
    for (const ProviderInfo& info : mProviders) merged |= info.Action;

    // Everything is stored before the first raise, so listeners read the new state.
    const InputAction started = merged & ~oldActions;
    // With MoveLeft and Jump held (5) and a merge of MoveLeft and Shot (17), started is 17 & ~5 =
    // 16, Shot, and ended is 5 & ~17 = 4, Jump.
    const InputAction ended = oldActions & ~merged;
    mActions = merged;
    mStartedActions = started;
    mEndedActions = ended;

    // A release is raised first, then a press of the same update.
    if (merged != oldActions) RaiseGuarded(OnInputActionChanged, merged, oldActions);
    // Also raised with None in the update after a release.
    if (ended != oldEnded) RaiseGuarded(OnInputActionEnded, ended);
    if (started != oldStarted && started != InputAction::None) RaiseGuarded(OnInputActionStarted, started);
}

} // namespace Assets::Scripts::Core::Input
