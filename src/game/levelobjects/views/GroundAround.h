#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/LevelPostProcessor.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/Vector2f.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Host {
class Mesh;
class MeshFilter;
} // namespace Host

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::LevelObjects::Models::Common {
class PositionedModel;
}

namespace Assets::Scripts::LevelObjects::Models::Static {
class FillerComponent;
}

namespace Assets::Scripts::LevelObjects::Views {

// The ground around a level: one flat mesh reaching beyond the level's border objects with everything they
// enclose cut out, and a cover over each secret area that hides what lies inside until the area is found.
// The meshes are built once from the level's objects; during play only the covers switch.
class GroundAround : public Effects::LevelPostProcessor {
public:
    static constexpr const char* GroundName = "Ground";
    static constexpr const char* SecretGroundName = "SecretGround";
    static constexpr std::int32_t mBorder = 6;

    Host::MeshFilter* Filter = nullptr;
    // One holder and one cover per secret area, in area order; cover i shows holder i.
    std::vector<Host::MeshFilter*> SecretFilters;
    std::vector<Host::SceneObject*> Secrets;
    std::vector<Host::SceneObject*> BorderObjectTemplates;
    Host::SceneObject* SecretObjectTemplates = nullptr;

    GroundAround();
    ~GroundAround() override;

    // Uncovers the area; an index below 0, of 5 or more, or without a cover fails with "Secret areas > 4".
    void ShowSecret(std::int32_t index);
    // Covers it again.
    void HideSecret(std::int32_t index);
    bool IsSecretShown(std::int32_t index) const;
    bool HasCover(std::int32_t index) const;

    // Builds the ground mesh and writes back the box it used: the border cells widened by the margin.
    void CreationOfGround(const Core::Gameplay::Level& level, Nodus::Bounds2i& bounds);
    // Builds the covers over the box the ground used; more than four areas fail with "Secret areas > 4".
    void CreationOfSecretAreas(const Core::Gameplay::Level& level, const Nodus::Bounds2i& bounds);
    void ShowSecrets();
    void HideSecrets();
    // A level whose ground holder has no mesh builds its ground and covers; a baked mesh is kept.
    bool NeedsPreparation() const;
    void Prepare(const Core::Gameplay::Level& level);

    // A mesh on the points (x, y, 0) moved by the offset, with texture coordinates across the box.
    std::unique_ptr<Host::Mesh> BuildMesh(std::span<const Nodus::Vector2f> positions,
                                          std::span<const std::int32_t> indices, const Nodus::Bounds2i& bounds,
                                          const std::string& meshName, const Nodus::Vector2f& pointOffset) const;
    static void GenerateMesh(std::span<const Nodus::Vector2f> positions, std::vector<Host::Vector3>& vertices,
                             std::vector<Host::Vector3>& normals, std::vector<Host::Vector2>& uvs,
                             const Nodus::Bounds2i& bounds, const Nodus::Vector2f& pointOffset);

    // The box the last ground build used, its border cells before the margin, and what it made.
    const Nodus::Bounds2i& BuiltBounds() const { return mBuiltBounds; }
    const Nodus::Bounds2i& BorderCells() const { return mBorderCells; }
    std::int32_t Holes() const { return mHoles; }
    std::int32_t Triangles() const { return mTriangles; }

    static void Declare(ClassTable& table);

private:
    void CollectGround(const Core::Gameplay::Level& level, Models::Static::FillerComponent& cells);
    void CollectSecrets(const Core::Gameplay::Level& level, Models::Static::FillerComponent& cells);
    Host::SceneObject& Cover(std::int32_t index) const;

    std::vector<Models::Common::PositionedModel*> mGroundElements;
    std::vector<Models::Common::PositionedModel*> mSecretElements;
    std::unique_ptr<Host::Mesh> mGroundMesh;
    std::vector<std::unique_ptr<Host::Mesh>> mSecretMeshes;
    // The holders given those meshes, watched: a holder may be destroyed before this component.
    Host::Ref<Host::MeshFilter> mGroundHolder;
    std::vector<Host::Ref<Host::MeshFilter>> mSecretHolders;
    Nodus::Bounds2i mBuiltBounds;
    Nodus::Bounds2i mBorderCells;
    std::int32_t mHoles = 0;
    std::int32_t mTriangles = 0;
};

} // namespace Assets::Scripts::LevelObjects::Views
