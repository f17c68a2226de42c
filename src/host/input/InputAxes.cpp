/*
 * Turns held keys into named axis values from -1 to 1. Update moves each stored Value by the keys
 * held and the time passed; GetAxis returns that smoothed value, while GetAxisRaw skips it and
 * reads the current keyboard directly.
 */
#include "host/input/InputAxes.h"

#include "host/core/Engine.h"
#include "host/input/Keyboard.h"

#include <algorithm>
#include <stdexcept>

namespace Host {

InputAxes::InputAxes() {
    Set({"Horizontal", {Key::A, Key::LeftArrow}, {Key::D, Key::RightArrow}});
    Set({"Vertical", {Key::S, Key::DownArrow}, {Key::W, Key::UpArrow}});
    Set({"Arrows", {Key::LeftArrow}, {Key::RightArrow}});
}

void InputAxes::Set(Axis axis) {
    for (Axis& known : mAxes)
        if (known.Name == axis.Name) {
            // The stored Value is replaced along with the keys, so a running axis jumps to the
            // value of the new one.
            known = std::move(axis);
            return;
        }
    mAxes.push_back(std::move(axis));
}

const InputAxes::Axis* InputAxes::Find(std::string_view name) const {
    for (const Axis& axis : mAxes)
        if (axis.Name == name) return &axis;
    return nullptr;
}

const InputAxes::Axis& InputAxes::Require(std::string_view name) const {
    const Axis* axis = Find(name);
    if (axis == nullptr) throw std::invalid_argument("Input axis " + std::string(name) + " is not set up.");
    return *axis;
}

float InputAxes::GetAxis(std::string_view name) const { return Require(name).Value; }

float InputAxes::GetAxisRaw(std::string_view name) const { return Held(Require(name), Keyboard::current()); }

float InputAxes::Held(const Axis& axis, const Keyboard* keyboard) {
    if (keyboard == nullptr) return 0.0f;
    const auto any = [&](const std::vector<Key>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](Key key) { return keyboard->IsPressed(key); });
    };
    // Opposite keys cancel: A and D together give 1 - 1 = 0, which Update treats like no key held.
    return (any(axis.Positive) ? 1.0f : 0.0f) - (any(axis.Negative) ? 1.0f : 0.0f);
}

void InputAxes::Update(float unscaledDeltaTime) {
    const float dt = std::max(unscaledDeltaTime, 0.0f);
    const Keyboard* keyboard = Keyboard::current();
    for (Axis& axis : mAxes) {
        const float target = Held(axis, keyboard);
        if (target == 0.0f) {
            const float step = axis.Gravity * dt;
            // Stops at zero instead of crossing it: 0.1 with a step of 0.25 gives max(-0.15, 0) =
            // 0.
            axis.Value = axis.Value > 0.0f ? std::max(axis.Value - step, 0.0f) : std::min(axis.Value + step, 0.0f);
            continue;
        }
        // The product is negative only when the value and the keys point opposite ways, as in 0.6
        // * -1; the reversal then starts from zero.
        if (axis.Snap && axis.Value * target < 0.0f) axis.Value = 0.0f;
        axis.Value = std::clamp(axis.Value + target * axis.Sensitivity * dt, -1.0f, 1.0f);
    }
}

float GetAxis(std::string_view name) { return Engine::Current().axes().GetAxis(name); }

} // namespace Host
