/*
 * Compares a reported description with the properties a matcher names; unnamed properties are left
 * open, and all named ones must agree.
 */
#include "host/input/InputDeviceMatcher.h"

#include "host/input/InputControlPath.h"

namespace Host {

bool InputDeviceMatcher::empty() const {
    return mPattern.interfaceName.empty() && mPattern.deviceClass.empty() && mPattern.product.empty() &&
           mPattern.manufacturer.empty();
}

bool InputDeviceMatcher::Matches(const InputDeviceDescription& description) const {
    // Without this test an empty pattern would skip every field in the loop below and so match
    // every device.
    if (empty()) return false;
    for (const auto field : {&InputDeviceDescription::interfaceName, &InputDeviceDescription::deviceClass,
                             &InputDeviceDescription::product, &InputDeviceDescription::manufacturer}) {
        const std::string& wanted = mPattern.*field;
        if (!wanted.empty() && !InputControlPath::NamesEqual(wanted, description.*field)) return false;
    }
    return true;
}

} // namespace Host
