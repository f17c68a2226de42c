#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

class Mesh;

// Holds the mesh its object's renderer draws.
class MeshFilter : public SceneComponent {
public:
    Mesh* sharedMesh = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Host
