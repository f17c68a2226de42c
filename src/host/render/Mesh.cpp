/*
 * Computes a mesh's bounding box from its vertices, afresh on each call, and registers its
 * geometry arrays in the class table.
 */
#include "host/render/Mesh.h"

#include "host/content/ClassTableFields.h"

#include <algorithm>

namespace Host {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out: x values 2 and 5 give 2 to 5, not 0 to 5.
    Vector3 low = vertices.front();
    Vector3 high = low;
    for (const Vector3& v : vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    return Bounds::FromMinMax(low, high);
}

void Mesh::Declare(ClassTable& table) {
    table.Class<Mesh>("Mesh")
        .Field("vertices", &Mesh::vertices)
        .Field("normals", &Mesh::normals)
        .Field("uv", &Mesh::uv)
        .Field("uv2", &Mesh::uv2)
        .Field("triangles", &Mesh::triangles);
}

} // namespace Host
