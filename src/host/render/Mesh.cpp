#include "host/render/Mesh.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void Mesh::Declare(ClassTable& table) {
    table.Class<Mesh>("Mesh")
        .Field("vertices", &Mesh::vertices)
        .Field("normals", &Mesh::normals)
        .Field("uv", &Mesh::uv)
        .Field("uv2", &Mesh::uv2)
        .Field("triangles", &Mesh::triangles);
}

} // namespace Host
