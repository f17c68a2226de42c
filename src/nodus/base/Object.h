#pragma once

#include <string>
#include <typeinfo>

namespace Nodus {

// Root of everything the framework holds as "any object": body owners,
// machine targets and users. Callers test the dynamic type with dynamic_cast
// to reach the game's marker interfaces.
class Object {
public:
    virtual ~Object() = default;

    // Text form for logs and debug views; the dynamic type's name by default.
    virtual std::string ToString() const { return typeid(*this).name(); }

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace Nodus
