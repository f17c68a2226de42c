#include "host/content/References.h"

#include <nlohmann/json.hpp>

namespace Host {

Object* References::Map(const Object* target) {
    return Read(Write(target));
}

} // namespace Host
