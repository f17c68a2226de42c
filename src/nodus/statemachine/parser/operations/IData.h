#pragma once

#include <cstdint>
#include <string>

// How compiled expressions reach values: parameter cells, constants, method
// slots and the results of other operators all implement one of these. Each
// implementer offers a single kind, so at most one overload of an operation
// fits a given set of operands. IData is inherited virtually, so an object
// that is, say, an Operator and an IIntGet is still one IData.
namespace Nodus {

class IData {
public:
    virtual ~IData() = default;

protected:
    IData() = default;
    IData(const IData&) = default;
    IData& operator=(const IData&) = default;
};

// Yields no value: a call operator, a program without result.
class IVoidGet : public virtual IData {};

class ICall : public virtual IData {
public:
    virtual void Call() = 0;
};

class IBoolGet : public virtual IData {
public:
    virtual bool Get() const = 0;
};

class IBoolSet : public virtual IData {
public:
    virtual void Set(bool value) = 0;
};

class IBoolGetSet : public IBoolGet, public IBoolSet {};

class IIntGet : public virtual IData {
public:
    virtual std::int32_t Get() const = 0;
};

class IIntSet : public virtual IData {
public:
    virtual void Set(std::int32_t value) = 0;
};

class IIntGetSet : public IIntGet, public IIntSet {};

class IFloatGet : public virtual IData {
public:
    virtual float Get() const = 0;
};

class IFloatSet : public virtual IData {
public:
    virtual void Set(float value) = 0;
};

class IFloatGetSet : public IFloatGet, public IFloatSet {};

// Text values stand beside the other kinds; no operator takes them.
class IStringGet : public virtual IData {
public:
    virtual std::string Get() const = 0;
};

class IStringSet : public virtual IData {
public:
    virtual void Set(const std::string& value) = 0;
};

class IStringGetSet : public IStringGet, public IStringSet {};

} // namespace Nodus
