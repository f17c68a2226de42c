#pragma once

#include "nodus/base/Event.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace Nodus::StateMachine {

class SmObject;

// The property-changed event of the machine model. It also keeps a count of
// the handlers attached to any such event in the process, so that the fixed
// step can skip the notices of its state changes, without touching the
// objects, while nobody listens.
class SmPropertyChangedEvent : public Event<SmObject&, std::string_view> {
public:
    SmPropertyChangedEvent() { CountInto(Handlers()); }

    // Whether any model object of the process has a handler attached.
    static bool AnyAttached() { return Handlers() != 0; }

private:
    // Counted across threads: a game on another thread may attach a viewer.
    static std::atomic<std::size_t>& Handlers() {
        static std::atomic<std::size_t> handlers{0};
        return handlers;
    }
};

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
    SmPropertyChangedEvent PropertyChanged;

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
