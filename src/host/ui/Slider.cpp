/*
 * Holds a number within a range and reports its changes. Values pass through Clamp and Store, and
 * SetValue raises onValueChanged only if the stored value changed.
 */
#include "host/ui/Slider.h"

#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"

#include <algorithm>
#include <exception>

namespace Host {

float Slider::Clamp(float value) const {
    // The bounds may come in either order.
    const float low = std::min(mMin, mMax);
    const float high = std::max(mMin, mMax);
    // Written as a negation so that NaN also ends at the low bound.
    if (!(value >= low)) return low;
    return std::min(value, high);
}

bool Slider::Store(float value) {
    const float kept = Clamp(value);
    // Compared after clamping: setting 12 on a slider already at its maximum of 10 is no change.
    if (kept == mValue) return false;
    mValue = kept;
    return true;
}

void Slider::SetRange(float min, float max) {
    mMin = min;
    mMax = max;
    // Both bounds are in place before the value is clamped again, and a value moved by this is
    // reported.
    SetValue(mValue);
}

void Slider::SetValue(float value) {
    if (!Store(value)) return;
    onValueChanged.Raise(
        [](const std::exception_ptr& failure) { LogException(failure); },
        mValue);
}

void Slider::SetValueWithoutNotify(float value) {
    Store(value);
}

void Slider::Declare(ClassTable& table) {
    table.Class<Slider>("Slider")
        .Field("direction", &Slider::direction)
        .Property("minValue", &Slider::minValue, [](Slider& s, float v) { s.SetRange(v, s.maxValue()); })
        .Property("maxValue", &Slider::maxValue, [](Slider& s, float v) { s.SetRange(s.minValue(), v); })
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify);
}

} // namespace Host
