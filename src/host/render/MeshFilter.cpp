/*
 * Registers MeshFilter in the class table with its one field, the mesh pointer.
 */
#include "host/render/MeshFilter.h"

#include "host/content/ClassTableFields.h"
#include "host/render/Mesh.h"

namespace Host {

void MeshFilter::Declare(ClassTable& table) {
    table.Class<MeshFilter>("MeshFilter").Field("sharedMesh", &MeshFilter::sharedMesh);
}

} // namespace Host
