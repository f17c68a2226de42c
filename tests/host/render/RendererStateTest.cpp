/*
 * Checks which material, property block and bounds a renderer uses once it has something of its
 * own beside what it shares. Shared materials and meshes are held by pointer, while material(),
 * SetPropertyBlock and SetLocalBounds give the renderer its own version. Most of the tests then
 * change one side and show that the other does not follow. The last one loads a mesh and a trail
 * from written content and checks how uploading affects a mesh's readable flag.
 */
#include "support/HostFixture.h"

#include "host/content/Resources.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/Mesh.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/TrailRenderer.h"
#include "host/scenes/SceneManager.h"

#include <memory>

namespace HostTests {
namespace {

using RendererStateTest = TempContentTest;

// A renderer's own material starts as a copy of the shared one and is drawn from then on; the shared one
// keeps its values for every other renderer.
TEST_F(RendererStateTest, TheRenderersOwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    Host::Material shared;
    shared.SetName("Glow");
    shared.SetFloat("_Opaque", 0.5f);
    shared.renderQueue = 3000;
    Host::SceneObject* object = Host::SceneObject::Create("Beam");
    auto* renderer = object->AddComponent<Host::MeshRenderer>();
    auto* other = Host::SceneObject::Create("Other")->AddComponent<Host::MeshRenderer>();
    renderer->sharedMaterials = {&shared};
    other->sharedMaterials = {&shared};

    Host::Material* own = renderer->material();
    ASSERT_NE(own, &shared);
    // Only the first call makes a copy; later ones return the same pointer. From then on
    // sharedMaterial() answers with that copy too, so it no longer leads to the material that was
    // assigned.
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(own->name(), "Glow");
    EXPECT_EQ(own->GetFloat("_Opaque"), 0.5f);
    EXPECT_EQ(own->renderQueue, 3000);
    own->SetFloat("_Opaque", 1.0f);
    own->renderQueue = 2002;
    // Both a named property and a plain field were changed on the copy, and neither change reaches
    // the original.
    EXPECT_EQ(shared.GetFloat("_Opaque"), 0.5f);
    EXPECT_EQ(shared.renderQueue, 3000);
    EXPECT_EQ(other->sharedMaterial(), &shared);

    // Without a material the renderer gets a fresh one of its own.
    auto* bare = Host::SceneObject::Create("Bare")->AddComponent<Host::MeshRenderer>();
    ASSERT_NE(bare->material(), nullptr);
    // The fresh material takes a slot of its own, so the empty list grows to one entry.
    EXPECT_EQ(bare->sharedMaterials.size(), 1u);
    EXPECT_EQ(bare->material()->renderQueue, -1);
}

// Setting the shared material fills the first slot, leaves the others, and sets an own copy aside: the next
// own copy is made from the new material, while the old copy stays usable for whoever held it.
TEST_F(RendererStateTest, ANewSharedMaterialReplacesTheFirstSlotAndTheOwnCopy) {
    Host::Material acid;
    acid.SetFloat("_Kind", 0.0f);
    Host::Material radiation;
    radiation.SetFloat("_Kind", 1.0f);
    Host::Material rim;
    auto* bare = Host::SceneObject::Create("Bare")->AddComponent<Host::MeshRenderer>();
    // The list is still empty here, so setting the shared material has to create the first slot.
    bare->SetSharedMaterial(&acid);
    ASSERT_EQ(bare->sharedMaterials.size(), 1u);
    EXPECT_EQ(bare->sharedMaterial(), &acid);

    auto* renderer = Host::SceneObject::Create("Flow")->AddComponent<Host::MeshRenderer>();
    renderer->sharedMaterials = {&acid, &rim};
    Host::Material* own = renderer->material();
    // Three values tell the sources apart: 0 is the first material, 5 the old copy and 1 the new
    // material. The next copy must read 1, which shows it was made from the new material and not
    // from either of the others.
    own->SetFloat("_Kind", 5.0f);
    renderer->SetSharedMaterial(&radiation);
    ASSERT_EQ(renderer->sharedMaterials.size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials[0], &radiation);
    EXPECT_EQ(renderer->sharedMaterials[1], &rim);
    EXPECT_EQ(own->GetFloat("_Kind"), 5.0f);
    Host::Material* fresh = renderer->material();
    EXPECT_NE(fresh, own);
    EXPECT_NE(fresh, &radiation);
    EXPECT_EQ(fresh->GetFloat("_Kind"), 1.0f);
    EXPECT_EQ(radiation.GetFloat("_Kind"), 1.0f);
    // Its own copy given back as the shared one is kept, not set aside.
    renderer->SetSharedMaterial(fresh);
    // Had the copy been set aside, material() would have made another one and the pointers would
    // differ.
    EXPECT_EQ(renderer->material(), fresh);
}

TEST_F(RendererStateTest, ARendererKeepsACopyOfItsPropertyBlock) {
    auto* renderer = Host::SceneObject::Create("Gun")->AddComponent<Host::MeshRenderer>();
    Host::MaterialPropertyBlock block;
    EXPECT_FALSE(renderer->HasPropertyBlock());
    block.SetColor("_EmissionColor", {1.0f, 0.5f, 0.0f, 1.0f});
    block.SetFloat("_Heat", 0.25f);
    renderer->SetPropertyBlock(block);
    // Changed after the block was handed over: the renderer must still give back the first colour,
    // which it could not if it kept a reference to this block.
    block.SetColor("_EmissionColor", {0.0f, 0.0f, 0.0f, 1.0f});

    Host::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_EQ(read.GetColor("_EmissionColor"), Host::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(read.GetFloat("_Heat"), 0.25f);
    EXPECT_FALSE(read.HasProperty("_Other"));
    // A missing float reads as 0, so only HasProperty tells it from a stored 0.
    EXPECT_EQ(read.GetFloat("_Other"), 0.0f);
    read.Clear();
    EXPECT_TRUE(read.isEmpty());
}

// A mesh's bounds hold every vertex; a skinned renderer culls by its mesh's bounds until it is given its own.
TEST_F(RendererStateTest, ASkinnedRendererTakesItsMeshsBoundsUntilItsOwnAreSet) {
    Host::Mesh mesh;
    // A mesh without vertices gives default bounds.
    EXPECT_EQ(mesh.bounds(), Host::Bounds{});
    // The box is taken per axis: x from -1 to 1, y from -2 to 4, z from -0.5 to 0.5. No single
    // vertex is a corner of it, so picking the smallest or largest vertex would fail. The vertices
    // are assigned straight to the field, with no call to refresh the bounds.
    mesh.vertices = {{1.0f, -2.0f, 0.5f}, {-1.0f, 4.0f, 0.0f}, {0.0f, 0.0f, -0.5f}};
    EXPECT_EQ(mesh.bounds(), Host::Bounds::FromMinMax({-1.0f, -2.0f, -0.5f}, {1.0f, 4.0f, 0.5f}));

    auto* skin = Host::SceneObject::Create("Skin")->AddComponent<Host::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->localBounds(), Host::Bounds{}) << "no mesh";
    skin->sharedMesh = &mesh;
    EXPECT_EQ(skin->localBounds(), mesh.bounds());
    // Differs from the mesh's box only at the top, 7 instead of 4, so a renderer still using the
    // mesh would be noticed.
    const Host::Bounds raised = Host::Bounds::FromMinMax({-1.0f, -2.0f, -0.5f}, {1.0f, 7.0f, 0.5f});
    skin->SetLocalBounds(raised);
    // This vertex stretches the mesh's own box to 9 on every axis, while the renderer's stays as
    // set.
    mesh.vertices.push_back({9.0f, 9.0f, 9.0f});
    EXPECT_EQ(skin->localBounds(), raised) << "its own box stays whatever the mesh";
}

TEST_F(RendererStateTest, MeshesAndTrailsReadTheirNewFieldsFromContent) {
    Write("meshes/Quad.asset", R"({"type": "Mesh", "fields": {
        "vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0]], "uv": [[0, 0], [1, 0], [1, 1]], "triangles": [0, 1, 2]}})");
    Write("scenes/Trail.json", R"({"objects": [{"name": "Gun", "components": [{"type": "TrailRenderer",
        "fields": {"startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0.5], "emitting": false}}]}]})");
    const Host::Mesh* quad = engine.resources().Load<Host::Mesh>("meshes/Quad");
    ASSERT_NE(quad, nullptr);
    ASSERT_EQ(quad->uv.size(), 3u);
    EXPECT_EQ(quad->uv[2], Host::Vector2(1.0f, 1.0f));
    // The asset does not mention this field, so true is its default.
    EXPECT_TRUE(quad->isReadable);

    Host::Scene& scene = *engine.scenes().LoadScene("Trail");
    const auto trails = scene.FindComponents<Host::TrailRenderer>();
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails[0]->startColor, Host::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(trails[0]->endColor, Host::Color(0.0f, 0.0f, 1.0f, 0.5f));
    EXPECT_FALSE(trails[0]->emitting);

    Host::Mesh made;
    // The argument says whether the mesh stops being readable: false leaves the flag alone and
    // true clears it.
    made.UploadMeshData(false);
    EXPECT_TRUE(made.isReadable);
    made.UploadMeshData(true);
    EXPECT_FALSE(made.isReadable);
}

} // namespace
} // namespace HostTests
