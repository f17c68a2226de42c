#pragma once

#include "host/input/Key.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Host {

class InputDevice;

// Where a control's value sits in its device's state.
enum class InputStateKind : std::uint8_t {
    // One bit: 0 or 1.
    Bit,
    // A little-endian 32-bit float.
    Float,
    // One direction of a float axis: the axis times the sign, clamped to 0..1 (a stick's "left").
    AxisHalf,
    // 1 while any bit of a byte range is set (a keyboard's "anyKey"); it cannot be written.
    AnyBit,
    // No state of its own: the largest value of its children (a stick, a d-pad).
    Children,
};

// One control of a device, found by name under its parent: a key, a button, an axis or a group of them. Its
// layout names its kind ("Key", "Button", "Axis", "Stick", "Dpad"); a control of a layout also counts as one
// of the layouts that layout derives from (a key is a button, a button an axis).
class InputControl {
public:
    // A button reads pressed from this value up.
    static constexpr float PressPoint = 0.5f;

    struct Setup {
        std::string name;
        std::string displayName;
        std::string layout = "Button";
        InputStateKind kind = InputStateKind::Bit;
        std::uint32_t byteOffset = 0;
        // Bit: the bit in its byte; AnyBit: the number of bytes.
        std::uint32_t bit = 0;
        // AxisHalf: +1 or -1.
        float sign = 1.0f;
        Key keyCode = Key::None;
        // Made from other controls' state (anyKey): never a candidate of an interactive rebind.
        bool synthetic = false;
    };

    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& name() const { return mSetup.name; }
    const std::string& displayName() const { return mSetup.displayName; }
    const std::string& layout() const { return mSetup.layout; }
    InputStateKind kind() const { return mSetup.kind; }
    std::uint32_t byteOffset() const { return mSetup.byteOffset; }
    std::uint32_t bit() const { return mSetup.bit; }
    Key keyCode() const { return mSetup.keyCode; }
    bool synthetic() const { return mSetup.synthetic; }

    InputDevice& device() const { return *mDevice; }
    // Null for a control right under the device.
    InputControl* parent() const { return mParent; }
    std::span<InputControl* const> children() const { return mChildren; }
    // Levels under the device: 1 for a control right under it.
    std::size_t depth() const;

    float ReadValue() const;
    // The value in a state of the device's format (bytes beyond the state read as 0).
    float ReadValueFrom(std::span<const std::uint8_t> state) const;
    bool IsPressed() const { return ReadValue() >= PressPoint; }
    bool CanWrite() const;
    // Puts the value into a state of the device's format: a bit is set from the press point up. Throws
    // logic_error for a control that cannot be written.
    void WriteValueInto(std::span<std::uint8_t> state, float value) const;

    // By the device's name: "/Keyboard/space".
    std::string path() const;
    // By the device's layout, as bindings name controls: "<Keyboard>/space".
    std::string layoutPath() const;

private:
    friend class InputDevice;
    InputControl(InputDevice& device, InputControl* parent, Setup setup);

    std::string RelativePath() const;

    Setup mSetup;
    InputDevice* mDevice;
    InputControl* mParent;
    std::vector<InputControl*> mChildren;
};

} // namespace Host
