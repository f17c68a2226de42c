/*
 * Builds a mesh of a cube with a beam to an emitter point, then animates two material values over
 * it. Initialize makes the mesh and sets Start, which lets Update run. Update raises the wave
 * first and the opacity later, both from one timer, and at the end writes the final values and
 * destroys the scene object.
 */
#include "game/effects/ObjectCreationEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <algorithm>
#include <array>

namespace Assets::Scripts::Effects {

namespace {

// The cube spans 1.04 along each axis, slightly more than a unit cube.
constexpr float Half = 0.52f;
constexpr float Beam = 0.05f;

// Indices into the points of BuildMesh. The first six quads are the cube's faces; the last four
// join the edges of its negative x face (2, 6, 7, 3) to the small square at the emitter (8 to 11).
constexpr std::array<std::array<int, 4>, 10> Quads{{
    {0, 1, 2, 3}, {1, 5, 6, 2}, {5, 4, 7, 6}, {0, 4, 5, 1}, {3, 7, 4, 0}, {2, 6, 7, 3},
    {2, 6, 9, 8}, {6, 7, 10, 9}, {7, 3, 11, 10}, {3, 2, 8, 11},
}};

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares Host::Mesh,
// and the unique_ptr needs the full type to delete it.
ObjectCreationEffect::ObjectCreationEffect() = default;
ObjectCreationEffect::~ObjectCreationEffect() = default;

std::unique_ptr<Host::Mesh> ObjectCreationEffect::BuildMesh(const Host::Vector3& e) {
    // Points 0 to 7 are the cube's corners. Points 8 to 11 form a square 0.1 on a side, centred on
    // the emitter in the plane x = e.x.
    const std::array<Host::Vector3, 12> points{{
        {Half, Half, Half}, {Half, Half, -Half}, {-Half, Half, -Half}, {-Half, Half, Half},
        {Half, -Half, Half}, {Half, -Half, -Half}, {-Half, -Half, -Half}, {-Half, -Half, Half},
        {e.x, e.y + Beam, e.z - Beam}, {e.x, e.y - Beam, e.z - Beam}, {e.x, e.y - Beam, e.z + Beam},
        {e.x, e.y + Beam, e.z + Beam},
    }};
    constexpr std::array<Host::Vector2, 4> uvs{{{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}}};
    auto mesh = std::make_unique<Host::Mesh>();
    mesh->SetName("CreationEffect");
    mesh->vertices.reserve(Quads.size() * 4);
    mesh->uv.reserve(Quads.size() * 4);
    mesh->triangles.reserve(Quads.size() * 6);
    for (const auto& quad : Quads) {
        // Quads share no vertices, so each carries the whole texture from 0 to 1: 40 vertices and
        // 60 indices in all. The start index is read before the four are added; for the second
        // quad it is 4, giving triangles 5, 6, 4 and 6, 7, 4.
        const auto v = static_cast<std::int32_t>(mesh->vertices.size());
        for (int i = 0; i < 4; ++i) {
            mesh->vertices.push_back(points[static_cast<std::size_t>(quad[static_cast<std::size_t>(i)])]);
            mesh->uv.push_back(uvs[static_cast<std::size_t>(i)]);
        }
        for (std::int32_t index : {v + 1, v + 2, v, v + 2, v + 3, v}) mesh->triangles.push_back(index);
    }
    mesh->UploadMeshData(false);
    return mesh;
}

void ObjectCreationEffect::Initialize(const Host::Vector3& emitterPosition) {
    // The mesh lives in the object's local space, so the world point is converted first.
    mMesh = BuildMesh(transform().InverseTransformPoint(emitterPosition));
    // The filter gets a plain pointer; this component keeps ownership of the mesh.
    if (Filter != nullptr) Filter->sharedMesh = mMesh.get();
    Start = true;
    if (Renderer != nullptr) Renderer->material()->renderQueue = 2002;
}

void ObjectCreationEffect::SetValues(float wave, float opaque) {
    if (Renderer == nullptr) return;
    Host::Material* material = Renderer->material();
    material->SetFloat("_WaveOffset", wave);
    material->SetFloat("_Opaque", opaque);
}

void ObjectCreationEffect::Update() {
    if (!Start) return;
    if (SetInitValues) {
        SetInitValues = false;
        SetValues(0.0f, 0.0f);
    }
    if (mTimer <= EffectTime) {
        if (Renderer != nullptr) {
            Host::Material* material = Renderer->material();
            // With the defaults the wave is 1.5 at 0.125 seconds and stays at 3 from 0.25 on.
            material->SetFloat("_WaveOffset", WaveEnd * Clamp01(mTimer / WaveEffectTime));
            // Opacity climbs over what is left of EffectTime: with the defaults it is 0 at 0.25
            // seconds and 0.5 at 0.375. The offset must stay below EffectTime to keep the divisor
            // above zero.
            if (mTimer >= OpaqueEffectTimeOffset)
                material->SetFloat("_Opaque",
                                   Clamp01((mTimer - OpaqueEffectTimeOffset) / (EffectTime - OpaqueEffectTimeOffset)));
        }
        // Advanced after the values are written, so the first frame shows the effect at the
        // timer's starting value.
        mTimer += Host::Engine::Current().time().deltaTime();
        return;
    }
    // The last animated frame can fall short of the end, so the final values are written exactly.
    SetValues(WaveEnd, 1.0f);
    mTimer = 0.0f;
    Start = false;
    SetInitValues = true;
    Host::Destroy(&sceneObject());
}

void ObjectCreationEffect::Declare(ClassTable& table) {
    table.Class<ObjectCreationEffect>("ObjectCreationEffect")
        .Field("Filter", &ObjectCreationEffect::Filter)
        .Field("Renderer", &ObjectCreationEffect::Renderer)
        .Field("EffectTime", &ObjectCreationEffect::EffectTime)
        .Field("WaveEffectTime", &ObjectCreationEffect::WaveEffectTime)
        .Field("OpaqueEffectTimeOffset", &ObjectCreationEffect::OpaqueEffectTimeOffset)
        .Field("WaveEnd", &ObjectCreationEffect::WaveEnd)
        .Field("Start", &ObjectCreationEffect::Start)
        .Field("SetInitValues", &ObjectCreationEffect::SetInitValues);
}

} // namespace Assets::Scripts::Effects
