/*
 * Keeps layouts, added devices and queued state events, and turns queued bytes into device state
 * during Update. QueueStateEvent stores the bytes; Update first lets listeners and devices queue
 * more, then Apply copies each event into its device and tells actions and rebinding operations,
 * handing them the state before the change. Path matching joins parsed components with device
 * layouts and the parents of controls. Two generation counters record changes to the device list
 * and to the order of current devices. Update and Apply walk copies of their lists, because
 * callbacks may change the originals.
 */
#include "host/input/InputSystem.h"

#include "host/core/Engine.h"
#include "host/input/Gamepad.h"
#include "host/input/InputSystemAction.h"
#include "host/input/Keyboard.h"
#include "host/input/Mouse.h"
#include "host/input/Pointer.h"
#include "host/input/RebindingOperation.h"
#include "host/input/Touchscreen.h"
#include "host/platform/Logger.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace Host {

// The base is kept as a name and looked up when needed, so it may be registered later or replaced
// without touching the layouts derived from it.
struct InputSystem::Layout {
    std::string name;
    std::string base;
    DeviceFactory factory;
    std::vector<InputDeviceMatcher> matchers;
    // Made on first use, never added: the layout's controls for names and display texts.
    mutable std::unique_ptr<InputDevice> prototype;
};

namespace {

void LogFailure(std::exception_ptr error) {
    LogException(std::move(error));
}

// Keeps the order of the remaining items, which mCurrentOrder depends on; an item not in the list
// is no error.
template <class T> void EraseOne(std::vector<T*>& list, const T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

} // namespace

// Mouse and Touchscreen name Pointer as their base, so a path such as "<Pointer>/press" also
// considers devices of these two layouts.
InputSystem::InputSystem() {
    RegisterLayout<Keyboard>("Keyboard");
    RegisterLayout<Gamepad>("Gamepad");
    RegisterLayout<Pointer>("Pointer");
    RegisterLayout<Mouse>("Mouse", {}, "Pointer");
    RegisterLayout<Touchscreen>("Touchscreen", {}, "Pointer");
}

// Devices leave newest first. RemoveDevice shortens mDevices on each pass, which is what ends the
// loop.
InputSystem::~InputSystem() {
    // Devices hear that they leave (they may keep process-wide records of themselves); the listeners, which
    // may be gone before the engine, do not, and actions and operations still enlisted are let go without
    // callbacks.
    onDeviceChange.Clear();
    onBeforeUpdate.Clear();
    onEvent.Clear();
    while (!mDevices.empty()) RemoveDevice(*mDevices.back());
    for (InputSystemAction* action : mActions) action->Detach();
    for (RebindingOperation* operation : mRebindings) operation->Detach();
}

// Null when there is no current engine, for callers that may run outside one.
InputSystem* InputSystem::TryActive() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->input() : nullptr;
}

InputSystem& InputSystem::Active() {
    return Engine::Current().input();
}

// A name registered before, in any case, is replaced in its old place in the table. The old entry
// goes with its matchers and its prototype, so control pointers FindLayoutControl gave out for it
// end there too.
void InputSystem::RegisterLayout(std::string name, DeviceFactory factory, InputDeviceMatcher matcher,
                                 std::string baseLayout) {
    if (!InputControlPath::IsReadable("<" + name + ">") || name.empty())
        throw std::invalid_argument("'" + name + "' cannot name a layout.");
    if (!factory) throw std::invalid_argument("The layout '" + name + "' needs a factory.");
    auto layout = std::make_unique<Layout>();
    layout->name = std::move(name);
    layout->base = std::move(baseLayout);
    layout->factory = std::move(factory);
    if (!matcher.empty()) layout->matchers.push_back(std::move(matcher));
    const auto same = std::find_if(mLayouts.begin(), mLayouts.end(), [&](const auto& entry) {
        return InputControlPath::NamesEqual(entry->name, layout->name);
    });
    if (same != mLayouts.end())
        *same = std::move(layout);
    else
        mLayouts.push_back(std::move(layout));
}

const InputSystem::Layout* InputSystem::FindLayout(std::string_view name) const {
    for (const auto& layout : mLayouts)
        if (InputControlPath::NamesEqual(layout->name, name)) return layout.get();
    return nullptr;
}

bool InputSystem::HasLayout(std::string_view name) const {
    return FindLayout(name) != nullptr;
}

// The matcher naming the most properties wins: one with interface and product scores 2 and beats
// one with only a device class, at 1. On a tie the layout earlier in the table stays, since only a
// higher score replaces it. The result is empty when nothing matches.
std::string InputSystem::TryFindMatchingLayout(const InputDeviceDescription& description) const {
    const Layout* best = nullptr;
    int bestScore = 0;
    for (const auto& layout : mLayouts)
        for (const InputDeviceMatcher& matcher : layout->matchers) {
            if (!matcher.Matches(description)) continue;
            const InputDeviceDescription& pattern = matcher.pattern();
            const int score = !pattern.interfaceName.empty() + !pattern.deviceClass.empty() +
                              !pattern.product.empty() + !pattern.manufacturer.empty();
            if (score > bestScore) {
                best = layout.get();
                bestScore = score;
            }
        }
    return best != nullptr ? best->name : std::string();
}

// Follows base names upward: "Mouse" against "Pointer" fails at first, then matches after one
// step. The comparison comes before the lookup, so a layout that is not registered still counts as
// itself.
bool InputSystem::IsLayoutOrBase(std::string_view layout, std::string_view base) const {
    // A chain longer than the table loops; it counts as not derived.
    std::size_t steps = 0;
    while (!layout.empty() && steps++ <= mLayouts.size()) {
        if (InputControlPath::NamesEqual(layout, base)) return true;
        const Layout* entry = FindLayout(layout);
        if (entry == nullptr) return false;
        layout = entry->base;
    }
    return false;
}

// Control layouts have their own fixed table, apart from the registered device layouts. "Key"
// against "Axis" goes Key, Button, Axis and is true; "Stick" leads only to Vector2, so it is no
// axis.
bool InputSystem::IsControlLayoutA(std::string_view layout, std::string_view base) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Bases{
        {{"Key", "Button"}, {"Button", "Axis"}, {"Stick", "Vector2"}, {"Dpad", "Vector2"}}};
    for (std::size_t steps = 0; steps <= Bases.size(); ++steps) {
        if (InputControlPath::NamesEqual(layout, base)) return true;
        const auto next = std::find_if(Bases.begin(), Bases.end(), [&](const auto& entry) {
            return InputControlPath::NamesEqual(entry.first, layout);
        });
        if (next == Bases.end()) return false;
        layout = next->second;
    }
    return false;
}

const InputControl* InputSystem::FindLayoutControl(std::string_view layout,
                                                   std::string_view relativePath) const {
    const Layout* entry = FindLayout(layout);
    if (entry == nullptr) return nullptr;
    // The prototype is made once and kept with the layout. It has no system, so making it current
    // does nothing, and its controls show names and layouts rather than live input.
    if (!entry->prototype) entry->prototype = entry->factory();
    return entry->prototype->TryGetChildControl(relativePath);
}

// Numbers start at 1 after the plain name: with "Gamepad" and "Gamepad1" taken, the next is
// "Gamepad2". Only devices now in the system count, so a removed device's name can be used again.
std::string InputSystem::UniqueName(std::string_view wanted) const {
    const auto taken = [this](std::string_view name) { return GetDevice(name) != nullptr; };
    if (!taken(wanted)) return std::string(wanted);
    for (int number = 1;; ++number) {
        std::string name = std::string(wanted) + std::to_string(number);
        if (!taken(name)) return name;
    }
}

InputDevice& InputSystem::AddDevice(std::unique_ptr<InputDevice> device, std::string_view name) {
    if (!device) throw std::invalid_argument("There is no device to add.");
    // The reference is taken before ownership moves to mOwned, and stays valid because the object
    // itself does not move.
    InputDevice& added = *device;
    std::string wanted(name.empty() ? std::string_view(added.layout()) : name);
    if (!InputControlPath::IsReadable("/" + wanted))
        throw std::invalid_argument("'" + wanted + "' cannot name a device.");
    added.mName = UniqueName(wanted);
    added.mDeviceId = mNextDeviceId++;
    // Name, id, system and lists are all set before any callback below, so actions, OnAdded and
    // listeners find a device that is fully part of the system.
    added.mSystem = this;
    added.mUpdateReceiver = dynamic_cast<IInputUpdateCallbackReceiver*>(&added);
    mOwned.push_back(std::move(device));
    mDevices.push_back(&added);
    // A new device enters at the end, the place of the most recent one, so the later MakeCurrent
    // finds nothing to rotate.
    mCurrentOrder.push_back(&added);
    ++mDeviceGeneration;
    ++mCurrentGeneration;
    for (InputSystemAction* action : mActions) action->DevicesChanged();
    added.OnAdded();
    added.MakeCurrent();
    Announce(added, InputDeviceChange::Added);
    return added;
}

InputDevice& InputSystem::AddDevice(std::string_view layout, std::string_view name) {
    const Layout* entry = FindLayout(layout);
    if (entry == nullptr) throw std::invalid_argument("No layout is named '" + std::string(layout) + "'.");
    return AddDevice(entry->factory(), name);
}

// Null when no registered layout matches the description; otherwise the device is named after its
// layout.
InputDevice* InputSystem::AddDevice(const InputDeviceDescription& description) {
    const std::string layout = TryFindMatchingLayout(description);
    if (layout.empty()) return nullptr;
    return &AddDevice(layout, {});
}

void InputSystem::RemoveDevice(InputDevice& device) {
    // Makes a second removal, or one for a device of another system, do nothing.
    if (device.mSystem != this) return;
    // Runs while the device still has its system and its place in the lists. Clearing mSystem
    // afterwards is what makes added() false, which a running Update checks.
    device.OnRemoved();
    device.mSystem = nullptr;
    EraseOne(mDevices, &device);
    EraseOne(mCurrentOrder, &device);
    ++mDeviceGeneration;
    ++mCurrentGeneration;
    for (InputSystemAction* action : mActions) action->DevicesChanged();
    // The object is still alive for the listeners: mOwned keeps it after removal, so pointers in a
    // running walk can still be read.
    Announce(device, InputDeviceChange::Removed);
}

void InputSystem::Announce(InputDevice& device, InputDeviceChange change) {
    onDeviceChange.Raise(LogFailure, device, change);
}

InputDevice* InputSystem::GetDevice(std::string_view name) const {
    for (InputDevice* device : mDevices)
        if (InputControlPath::NamesEqual(device->name(), name)) return device;
    return nullptr;
}

InputDevice* InputSystem::GetDeviceById(std::int32_t id) const {
    for (InputDevice* device : mDevices)
        if (device->deviceId() == id) return device;
    return nullptr;
}

// Gives each type a slot of its own, comparing the addresses of the type_info objects. Slots fill
// from the front and are not given back; null means that all of them belong to other types.
InputSystem::CurrentCache* InputSystem::CacheOf(const std::type_info* type) const {
    for (CurrentCache& cache : mCurrentCaches) {
        if (cache.type == type) return &cache;
        if (cache.type != nullptr) continue;
        cache.type = type;
        // Stale on its first read.
        cache.generation = mCurrentGeneration - 1;
        return &cache;
    }
    return nullptr;
}

// The end of mCurrentOrder is the most recent device. Noting A in A, B, C gives B, C, A, and the
// others keep their order. A device already at the end leaves the generation alone, so caches are
// not made stale for nothing.
void InputSystem::NoteCurrent(InputDevice& device) {
    const auto it = std::find(mCurrentOrder.begin(), mCurrentOrder.end(), &device);
    if (it == mCurrentOrder.end() || it + 1 == mCurrentOrder.end()) return;
    std::rotate(it, it + 1, mCurrentOrder.end());
    ++mCurrentGeneration;
}

bool InputSystem::MatchesDevice(const InputControlPath::Component& component,
                                const InputDevice& device) const {
    switch (component.kind) {
    case InputControlPath::Component::Kind::Wildcard:
        return true;
    case InputControlPath::Component::Kind::Name:
        return InputControlPath::NamesEqual(component.text, device.name());
    case InputControlPath::Component::Kind::Layout:
        return IsLayoutOrBase(device.layout(), component.text);
    }
    return false;
}

// The first count components name the control (and its parents up to the device).
bool InputSystem::MatchesFrom(const std::vector<InputControlPath::Component>& path, std::size_t count,
                              const InputControl& control) const {
    // Checks the length first: "<Gamepad>/dpad/left" has three components and fits only controls
    // of depth 2. As depth is at least 1, a path that passes has two components or more, so
    // path[0] exists.
    if (count != control.depth() + 1) return false;
    const InputControl* level = &control;
    // Walks from the control up while the index walks down to 1; equal lengths make both reach the
    // top level together.
    for (std::size_t i = count - 1; i >= 1; --i, level = level->parent()) {
        const InputControlPath::Component& component = path[i];
        // Component::Matches would accept only the exact layout name; going through the table lets
        // "<Button>" also match a key.
        if (component.kind == InputControlPath::Component::Kind::Layout) {
            if (!IsControlLayoutA(level->layout(), component.text)) return false;
        } else if (!component.Matches(level->name(), level->layout())) {
            return false;
        }
    }
    return MatchesDevice(path[0], control.device());
}

bool InputSystem::Matches(const std::vector<InputControlPath::Component>& path,
                          const InputControl& control) const {
    return !path.empty() && MatchesFrom(path, path.size(), control);
}

// True for the named control and everything below it: "<Gamepad>/dpad" covers dpad/left, because
// each ancestor is tried against the full path. A path of only a device covers all of that
// device's controls.
bool InputSystem::MatchesPrefix(const std::vector<InputControlPath::Component>& path,
                                const InputControl& control) const {
    if (path.empty()) return false;
    if (path.size() == 1) return MatchesDevice(path[0], control.device());
    for (const InputControl* level = &control; level != nullptr; level = level->parent())
        if (MatchesFrom(path, path.size(), *level)) return true;
    return false;
}

// Appends to out without clearing it, so results of several paths can be gathered. Matches come in
// the order devices were added, parents before children. A path of only a device names no control
// and adds nothing.
void InputSystem::FindControls(const std::vector<InputControlPath::Component>& path,
                               std::vector<InputControl*>& out) const {
    if (path.size() < 2) return;
    for (InputDevice* device : mDevices) {
        if (!MatchesDevice(path[0], *device)) continue;
        for (InputControl* control : device->allControls())
            if (MatchesFrom(path, path.size(), *control)) out.push_back(control);
    }
}

std::vector<InputControl*> InputSystem::FindControls(std::string_view path) const {
    std::vector<InputControl*> found;
    FindControls(InputControlPath::Parse(path), found);
    return found;
}

void InputSystem::QueueStateEvent(InputDevice& device, std::uint32_t format,
                                  std::span<const std::uint8_t> bytes, double time) {
    if (device.mSystem != this)
        throw std::invalid_argument("The device '" + device.name() + "' is not added to this input system.");
    if (format != device.stateFormat())
        throw std::invalid_argument("The device '" + device.name() + "' reads the format '" +
                                    FourCCText(device.stateFormat()) + "', not '" + FourCCText(format) +
                                    "'.");
    // mQueued counts the entries in use, not the vector's size. Older entries are overwritten,
    // which reuses their byte buffers.
    if (mQueued == mQueue.size()) mQueue.emplace_back();
    QueuedEvent& event = mQueue[mQueued++];
    // The id is stored instead of a pointer, so an event whose device leaves before the update is
    // simply dropped by Apply.
    event.deviceId = device.deviceId();
    event.format = format;
    event.time = time;
    // Extra bytes are cut off: 10 bytes for a state of 8 store 8. Apply relies on this, as it
    // compares and copies without checking the length again. A shorter event leaves the rest of
    // the state as it was.
    event.bytes.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(
                                                          std::min(bytes.size(), device.mState.size())));
}

void InputSystem::QueueStateEvent(InputDevice& device, std::span<const std::uint8_t> bytes) {
    QueueStateEvent(device, device.stateFormat(), bytes, mCurrentTime);
}

void InputSystem::Update(double time) {
    if (mUpdating) throw std::logic_error("The input system is updating already.");
    // Resets the flag on every way out, including an exception; otherwise each later update would
    // be refused.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{mUpdating = true};
    // Set before the callbacks, so events they queue without a time of their own carry the time of
    // this update.
    mCurrentTime = time;
    onBeforeUpdate.Raise(LogFailure);
    // OnUpdate may add or remove devices, so a copy is walked. Devices added meanwhile wait for
    // the next update, and removed ones are skipped by the added() test.
    mDevicesWalk.assign(mDevices.begin(), mDevices.end());
    for (InputDevice* device : mDevicesWalk) {
        if (!device->added()) continue;
        if (IInputUpdateCallbackReceiver* receiver = device->mUpdateReceiver) {
            // A device that throws is logged, and the devices after it still get their turn.
            try {
                receiver->OnUpdate();
            } catch (...) {
                LogFailure(std::current_exception());
            }
        }
    }
    // Whatever the appliers queue goes to the next update.
    std::swap(mQueue, mApplying);
    // The count must be taken and reset before the first Apply. If three events are applied and a
    // listener queues one, that one goes to mQueue[0] with mQueued at 1 and waits for the next
    // update.
    const std::size_t count = mQueued;
    mQueued = 0;
    for (std::size_t i = 0; i < count; ++i) Apply(mApplying[i]);

    // An operation may be discharged by the callback of another. The copied pointer is only
    // compared until it is found in the live list, so one that has left is not called.
    mRebindingsWalk.assign(mRebindings.begin(), mRebindings.end());
    for (RebindingOperation* operation : mRebindingsWalk)
        if (std::find(mRebindings.begin(), mRebindings.end(), operation) != mRebindings.end())
            operation->UpdateEnded(time);
}

void InputSystem::Apply(QueuedEvent& event) {
    InputDevice* device = GetDeviceById(event.deviceId);
    if (device == nullptr) return;
    // Devices that send their whole state every update mostly send what they hold: only a change is copied.
    const bool changed = !std::equal(event.bytes.begin(), event.bytes.end(), device->mState.begin());
    if (changed) {
        // The old state is saved before it is overwritten, since actions and operations are given
        // it to tell what changed.
        mPrevious.assign(device->mState.begin(), device->mState.end());
        std::copy(event.bytes.begin(), event.bytes.end(), device->mState.begin());
    }
    // The time moves on even when the bytes are the same, but only a change makes the device
    // current.
    device->mLastUpdateTime = event.time;
    if (changed) device->MakeCurrent();
    // Listeners hear of every applied event, changed or not; actions and operations below hear
    // only of changes.
    onEvent.Raise(LogFailure, InputEventView{*device, event.format, event.time, event.bytes});
    if (!changed) return;

    const std::span<const std::uint8_t> previous(mPrevious);
    // Actions are told before rebinding operations. Both walks use a copy and check the live list,
    // because a callback may discharge entries.
    mActionsWalk.assign(mActions.begin(), mActions.end());
    for (InputSystemAction* action : mActionsWalk)
        if (std::find(mActions.begin(), mActions.end(), action) != mActions.end())
            action->StateChanged(*device, previous, event.time);
    mRebindingsWalk.assign(mRebindings.begin(), mRebindings.end());
    for (RebindingOperation* operation : mRebindingsWalk)
        if (std::find(mRebindings.begin(), mRebindings.end(), operation) != mRebindings.end())
            operation->StateChanged(*device, previous, event.time);
}

// Enlisting twice keeps one entry, so an action is told once per change and one Discharge is
// enough to remove it.
void InputSystem::Enlist(InputSystemAction& action) {
    if (std::find(mActions.begin(), mActions.end(), &action) == mActions.end()) mActions.push_back(&action);
}

void InputSystem::Discharge(InputSystemAction& action) {
    EraseOne(mActions, &action);
}

void InputSystem::Enlist(RebindingOperation& operation) {
    if (std::find(mRebindings.begin(), mRebindings.end(), &operation) == mRebindings.end())
        mRebindings.push_back(&operation);
}

// Does nothing for an operation that is not enlisted, so it may be called more than once.
void InputSystem::Discharge(RebindingOperation& operation) {
    EraseOne(mRebindings, &operation);
}

} // namespace Host
