#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Nodus::StateMachine {

// Operand description of a compiled template: what an operator reads or
// writes, before it is bound to a machine.
class SmIParam {
public:
    virtual ~SmIParam() = default;
    virtual std::string ToString() const = 0;

protected:
    SmIParam() = default;
    SmIParam(const SmIParam&) = default;
    SmIParam& operator=(const SmIParam&) = default;
};

// A parameter name.
class SmNameParam final : public SmIParam {
public:
    explicit SmNameParam(std::string value) : mValue(std::move(value)) {}
    const std::string& Get() const { return mValue; }
    std::string ToString() const override { return mValue; }

private:
    const std::string mValue;
};

// A method name, the operand of a call.
class SmNameMethod final : public SmIParam {
public:
    explicit SmNameMethod(std::string value) : mValue(std::move(value)) {}
    const std::string& Get() const { return mValue; }
    std::string ToString() const override { return mValue; }

private:
    const std::string mValue;
};

class SmBoolParam final : public SmIParam {
public:
    explicit SmBoolParam(bool value) : mValue(value) {}
    bool Get() const { return mValue; }
    std::string ToString() const override;

private:
    const bool mValue;
};

class SmIntParam final : public SmIParam {
public:
    explicit SmIntParam(std::int32_t value) : mValue(value) {}
    std::int32_t Get() const { return mValue; }
    std::string ToString() const override;

private:
    const std::int32_t mValue;
};

class SmFloatParam final : public SmIParam {
public:
    explicit SmFloatParam(float value) : mValue(value) {}
    float Get() const { return mValue; }
    std::string ToString() const override;

private:
    const float mValue;
};

// The result of the operator at this index of the same list.
class SmOffsetParam final : public SmIParam {
public:
    explicit SmOffsetParam(std::int32_t value) : mValue(value) {}
    std::int32_t Get() const { return mValue; }
    std::string ToString() const override;

private:
    const std::int32_t mValue;
};

} // namespace Nodus::StateMachine
