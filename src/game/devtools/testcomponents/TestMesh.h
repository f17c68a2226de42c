#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <memory>
#include <vector>

namespace Host {
class Mesh;
class MeshFilter;
}

namespace Assets::Scripts::DevTools {

// Merges the meshes of some holders into one mesh in its own object's frame, their light-map coordinates
// moved into each renderer's part of the atlas, and gives it to the destination holder.
class TestMesh : public Host::SceneComponent {
public:
    std::vector<Host::MeshFilter*> meshFilters;
    Host::MeshFilter* destinationMeshFilter = nullptr;

    TestMesh();
    ~TestMesh() override;

    // Called from a clip event or by hand.
    void Collapse();
    // The last mesh made, owned here; none before the first Collapse.
    const Host::Mesh* collapsed() const { return mCollapsed.get(); }

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Host::Mesh> mCollapsed;
    // The holder given the mesh, whose pointer to it goes when the mesh does.
    Host::Ref<Host::MeshFilter> mGivenTo;
};

} // namespace Assets::Scripts::DevTools
