/*
 * Turns the bytes of a device's state into control values and back, by the kind, offset and bit in
 * each control's setup. Reading forgives a state that is too short and gives 0, while writing
 * throws. Controls hold no value of their own, so the same control can read the device's present
 * state or an earlier copy of it.
 */
#include "host/input/InputControl.h"

#include "host/input/InputDevice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Host {
namespace {

float ReadFloat(std::span<const std::uint8_t> state, std::uint32_t offset) {
    // The offset is widened before the addition, since in 32 bits an offset near the maximum would
    // wrap to a small number and pass the check.
    if (static_cast<std::size_t>(offset) + 4 > state.size()) return 0.0f;
    // Joining the bytes by shifts gives the same result on hosts of either byte order: 00 00 80 3F
    // becomes 0x3F800000, which is 1.0.
    const std::uint32_t bits = static_cast<std::uint32_t>(state[offset]) |
                               static_cast<std::uint32_t>(state[offset + 1]) << 8 |
                               static_cast<std::uint32_t>(state[offset + 2]) << 16 |
                               static_cast<std::uint32_t>(state[offset + 3]) << 24;
    const float value = std::bit_cast<float>(bits);
    // NaN and infinity read as 0, so they never reach the clamping, the largest-value search or
    // the press point comparison.
    return std::isfinite(value) ? value : 0.0f;
}

void WriteFloat(std::span<std::uint8_t> state, std::uint32_t offset, float value) {
    if (static_cast<std::size_t>(offset) + 4 > state.size())
        throw std::out_of_range("The state is too short.");
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::uint32_t i = 0; i < 4; ++i) state[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

} // namespace

InputControl::InputControl(InputDevice& device, InputControl* parent, Setup setup)
    : mSetup(std::move(setup)), mDevice(&device), mParent(parent) {
    if (mSetup.displayName.empty()) mSetup.displayName = mSetup.name;
}

// The path matching of InputSystem counts on this: "dpad/left" has depth 2, and a path to it has
// one component more, for the device.
std::size_t InputControl::depth() const {
    std::size_t levels = 1;
    for (const InputControl* up = mParent; up != nullptr; up = up->mParent) ++levels;
    return levels;
}

float InputControl::ReadValue() const {
    return ReadValueFrom(mDevice->state());
}

float InputControl::ReadValueFrom(std::span<const std::uint8_t> state) const {
    switch (mSetup.kind) {
    case InputStateKind::Bit:
        if (mSetup.byteOffset >= state.size()) return 0.0f;
        // Only the low three bits of the setup's bit choose the position, so byteOffset must
        // already point at the right byte.
        return (state[mSetup.byteOffset] >> (mSetup.bit & 7u)) & 1u ? 1.0f : 0.0f;
    case InputStateKind::Float:
        return ReadFloat(state, mSetup.byteOffset);
    case InputStateKind::AxisHalf:
        // With the axis at -0.6, the half with sign -1 reads 0.6 and the half with sign +1 is
        // clamped to 0.
        return std::clamp(ReadFloat(state, mSetup.byteOffset) * mSetup.sign, 0.0f, 1.0f);
    case InputStateKind::AnyBit:
        for (std::uint32_t i = 0; i < mSetup.bit; ++i) {
            const std::size_t at = static_cast<std::size_t>(mSetup.byteOffset) + i;
            if (at < state.size() && state[at] != 0) return 1.0f;
        }
        return 0.0f;
    // Children are read from the same state, recursively, and by magnitude: a stick with x at -0.8
    // and y at 0.3 reads 0.8. Without children the value is 0.
    case InputStateKind::Children: {
        float largest = 0.0f;
        for (const InputControl* child : mChildren)
            largest = std::max(largest, std::fabs(child->ReadValueFrom(state)));
        return largest;
    }
    }
    return 0.0f;
}

// Must name the same kinds that WriteValueInto handles without reaching its logic_error.
bool InputControl::CanWrite() const {
    return mSetup.kind == InputStateKind::Bit || mSetup.kind == InputStateKind::Float ||
           mSetup.kind == InputStateKind::AxisHalf;
}

void InputControl::WriteValueInto(std::span<std::uint8_t> state, float value) const {
    switch (mSetup.kind) {
    case InputStateKind::Bit: {
        if (mSetup.byteOffset >= state.size()) throw std::out_of_range("The state is too short.");
        const auto mask = static_cast<std::uint8_t>(1u << (mSetup.bit & 7u));
        std::uint8_t& byte = state[mSetup.byteOffset];
        byte = static_cast<std::uint8_t>(value >= PressPoint ? byte | mask : byte & ~mask);
        return;
    }
    case InputStateKind::Float:
        WriteFloat(state, mSetup.byteOffset, value);
        return;
    case InputStateKind::AxisHalf:
        // Both halves share one float, so writing one replaces the whole axis: 0.7 into the half
        // with sign -1 stores -0.7, whatever the other half had put there.
        WriteFloat(state, mSetup.byteOffset, std::clamp(value, 0.0f, 1.0f) * mSetup.sign);
        return;
    case InputStateKind::AnyBit:
    case InputStateKind::Children:
        break;
    }
    throw std::logic_error("The control '" + path() + "' cannot be written.");
}

std::string InputControl::RelativePath() const {
    return mParent != nullptr ? mParent->RelativePath() + "/" + mSetup.name : mSetup.name;
}

std::string InputControl::path() const {
    return "/" + mDevice->name() + "/" + RelativePath();
}

std::string InputControl::layoutPath() const {
    return "<" + mDevice->layout() + ">/" + RelativePath();
}

} // namespace Host
