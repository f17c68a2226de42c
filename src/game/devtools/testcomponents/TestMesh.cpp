/*
 * Joins the geometry of several holders into one new mesh. Collapse goes over the holders twice,
 * first to add up the sizes and then to copy at running offsets, so both passes have to skip the
 * same holders. The result is owned here while the destination has a bare pointer to it, which is
 * why that pointer is withdrawn before the mesh is replaced or destroyed.
 */
#include "game/devtools/testcomponents/TestMesh.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"

#include <fmt/core.h>

namespace Assets::Scripts::DevTools {

TestMesh::TestMesh() = default;
// Runs before the members are destroyed, so the holder lets go of the mesh while it still exists.
// A holder that has been given another mesh since keeps it.
TestMesh::~TestMesh() {
    if (Host::MeshFilter* holder = mGivenTo.get(); holder != nullptr && holder->sharedMesh == mCollapsed.get())
        holder->sharedMesh = nullptr;
}

void TestMesh::Collapse() {
    std::size_t vertCount = 0;
    std::size_t trisCount = 0;
    std::size_t uv0Count = 0;
    std::size_t uv1Count = 0;
    for (const Host::MeshFilter* holder : meshFilters) {
        if (holder == nullptr || holder->sharedMesh == nullptr) continue;
        const Host::Mesh& mesh = *holder->sharedMesh;
        vertCount += mesh.vertices.size();
        trisCount += mesh.triangles.size();
        uv0Count += mesh.uv.size();
        uv1Count += mesh.uv2.size();
    }
    Host::Log(fmt::format("vertCount: {}, trisCount: {}, uv0: {}, uv1: {}", vertCount, trisCount, uv0Count, uv1Count));

    // Built aside, because the destination may also be among the sources and its present mesh is
    // then still being read.
    auto merged = std::make_unique<Host::Mesh>();
    merged->vertices.resize(vertCount);
    merged->normals.resize(vertCount);
    merged->uv.resize(uv0Count);
    merged->uv2.resize(uv1Count);
    merged->triangles.resize(trisCount);
    const Host::Transform& into = transform();
    std::size_t vertexBase = 0;
    std::size_t uv1Base = 0;
    std::size_t triangleBase = 0;
    for (const Host::MeshFilter* holder : meshFilters) {
        if (holder == nullptr || holder->sharedMesh == nullptr) continue;
        const Host::Mesh& mesh = *holder->sharedMesh;
        // Points pass through the world frame: with the holder at x = 5 and this object at x = 2,
        // neither turned nor scaled, a local x of 1 becomes 6 and then 4.
        const Host::Transform& from = holder->transform();
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
            merged->vertices[vertexBase + i] = into.InverseTransformPoint(from.TransformPoint(mesh.vertices[i]));
        // A mesh with fewer normals or coordinates than vertices fills only what it has.
        for (std::size_t i = 0; i < mesh.normals.size() && vertexBase + i < vertCount; ++i)
            merged->normals[vertexBase + i] = into.InverseTransformDirection(from.TransformDirection(mesh.normals[i]));
        for (std::size_t i = 0; i < mesh.uv.size() && vertexBase + i < uv0Count; ++i)
            merged->uv[vertexBase + i] = mesh.uv[i];
        const Host::MeshRenderer* renderer = holder->sceneObject().GetComponent<Host::MeshRenderer>();
        // x and y scale, z and w shift: (0.5, 0.5, 0.25, 0) takes (1, 1) to (0.75, 0.5). Without a
        // renderer the coordinates stay as they are.
        const Host::Vector4 place = renderer != nullptr ? renderer->lightmapScaleOffset : Host::Vector4{1.0f, 1.0f, 0.0f, 0.0f};
        for (std::size_t i = 0; i < mesh.uv2.size(); ++i)
            merged->uv2[uv1Base + i] = {mesh.uv2[i].x * place.x + place.z, mesh.uv2[i].y * place.y + place.w};
        // Indices count from the start of their own mesh, so after a first mesh of 4 vertices
        // index 0 of the second becomes 4.
        for (std::size_t i = 0; i < mesh.triangles.size(); ++i)
            merged->triangles[triangleBase + i] =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(mesh.triangles[i]) + static_cast<std::uint32_t>(vertexBase));
        vertexBase += mesh.vertices.size();
        uv1Base += mesh.uv2.size();
        triangleBase += mesh.triangles.size();
    }
    // Has to come before the assignment below, which frees the old mesh and changes what the
    // comparison tests against.
    if (Host::MeshFilter* holder = mGivenTo.get(); holder != nullptr && holder->sharedMesh == mCollapsed.get())
        holder->sharedMesh = nullptr;
    mCollapsed = std::move(merged);
    // Remembered apart from the public field, which may name another holder by the time the mesh
    // is withdrawn.
    mGivenTo = destinationMeshFilter;
    if (destinationMeshFilter != nullptr) destinationMeshFilter->sharedMesh = mCollapsed.get();
}

void TestMesh::Declare(ClassTable& table) {
    table.Class<TestMesh>("TestMesh")
        .Field("meshFilters", &TestMesh::meshFilters)
        .Field("destinationMeshFilter", &TestMesh::destinationMeshFilter)
        .Operation("Collapse", &TestMesh::Collapse);
}

} // namespace Assets::Scripts::DevTools
