#pragma once

#include "host/content/Asset.h"
#include "host/core/Bounds.h"
#include "host/core/Fwd.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace Host {

// Geometry from vertices and triangles (three vertex indices each).
class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    // One normal per vertex, or none.
    std::vector<Vector3> normals;
    // One texture coordinate per vertex, or none; uv2 is the second set (light maps).
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<std::int32_t> triangles;
    // Cleared by UploadMeshData when asked: then the game may no longer read the geometry back.
    bool isReadable = true;

    void UploadMeshData(bool markNoLongerReadable) {
        if (markNoLongerReadable) isReadable = false;
    }

    std::size_t vertexCount() const { return vertices.size(); }
    // The smallest box holding every vertex; an empty box at the origin without vertices.
    Bounds bounds() const;

    static void Declare(ClassTable& table);
};

} // namespace Host
