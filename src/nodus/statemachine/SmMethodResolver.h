#pragma once

#include "nodus/base/Object.h"

#include <functional>
#include <string_view>

namespace Nodus::StateMachine {

// A callback of a target's class, as a method slot calls it: with the target.
using SmMethodCall = std::function<void(Object&)>;

// One callback of one target object.
struct SmDelegate {
    Object* Target = nullptr;
    const SmMethodCall* Method = nullptr;

    void operator()() const { (*Method)(*Target); }
};

// Where the machines of a scene find the methods of their targets by name: the game reads them from the
// class table of the engine that runs the level. A class offers its own methods and those of its bases, the
// most derived declaration of a name first. Asked when a target joins a machine and when a slot binds, never
// per call; the callbacks it hands out live as long as the resolver.
class SmMethodResolver {
public:
    virtual ~SmMethodResolver() = default;

    // Readies the method table of the target's class before the target joins a machine; may refuse the class.
    virtual void ParseObject(const Object& target) const = 0;
    // The callback of that name the target's class offers, or none.
    virtual const SmMethodCall* FindMethod(const Object& target, std::string_view name) const = 0;
};

} // namespace Nodus::StateMachine
