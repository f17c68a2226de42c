#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace Host {

// Geometry from vertices and triangles (three vertex indices each).
class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> triangles;

    std::size_t vertexCount() const { return vertices.size(); }

    static void Declare(ClassTable& table);
};

} // namespace Host
