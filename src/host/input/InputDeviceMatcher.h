#pragma once

#include <string>
#include <utility>

namespace Host {

// What the platform reports of a device it found, before any layout is chosen for it.
struct InputDeviceDescription {
    std::string interfaceName{};
    std::string deviceClass{};
    std::string product{};
    std::string manufacturer{};
};

// Picks the layout of reported devices: every property the matcher names must equal the description's
// (without regard to ASCII case); a matcher that names nothing matches no device.
class InputDeviceMatcher {
public:
    InputDeviceMatcher WithInterface(std::string name) const {
        return With(&InputDeviceDescription::interfaceName, std::move(name));
    }
    InputDeviceMatcher WithDeviceClass(std::string name) const {
        return With(&InputDeviceDescription::deviceClass, std::move(name));
    }
    InputDeviceMatcher WithProduct(std::string name) const {
        return With(&InputDeviceDescription::product, std::move(name));
    }
    InputDeviceMatcher WithManufacturer(std::string name) const {
        return With(&InputDeviceDescription::manufacturer, std::move(name));
    }

    bool empty() const;
    bool Matches(const InputDeviceDescription& description) const;
    const InputDeviceDescription& pattern() const { return mPattern; }

private:
    InputDeviceMatcher With(std::string InputDeviceDescription::*field, std::string value) const {
        InputDeviceMatcher copy = *this;
        copy.mPattern.*field = std::move(value);
        return copy;
    }

    InputDeviceDescription mPattern;
};

} // namespace Host
