#pragma once

#include "host/input/CallbackList.h"
#include "host/input/InputControlPath.h"
#include "host/input/InputDevice.h"
#include "host/input/InputDeviceMatcher.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Host {

class InputSystemAction;
class RebindingOperation;

enum class InputDeviceChange { Added, Removed };

// A state event as the update applies it.
struct InputEventView {
    InputDevice& device;
    std::uint32_t format;
    double time;
    std::span<const std::uint8_t> bytes;
};

// The engine's input: its devices, the layouts they are made from, the queue of state events and the update
// that applies them, once per frame before the game runs. An update, at a given input time:
//  1. the before-update hooks run, then every added device that receives updates queues what it wants;
//  2. the events queued so far are applied in order, each stamped with its time: the bytes become the
//     device's state (a device whose state changed becomes current), the event listeners hear of it, and
//     every enabled action and running rebinding operation bound to a control that changed re-evaluates it,
//     running its callbacks there and then;
//  3. rebinding operations whose wait is over complete.
// Events queued during an update wait for the next one. Main thread only.
class InputSystem {
public:
    using DeviceFactory = std::function<std::unique_ptr<InputDevice>()>;

    InputSystem();
    ~InputSystem();

    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current engine's input system; TryActive gives null when there is no engine, Active throws
    // logic_error.
    static InputSystem* TryActive();
    static InputSystem& Active();

    // Layouts: device kinds by name. The built-in ones are "Keyboard", "Gamepad", "Pointer", and "Mouse" and
    // "Touchscreen", both derived from "Pointer". Registering a name again replaces the layout.
    template <class T>
    requires std::is_base_of_v<InputDevice, T>
    void RegisterLayout(std::string name, InputDeviceMatcher matcher = {}, std::string baseLayout = {}) {
        RegisterLayout(
            std::move(name), [] { return std::unique_ptr<InputDevice>(std::make_unique<T>()); },
            std::move(matcher), std::move(baseLayout));
    }
    void RegisterLayout(std::string name, DeviceFactory factory, InputDeviceMatcher matcher = {},
                        std::string baseLayout = {});
    bool HasLayout(std::string_view name) const;
    // The layout whose matchers match the description best (most properties named); empty when none does.
    std::string TryFindMatchingLayout(const InputDeviceDescription& description) const;
    // The device layout is base or derives from it.
    bool IsLayoutOrBase(std::string_view layout, std::string_view base) const;
    // The same for control layouts: "Key" derives from "Button", "Button" from "Axis", "Stick" and "Dpad"
    // from "Vector2".
    static bool IsControlLayoutA(std::string_view layout, std::string_view base);
    // A control of a layout's own make-up, for names and display texts without a device; null when the
    // layout or the control is unknown.
    const InputControl* FindLayoutControl(std::string_view layout, std::string_view relativePath) const;

    // Devices. Added devices get a unique name (the name asked for, else the layout's, with a number appended
    // when taken), are made current, and are announced to the change listeners. Removed devices stay alive
    // with the system, so pointers to them stay valid.
    InputDevice& AddDevice(std::unique_ptr<InputDevice> device, std::string_view name = {});
    template <class T>
    requires std::is_base_of_v<InputDevice, T> T& AddDevice(std::string_view name = {}) {
        return static_cast<T&>(AddDevice(std::make_unique<T>(), name));
    }
    // By a registered layout; throws invalid_argument for an unknown one.
    InputDevice& AddDevice(std::string_view layout, std::string_view name);
    // By the layout that matches the description; null when none does.
    InputDevice* AddDevice(const InputDeviceDescription& description);
    // Nothing for a device that is not added here.
    void RemoveDevice(InputDevice& device);
    // By name, without regard to ASCII case; null when no added device has it.
    InputDevice* GetDevice(std::string_view name) const;
    InputDevice* GetDeviceById(std::int32_t id) const;
    std::span<InputDevice* const> devices() const { return mDevices; }
    // The added device of type T made current last. Read every frame (the axes, the interface), so the answer
    // is kept per type until the list or its order changes.
    template <class T> T* Current() const {
        CurrentCache* cache = CacheOf(&typeid(T));
        if (cache != nullptr && cache->generation == mCurrentGeneration) return static_cast<T*>(cache->device);
        T* found = nullptr;
        for (auto it = mCurrentOrder.rbegin(); it != mCurrentOrder.rend() && found == nullptr; ++it)
            found = dynamic_cast<T*>(*it);
        if (cache != nullptr) {
            cache->device = found;
            cache->generation = mCurrentGeneration;
        }
        return found;
    }
    // Counts every change of the device list, so bound controls can be found again.
    std::uint64_t deviceGeneration() const { return mDeviceGeneration; }
    // Counts every change of the list or of the order Current reads it in, so a caller may keep what
    // Current found until it changes.
    std::uint64_t currentGeneration() const { return mCurrentGeneration; }

    // Controls of the added devices that a path names, in device order; throws invalid_argument for a path
    // that cannot be read.
    std::vector<InputControl*> FindControls(std::string_view path) const;
    void FindControls(const std::vector<InputControlPath::Component>& path,
                      std::vector<InputControl*>& out) const;
    // The path names the control.
    bool Matches(const std::vector<InputControlPath::Component>& path, const InputControl& control) const;
    // The path names the control, one of its parents or its device.
    bool MatchesPrefix(const std::vector<InputControlPath::Component>& path,
                       const InputControl& control) const;

    // Events. A device that is not added, or a format other than the device's, is refused with
    // invalid_argument. Bytes beyond the device's state are ignored; a shorter event changes only the bytes
    // it holds.
    void QueueStateEvent(InputDevice& device, std::uint32_t format, std::span<const std::uint8_t> bytes,
                         double time);
    // In the device's format, at the current input time.
    void QueueStateEvent(InputDevice& device, std::span<const std::uint8_t> bytes);
    std::size_t queuedEventCount() const { return mQueued; }
    // The time of the update running or run last.
    double currentTime() const { return mCurrentTime; }
    void Update(double time);

    CallbackList<InputDevice&, InputDeviceChange> onDeviceChange;
    CallbackList<> onBeforeUpdate;
    CallbackList<const InputEventView&> onEvent;

private:
    friend class InputDevice;
    friend class InputSystemAction;
    friend class RebindingOperation;

    struct Layout;
    struct QueuedEvent {
        std::int32_t deviceId = 0;
        std::uint32_t format = 0;
        double time = 0.0;
        std::vector<std::uint8_t> bytes;
    };

    struct CurrentCache {
        const std::type_info* type = nullptr;
        void* device = nullptr;
        std::uint64_t generation = 0;
    };
    // The slot of the type, claimed on first use; null once every slot is taken.
    CurrentCache* CacheOf(const std::type_info* type) const;

    const Layout* FindLayout(std::string_view name) const;
    std::string UniqueName(std::string_view wanted) const;
    void NoteCurrent(InputDevice& device);
    void Apply(QueuedEvent& event);
    void Announce(InputDevice& device, InputDeviceChange change);
    bool MatchesFrom(const std::vector<InputControlPath::Component>& path, std::size_t count,
                     const InputControl& control) const;
    bool MatchesDevice(const InputControlPath::Component& component, const InputDevice& device) const;

    void Enlist(InputSystemAction& action);
    void Discharge(InputSystemAction& action);
    void Enlist(RebindingOperation& operation);
    void Discharge(RebindingOperation& operation);

    std::vector<std::unique_ptr<Layout>> mLayouts;
    std::vector<std::unique_ptr<InputDevice>> mOwned;
    std::vector<InputDevice*> mDevices;
    std::vector<InputDevice*> mCurrentOrder;
    std::int32_t mNextDeviceId = 1;
    std::uint64_t mDeviceGeneration = 0;
    std::uint64_t mCurrentGeneration = 0;
    mutable std::array<CurrentCache, 8> mCurrentCaches{};

    std::vector<QueuedEvent> mQueue;
    std::size_t mQueued = 0;
    std::vector<QueuedEvent> mApplying;
    std::vector<std::uint8_t> mPrevious;
    double mCurrentTime = 0.0;
    bool mUpdating = false;

    std::vector<InputSystemAction*> mActions;
    std::vector<InputSystemAction*> mActionsWalk;
    std::vector<RebindingOperation*> mRebindings;
    std::vector<RebindingOperation*> mRebindingsWalk;
    std::vector<InputDevice*> mDevicesWalk;
};

} // namespace Host
