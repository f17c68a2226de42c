#pragma once

#include "nodus/base/Event.h"

#include <string>
#include <string_view>

namespace Nodus::StateMachine {

// Base of the machine, its components and its scenes: the property-changed
// notice that editors and viewers bind to.
class SmObject {
public:
    SmObject() = default;
    SmObject(const SmObject&) = delete;
    SmObject& operator=(const SmObject&) = delete;
    virtual ~SmObject() = default;

    virtual std::string ToString() const = 0;

    // Handlers receive the sender and the name of the changed property.
    Event<SmObject&, std::string_view> PropertyChanged;

protected:
    // Raises PropertyChanged only when someone listens, so the step pays nothing.
    void OnPropertyChanged(std::string_view propertyName = {});
};

// Implemented by everything the engine looks up by name.
class ISmName {
public:
    virtual const std::string& Name() const = 0;

protected:
    ~ISmName() = default;
};

} // namespace Nodus::StateMachine
