/*
 * Turns the callbacks of the host's input actions into one set of action bits for the
 * InputManager. ManagedAwake subscribes to the actions, pairs each with its bit in
 * mActionsAssociation, applies the stored bindings and joins the manager; ManagedDestroy takes the
 * provider out again. In between, callbacks change mInputAction and the last source, and Update
 * passes the set on. Loading and rebinding look actions up in the same table, which is empty
 * before ManagedAwake and after ManagedDestroy.
 */
#include "game/core/input/InputProvider.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/ScreenDevice.h"
#include "game/core/storage/UserJoystickInfo.h"
#include "game/core/storage/UserKeyboardInfo.h"
#include "host/content/ClassTableFields.h"
#include "host/input/InputActionAsset.h"
#include "host/input/InputActionMap.h"
#include "host/input/InputSystem.h"
#include "host/input/InputSystemAction.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Assets::Scripts::Core::Input {
namespace {

// The first binding of the action with exactly this group text and authored path; -1 when none.
int IndexOf(const Host::InputSystemAction& action, std::string_view group, std::string_view path) {
    const auto bindings = action.bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].groups == group && bindings[i].path == path) return static_cast<int>(i);
    return -1;
}

// Finds the binding by its authored path, which an override leaves as it is, so a copy taken
// before earlier overrides still leads to its binding. An empty path is an override too and leaves
// the binding without a control.
void Override(Host::InputSystemAction& action, std::string_view group, const Host::InputBinding& binding,
              std::string path) {
    const int index = IndexOf(action, group, binding.path);
    if (index >= 0) action.ApplyBindingOverride(index, std::move(path));
}

bool Overridable(InputAction bit) {
    const auto actions = InputManager::UserOverridableActions();
    return std::find(actions.begin(), actions.end(), bit) != actions.end();
}

void LogAsException(const std::string& message) {
    Host::LogException(std::make_exception_ptr(Nodus::Exception(message)));
}

} // namespace

InputProvider::InputProvider() = default;
InputProvider::~InputProvider() = default;

void InputProvider::ManagedAwake(InputManager& inputManager, Storage::UserKeyboardInfo* keyboard,
                                 Storage::UserJoystickInfo* joystick) {
    // Woken once: a second wake-up is refused as the manager refuses a provider twice, before anything is
    // bound again.
    if (mInputManager != nullptr)
        throw Nodus::ArgumentException(fmt::format("Provider '{}' already added.", ToString()));
    if (InputAsset == nullptr)
        throw Nodus::NullReferenceException("The input provider has no input description.");
    mKeyboardInfo = keyboard;
    mJoystickInfo = joystick;

    GetOrCreateScreenDevice();

    Host::InputSystemAction& tap = RequiredAction(TapOnScreenMap, TapOnScreenAction);
    mTapSubscription = Subscription{&tap, tap.started.Add([this](const Host::InputCallbackContext& context) {
                                        OnTapOnScreenStarted(context);
                                    }),
                                    tap.canceled.Add([](const Host::InputCallbackContext&) {})};

    // This table must be filled before LoadConfig, which looks its actions up there.
    for (const AssociatedAction& row : AssociatedActions) {
        Host::InputSystemAction& action = RequiredAction(row.Map, row.Action);
        mSubscriptions.push_back({&action,
                                  action.performed.Add([this](const Host::InputCallbackContext& context) {
                                      OnActionPerformed(context);
                                  }),
                                  action.canceled.Add([this](const Host::InputCallbackContext& context) {
                                      OnActionCanceled(context);
                                  })});
        mActionsAssociation.push_back({row.Bit, &action});
    }

    LoadConfig(ProviderType::Keyboard);
    LoadConfig(ProviderType::GamepadJoystick);
    InputAsset->Enable();
    inputManager.AddProvider(this);
    // Set last: if AddProvider throws, this stays null and ManagedDestroy does not try to leave a
    // manager it never joined.
    mInputManager = &inputManager;
}

// Each part is checked on its own, so this also works after a ManagedAwake that threw halfway, and
// a second call, as from OnDestroy, finds nothing left to do.
void InputProvider::ManagedDestroy() {
    if (mTapSubscription) {
        mTapSubscription->Action->started.Remove(mTapSubscription->First);
        mTapSubscription->Action->canceled.Remove(mTapSubscription->Second);
        mTapSubscription.reset();
    }
    for (const Subscription& subscription : mSubscriptions) {
        subscription.Action->performed.Remove(subscription.First);
        subscription.Action->canceled.Remove(subscription.Second);
    }
    mSubscriptions.clear();
    mActionsAssociation.clear();
    if (mScreenDevice != nullptr) {
        if (Host::InputSystem* system = mScreenDevice->system()) system->RemoveDevice(*mScreenDevice);
        mScreenDevice = nullptr;
    }
    if (mInputManager != nullptr) {
        // The member is cleared before the call because RemoveProvider runs listeners: one that
        // comes back through ResetAllInputActions then finds no manager, instead of reporting for
        // a provider already off the list.
        InputManager& manager = *mInputManager;
        mInputManager = nullptr;
        manager.RemoveProvider(this);
    }
}

void InputProvider::GetOrCreateScreenDevice() {
    Host::InputSystem& system = Host::InputSystem::Active();
    system.RegisterLayout<ScreenDevice>(
        ScreenDevice::LayoutName, Host::InputDeviceMatcher().WithInterface(ScreenDevice::InterfaceName));
    Host::InputDevice* existing = system.GetDevice(ScreenDevice::DeviceName);
    if (existing != nullptr) LogAsException("ScreenDevice already defined.");
    // A device already under this name is logged but still used if it is a ScreenDevice; for null
    // or another type the cast gives null and a new one is added.
    if (auto* screen = dynamic_cast<ScreenDevice*>(existing))
        mScreenDevice = screen;
    else
        mScreenDevice = &system.AddDevice<ScreenDevice>(ScreenDevice::DeviceName);
    // A listener of the device changes may have taken it out again.
    if (!mScreenDevice->added()) mScreenDevice = nullptr;
    if (system.GetDevice(ScreenDevice::DeviceName) == nullptr)
        LogAsException("ScreenDevice is null in InputProvider.");
}

// A missing map and a missing action end in the same exception, which stops ManagedAwake.
// InputAsset must not be null here.
Host::InputSystemAction& InputProvider::RequiredAction(std::string_view map, std::string_view action) const {
    const Host::InputActionMap* found = InputAsset->FindActionMap(map);
    Host::InputSystemAction* result = found != nullptr ? found->FindAction(action) : nullptr;
    if (result == nullptr)
        throw Nodus::InvalidOperationException(fmt::format(
            "The input description '{}' has no action '{}/{}'.", InputAsset->name(), map, action));
    return *result;
}

Host::InputSystemAction* InputProvider::FindAssociatedAction(InputAction bit) const {
    for (const Association& association : mActionsAssociation)
        if (association.Bit == bit) return association.Action;
    return nullptr;
}

// The set is cleared after the resets, so whatever callbacks change during them, None is what
// remains and is reported at once, without waiting for Update.
void InputProvider::ResetAllInputActions() {
    for (const Association& association : mActionsAssociation) association.Action->Reset();
    mInputAction = InputAction::None;
    if (mInputManager != nullptr) mInputManager->SetAction(this, mInputAction);
}

std::string_view InputProvider::GetStringValue(ProviderType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative type becomes a huge unsigned index, so this one test refuses both ends.
    if (index >= ProviderAsStringAssociations.size()) throw Nodus::IndexOutOfRangeException();
    return ProviderAsStringAssociations[index];
}

// Takes the row's index as the enum value; a text equal to no row counts as Keyboard.
ProviderType InputProvider::GetProviderType(std::string_view group) {
    for (std::size_t i = 0; i < ProviderAsStringAssociations.size(); ++i)
        if (ProviderAsStringAssociations[i] == group) return static_cast<ProviderType>(i);
    return ProviderType::Keyboard;
}

// Returns copies in binding order, so later overrides do not show in them and callers can treat
// the first as the main binding.
std::vector<Host::InputBinding> InputProvider::GetBindings(const Host::InputSystemAction& action,
                                                           ProviderType type) {
    const std::string_view group = GetStringValue(type);
    std::vector<Host::InputBinding> bindings;
    for (const Host::InputBinding& binding : action.bindings())
        if (binding.groups == group) bindings.push_back(binding);
    return bindings;
}

// Null for II, and for the others when ManagedAwake was given no store.
Storage::UserButtonsInfo* InputProvider::StoreOf(ProviderType type) const {
    switch (type) {
    case ProviderType::Keyboard:
        return mKeyboardInfo;
    case ProviderType::GamepadJoystick:
        return mJoystickInfo;
    case ProviderType::II:
        break;
    }
    return nullptr;
}

// An action without a record keeps its bindings. With one, the first binding of the group takes
// the stored path and the rest get an empty one, so of two bindings only the first keeps a
// control.
void InputProvider::LoadConfig(ProviderType type) {
    const Storage::UserButtonsInfo* store = StoreOf(type);
    const std::string_view group = GetStringValue(type);
    for (const InputAction bit : InputManager::UserOverridableActions()) {
        const std::optional<Storage::Button> record = store != nullptr ? store->Find(bit) : std::nullopt;
        Host::InputSystemAction* action = FindAssociatedAction(bit);
        if (action == nullptr) continue;
        const std::vector<Host::InputBinding> bindings = GetBindings(*action, type);
        if (!record) continue;
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            std::string path = i == 0 ? record->Path() : std::string();
            try {
                Override(*action, group, bindings[i], std::move(path));
            } catch (const std::invalid_argument& error) {
                // The path comes from a save file: the binding stays without a control rather than failing
                // the start.
                Host::LogError(fmt::format("The stored {} binding of {} is left without a control: {}", group,
                                           action->ToString(), error.what()));
                Override(*action, group, bindings[i], std::string());
            }
        }
    }
}

// Expects action to have its new binding already and previousBindings to be copies taken before
// the change, since the old control is read from them.
void InputProvider::ResolveRebindRuntimeConflicts(const std::vector<Host::InputBinding>& previousBindings,
                                                  Host::InputSystemAction& action, ProviderType type) {
    const std::string_view group = GetStringValue(type);
    const std::vector<Host::InputBinding> copies = GetBindings(action, type);
    for (std::size_t i = 1; i < copies.size(); ++i) Override(action, group, copies[i], std::string());
    // An override equal to the authored path is dropped, or it would count as overridden below and
    // be stored. The effective path read in copies stays true either way.
    const auto bindings = action.bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].overridePath && *bindings[i].overridePath == bindings[i].path)
            action.RemoveBindingOverride(static_cast<int>(i));

    if (!copies.empty() && !copies.front().effectivePath().empty()) {
        const std::string newPath = copies.front().effectivePath();
        const std::string oldPath =
            previousBindings.empty() ? std::string() : previousBindings.front().effectivePath();
        // A swap: if Jump moves from path A to B while Use holds B, Use gets A and its other
        // bindings of the group get empty paths. With no previous binding, Use ends without a
        // control.
        for (const Association& association : mActionsAssociation) {
            if (!Overridable(association.Bit) || association.Action == &action) continue;
            const std::vector<Host::InputBinding> others = GetBindings(*association.Action, type);
            const bool holdsIt =
                std::any_of(others.begin(), others.end(), [&](const Host::InputBinding& other) {
                    return other.effectivePath() == newPath;
                });
            if (!holdsIt) continue;
            for (std::size_t i = 0; i < others.size(); ++i)
                Override(*association.Action, group, others[i], i == 0 ? oldPath : std::string());
        }
    }

    // The list is rebuilt from all associations, so an action back on its authored bindings drops
    // out of the store. overridden is true only for a non-empty list, which keeps front() valid.
    std::vector<Storage::Button> stored;
    for (const Association& association : mActionsAssociation) {
        const std::vector<Host::InputBinding> current = GetBindings(*association.Action, type);
        const bool overridden =
            std::any_of(current.begin(), current.end(),
                        [](const Host::InputBinding& binding) { return binding.hasOverride(); });
        if (overridden) stored.emplace_back(association.Bit, current.front().effectivePath());
    }
    if (Storage::UserButtonsInfo* store = StoreOf(type)) store->Replace(stored);
}

// Removes the overrides of this type's group in the "Game" map and leaves those of other groups.
// The map and its actions are disabled while their bindings change, and the store is cleared even
// when the map is missing.
void InputProvider::ResetConfig(ProviderType type) {
    const std::string_view group = GetStringValue(type);
    Host::InputActionMap* game = InputAsset != nullptr ? InputAsset->FindActionMap("Game") : nullptr;
    if (game != nullptr) {
        game->Disable();
        for (Host::InputSystemAction* action : game->actions()) {
            action->Disable();
            const auto bindings = action->bindings();
            for (std::size_t i = 0; i < bindings.size(); ++i)
                if (bindings[i].hasOverride() && bindings[i].groups == group)
                    action->RemoveBindingOverride(static_cast<int>(i));
            action->Enable();
        }
        game->Enable();
    }
    if (Storage::UserButtonsInfo* store = StoreOf(type)) store->Clear();
}

// Stored before the raise, so listeners read the new source; a repeat of the same source raises
// nothing.
void InputProvider::SetLastSource(ProviderType type) {
    if (type == mLastSourceProviderType) return;
    mLastSourceProviderType = type;
    OnLastActiveSourceChanged.Raise();
}

// The source comes from the group of the binding that the control belongs to. Its event is raised
// before the bit is added, so its listeners run ahead of the press.
void InputProvider::OnActionPerformed(const Host::InputCallbackContext& context) {
    if (context.control != nullptr) {
        const int index = context.action.GetBindingIndexForControl(*context.control);
        if (index >= 0)
            SetLastSource(GetProviderType(context.action.bindings()[static_cast<std::size_t>(index)].groups));
    }
    for (const Association& association : mActionsAssociation)
        if (association.Action == &context.action) {
            mInputActionChanged = true;
            mInputAction |= association.Bit;
            break;
        }
}

// Clears just this action's bit: with MoveLeft and Jump held (5), releasing Jump (4) leaves 1. The
// last source stays.
void InputProvider::OnActionCanceled(const Host::InputCallbackContext& context) {
    for (const Association& association : mActionsAssociation)
        if (association.Action == &context.action) {
            mInputActionChanged = true;
            mInputAction &= ~association.Bit;
            break;
        }
}

void InputProvider::OnTapOnScreenStarted(const Host::InputCallbackContext&) {
    SetLastSource(ProviderType::II);
}

std::string InputProvider::ToString() const {
    return attached() ? name() : std::string("InputProvider");
}

// The callbacks' bits reach the manager here. Reporting an unchanged set has an effect too: the
// manager's started and ended sets fall back to None.
void InputProvider::Update() {
    if (mInputActionChanged && mInputManager) mInputManager->SetAction(this, mInputAction);
}

void InputProvider::OnDestroy() {
    ManagedDestroy();
}

// InputAsset is the one field declared; ManagedAwake throws while it is null.
void InputProvider::Declare(ClassTable& table) {
    table.Class<InputProvider>("InputProvider").Field("InputAsset", &InputProvider::InputAsset);
}

} // namespace Assets::Scripts::Core::Input
