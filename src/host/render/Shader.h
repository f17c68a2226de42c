#pragma once

#include "host/core/Vector4.h"

#include <map>
#include <string>
#include <string_view>

namespace Host {

// The values every shader sees, whatever the material. Headless, the thread's own record of what was set,
// until Reset.
class Shader {
public:
    Shader() = delete;

    using Vectors = std::map<std::string, Vector4, std::less<>>;

    static void SetGlobalVector(std::string_view name, const Vector4& value);
    // Zero when never set.
    static Vector4 GetGlobalVector(std::string_view name);
    // By name.
    static const Vectors& globalVectors();
    // Whether the device can run the shader of that name. Headless every shader runs unless marked
    // otherwise, which is how a device without one is stood in for.
    static bool IsSupported(std::string_view name);
    static void SetSupported(std::string_view name, bool supported);

    // None set, every shader supported.
    static void Reset();
};

} // namespace Host
