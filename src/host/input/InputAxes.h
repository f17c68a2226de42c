#pragma once

#include "host/input/Key.h"

#include <string>
#include <string_view>
#include <vector>

namespace Host {

class Keyboard;

// Named input axes of the keyboard, as the input settings name them: each axis moves from -1 to 1 while its
// negative or positive keys are held (both or neither: back towards 0), at its sensitivity per second going
// out and its gravity per second coming back; with snap it jumps to 0 when the held side turns over. Built
// in: "Horizontal" (A, D and the left and right arrows), "Vertical" (S, W and the down and up arrows) and
// "Arrows" (the left and right arrows).
class InputAxes {
public:
    struct Axis {
        std::string Name;
        std::vector<Key> Negative;
        std::vector<Key> Positive;
        float Sensitivity = 3.0f;
        float Gravity = 3.0f;
        bool Snap = true;
        float Value = 0.0f;
    };

    InputAxes();

    // Throws invalid_argument for a name no axis has.
    float GetAxis(std::string_view name) const;
    // The held side: -1, 0 or 1, without the ramp; throws as GetAxis.
    float GetAxisRaw(std::string_view name) const;
    // Adds the axis, or replaces the one of its name.
    void Set(Axis axis);
    const Axis* Find(std::string_view name) const;

    // Moves every axis by the keys of the current keyboard over the frame's unscaled seconds.
    void Update(float unscaledDeltaTime);

private:
    const Axis& Require(std::string_view name) const;
    static float Held(const Axis& axis, const Keyboard* keyboard);

    std::vector<Axis> mAxes;
};

// The current engine's axis of that name.
float GetAxis(std::string_view name);

} // namespace Host
