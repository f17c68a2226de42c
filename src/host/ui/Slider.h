#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/input/CallbackList.h"

#include <cstdint>

namespace Host {

// A value between a minimum and a maximum, shown along one direction.
class Slider : public SceneComponent {
public:
    enum class Direction : std::int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Direction direction = Direction::LeftToRight;

    float minValue() const { return mMin; }
    float maxValue() const { return mMax; }
    // A range given backwards is kept backwards: the value still lies between the two.
    void SetRange(float min, float max);
    float value() const { return mValue; }
    // Kept within the range (NaN reads as the minimum); raises onValueChanged when the kept value changed.
    void SetValue(float value);
    // The same without the event.
    void SetValueWithoutNotify(float value);

    // The new value.
    CallbackList<float> onValueChanged;

    static void Declare(ClassTable& table);

private:
    float Clamp(float value) const;
    bool Store(float value);

    float mMin = 0.0f;
    float mMax = 1.0f;
    float mValue = 0.0f;
};

} // namespace Host
