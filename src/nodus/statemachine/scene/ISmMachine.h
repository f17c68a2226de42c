#pragma once

#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <string>

namespace Nodus::StateMachine {

// The handle a level object holds on a machine: one target subscription.
// Cells taken through a handle stay valid, and their parameters cannot be
// destroyed, until the handle is disposed. The last handle disposed disposes
// the machine.
class ISmMachine {
public:
    virtual ~ISmMachine() = default;

    // The parameter's cell; "parameter not found: " for a missing name. With a
    // value, the parameter is set to it first.
    virtual SmFloat& GetFloat(const std::string& name) = 0;
    virtual SmFloat& GetFloat(const std::string& name, float value) = 0;
    virtual SmInt& GetInt(const std::string& name) = 0;
    virtual SmInt& GetInt(const std::string& name, std::int32_t value) = 0;
    virtual SmBool& GetBool(const std::string& name) = 0;
    virtual SmBool& GetBool(const std::string& name, bool value) = 0;

    // Fails inside the scene's update; a second call does nothing.
    virtual void Dispose() = 0;

protected:
    ISmMachine() = default;
    ISmMachine(const ISmMachine&) = default;
    ISmMachine& operator=(const ISmMachine&) = default;
};

} // namespace Nodus::StateMachine
