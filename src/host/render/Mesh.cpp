#include "host/render/Mesh.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void Mesh::Declare(ClassTable& table) {
    table.Class<Mesh>("Mesh").Field("vertices", &Mesh::vertices).Field("uv", &Mesh::uv).Field("triangles", &Mesh::triangles);
}

} // namespace Host
