#pragma once

#include "game/core/storage/SaveType.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Param.h"

#include <cstdint>

// The small interfaces through which editing tools read and change the settings of the logic blocks. The
// running level only reads the fields; a setter ignores, clamps or trims a value as its block says.
namespace Assets::Scripts::LevelObjects::Models::Logic {

// The framework's two-valued switch.
enum class State : std::int32_t { Off = 0, On = 1 };

class IQuantity {
public:
    virtual ~IQuantity() = default;
    virtual std::int32_t GetQuantity() const = 0;
    virtual void SetQuantity(std::int32_t quantity) = 0;
};

class IBeginIntValue {
public:
    virtual ~IBeginIntValue() = default;
    virtual std::int32_t GetBeginIntValue() const = 0;
    virtual void SetBeginIntValue(std::int32_t value) = 0;
};

class IInitialState {
public:
    virtual ~IInitialState() = default;
    virtual State GetInitialState() const = 0;
    virtual void SetInitialState(State state) = 0;
};

// Marks a block that picks its outputs by chance.
class IRandom {
public:
    virtual ~IRandom() = default;
};

class IDelay {
public:
    virtual ~IDelay() = default;
    virtual float GetDelay() const = 0;
    virtual void SetDelay(float delay) = 0;
};

class IInterval {
public:
    virtual ~IInterval() = default;
    virtual float GetInterval() const = 0;
    virtual void SetInterval(float interval) = 0;
};

// The auto mode of the three reading blocks: no in-port, a check at binding and on every change of the key.
class ICheckBoolValue {
public:
    virtual ~ICheckBoolValue() = default;
    virtual bool GetAuto() const = 0;
    virtual void SetAuto(bool value) = 0;
};

class ICheckIntValue {
public:
    virtual ~ICheckIntValue() = default;
    virtual bool GetAuto() const = 0;
    virtual void SetAuto(bool value) = 0;
};

class IGetIntValue {
public:
    virtual ~IGetIntValue() = default;
    virtual bool GetAuto() const = 0;
    virtual void SetAuto(bool value) = 0;
};

// The key of the progress variable a block reads or writes.
class IGuidName {
public:
    virtual ~IGuidName() = default;
    virtual Nodus::GuidEx GetVariableName() const = 0;
    virtual void SetVariableName(Nodus::GuidEx name) = 0;
};

class ISetValue {
public:
    virtual ~ISetValue() = default;
    virtual Nodus::Param GetValue() const = 0;
    virtual void SetValue(Nodus::Param value) = 0;
    virtual Core::Storage::SaveType GetSaveType() const = 0;
    virtual void SetSaveType(Core::Storage::SaveType saveType) = 0;
};

class ISetGuid {
public:
    virtual ~ISetGuid() = default;
    virtual Nodus::GuidEx GetValue() const = 0;
    virtual void SetValue(Nodus::GuidEx value) = 0;
    virtual Core::Storage::SaveType GetSaveType() const = 0;
    virtual void SetSaveType(Core::Storage::SaveType saveType) = 0;
};

class IDistance {
public:
    virtual ~IDistance() = default;
    virtual float GetDistance() const = 0;
    virtual void SetDistance(float distance) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
