#pragma once

#include "host/core/Fwd.h"

#include <nlohmann/json_fwd.hpp>

namespace Host {

// Turns references held by fields into descriptors and back. A descriptor is the JSON form a field value
// takes for a reference to an object, a component, a template or an asset; null stands for none.
class References {
public:
    virtual ~References() = default;

    virtual nlohmann::json Write(const Object* target) = 0;
    // Null for a null descriptor; throws invalid_argument when the descriptor names nothing.
    virtual Object* Read(const nlohmann::json& descriptor) = 0;
    // What reading the descriptor written for the target gives, as a direct copy of a field asks it; by
    // default through the descriptor.
    virtual Object* Map(const Object* target);
};

} // namespace Host
