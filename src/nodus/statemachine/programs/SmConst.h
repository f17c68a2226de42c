/*
 * Wraps a literal so that it can be read through the typed getter interfaces, with a value fixed
 * at construction. The class carries the kind: 1 in SmConstI and 1.0 in SmConstF are told apart by
 * type, not by value.
 */
#pragma once

#include "nodus/statemachine/parser/operations/IData.h"

#include <cstdint>

namespace Nodus::StateMachine {

// Literal operands of one bound program, never shared between programs.
class SmConstB final : public IBoolGet {
public:
    explicit SmConstB(bool value) : mBool(value) {}
    bool Get() const override { return mBool; }

private:
    const bool mBool;
};

class SmConstI final : public IIntGet {
public:
    explicit SmConstI(std::int32_t value) : mInt(value) {}
    std::int32_t Get() const override { return mInt; }

private:
    const std::int32_t mInt;
};

class SmConstF final : public IFloatGet {
public:
    explicit SmConstF(float value) : mFloat(value) {}
    float Get() const override { return mFloat; }

private:
    const float mFloat;
};

} // namespace Nodus::StateMachine
