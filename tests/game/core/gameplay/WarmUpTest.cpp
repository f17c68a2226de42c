/*
 * Checks how NoFreezeSystem collects the distinct renderable assets of a level, builds one object
 * for each and shows them to a camera of its own for a few frames before removing everything. Two
 * tests go through ManualAwake and then advance frame by frame, because objects, lights and
 * removal come on successive frames. The remaining one hands ForceLoadAllResources a holder object
 * and reads the result at once, without running a frame. The record of warmed assets is kept
 * across levels, so a second level with the same assets adds nothing.
 */
#include "support/StartupFixture.h"

#include "game/core/gameplay/IgnoreByNoFreezeSystem.h"
#include "game/levelobjects/models/common/ICreator.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/QualitySettings.h"
#include "host/render/Renderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace StartupTests {
namespace {

using Core::Gameplay::NoFreezeSystem;

// Bit 26 is clear in this mask (1064993 is less than 2^26), so a camera using it leaves the
// warm-up layer out. The camera checks in the first test depend on that.
constexpr std::int32_t MainCameraMask = 1064993;
constexpr int WarmUpLayer = 26;

// Makes objects from the templates it names during play.
class TestCreator : public Host::SceneComponent,
                    public Assets::Scripts::LevelObjects::Models::Common::ICreator {
public:
    // False makes Templates() return null, which is a different case from an empty list.
    bool HasList = true;
    std::vector<Host::SceneObject*> List;
    // Mutable because Templates() is const; it counts the calls, which shows how often a creator
    // is visited.
    mutable int Asked = 0;

    const std::vector<Host::SceneObject*>* Templates() const override {
        ++Asked;
        return HasList ? &List : nullptr;
    }
};

// Names of the direct children in sibling order. The tests compare the whole list, so order and
// number of objects are checked along with the names.
std::vector<std::string> ChildNames(const Host::Transform& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        names.push_back(parent.GetChild(i)->sceneObject().name());
    return names;
}

// Recurses through the whole subtree, because a copied model brings children that must be on the
// layer as well. The object's name is added to a failure to tell which one was missed.
void ExpectLayer(const Host::SceneObject& object, int layer) {
    EXPECT_EQ(object.layer(), layer) << object.name();
    const Host::Transform& t = object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) ExpectLayer(t.GetChild(i)->sceneObject(), layer);
}

// The project's warm-up settings: its camera draws only the warm-up layer at depth -10.
class WarmUpTest : public LevelStartupTest {
protected:
    // Set before a test loads the level, so the mask already holds when the warm-up starts.
    WarmUpTest() { cameras->Camera->cullingMask = MainCameraMask; }

    // Looks among the root objects of the scene only. Null means that the warm-up has ended or was
    // abandoned, and the tests read it that way.
    Host::Transform* WarmUpRoot() const {
        for (Host::SceneObject* object : scene->GetRootObjects())
            if (object->name() == NoFreezeSystem::RootName) return &object->transform();
        return nullptr;
    }

    Host::SceneObject& Add(const char* name, Host::Transform& parent) {
        return *Host::SceneObject::Create(name, &parent);
    }
    // Replaces the whole material list with this one material, so each renderer made here stands
    // for a single pair of asset and material.
    template <class R> R& AddRenderer(Host::SceneObject& object, Host::Material& material) {
        auto* renderer = object.AddComponent<R>();
        renderer->sharedMaterials = {&material};
        return *renderer;
    }
    // Returns the mesh it was given, so that naming and assigning fit in one expression.
    static Host::Mesh& Named(Host::Mesh& mesh, const char* name) {
        mesh.SetName(name);
        return mesh;
    }
};

// Follows one warm-up from start to end: ManualAwake makes the objects, the first frame draws
// them, the second adds the lights and the third removes the root.
TEST_F(WarmUpTest, EveryDistinctAssetOfTheLevelIsShownOnceToTheWarmUpCameraOnItsLayer) {
    // A count of 2 goes with the two point lights and two spot lights expected further down.
    Host::QualitySettings::SetPixelLightCount(2);
    LoadLevel();
    level->ManualAwake();

    Host::Transform* root = WarmUpRoot();
    ASSERT_NE(root, nullptr);
    Host::Transform* objects = root->Find(NoFreezeSystem::ObjectsRootName);
    ASSERT_NE(objects, nullptr);
    // The two bricks share their mesh and material: one object for both.
    EXPECT_EQ(ChildNames(*objects),
              (std::vector<std::string>{"0_Mesh_Brick_Brick", "1_Sprite_Sign_Sprite",
                                        "2_Sprite_Trail (Material)", "3_ParticleSystem_Smoke_Smoke"}));
    EXPECT_EQ(NoFreezeSystem::WarmedCount(), 4u);
    for (std::size_t i = 0; i < objects->childCount(); ++i)
        ExpectLayer(objects->GetChild(i)->sceneObject(), WarmUpLayer);
    const auto* smoke = objects->Find("3_ParticleSystem_Smoke_Smoke/Smoke(Clone)");
    ASSERT_NE(smoke, nullptr);
    const auto* system = smoke->sceneObject().GetComponent<Host::ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FLOAT_EQ(system->time(), 2.0f) << "advanced by half its duration";
    EXPECT_EQ(smoke->localPosition(), Host::Vector3());

    // The draw counts and camera order below exist only once a frame has been rendered.
    RunFrames(1);
    const Host::Camera* warmUp =
        root->Find("NoFreezeCamera(Clone)")->sceneObject().GetComponent<Host::Camera>();
    ASSERT_NE(warmUp, nullptr);
    EXPECT_LT(warmUp->lastRenderOrder(), cameras->Camera->lastRenderOrder())
        << "it draws before the main camera";
    // Searches below the numbered objects too, so the renderer inside the Smoke copy is checked
    // with the others.
    for (const Host::Renderer* shown : objects->sceneObject().GetComponentsInChildren<Host::Renderer>()) {
        EXPECT_GE(shown->drawCount(), 1) << shown->name();
        EXPECT_EQ(shown->lastCamera(), warmUp) << shown->name() << " is out of the player's sight";
    }
    const auto* brick = Find("Props/Brick0").GetComponent<Host::MeshRenderer>();
    EXPECT_EQ(brick->lastCamera(), cameras->Camera) << "the level itself is not on the warm-up layer";

    // The lights join after the asset objects, which are still there with their names and order
    // unchanged.
    RunFrames(1);
    EXPECT_EQ(ChildNames(*objects),
              (std::vector<std::string>{"0_Mesh_Brick_Brick", "1_Sprite_Sign_Sprite",
                                        "2_Sprite_Trail (Material)", "3_ParticleSystem_Smoke_Smoke",
                                        "light_0", "light_1", "light_spot_0", "light_spot_1"}));
    for (const char* name : {"light_0", "light_spot_1"}) {
        const Host::Light* light = objects->Find(name)->sceneObject().GetComponent<Host::Light>();
        EXPECT_EQ(light->range, 2.0f);
        EXPECT_EQ(light->intensity, 1.0f);
        EXPECT_EQ(light->shadows, Host::LightShadows::None);
        EXPECT_EQ(light->renderingLayerMask, 26u) << "the value 26, not the bit of the layer";
    }
    EXPECT_EQ(objects->Find("light_0")->sceneObject().GetComponent<Host::Light>()->type,
              Host::LightType::Point);
    EXPECT_EQ(objects->Find("light_0")->localPosition(), Host::Vector3());
    EXPECT_EQ(objects->Find("light_spot_1")->sceneObject().GetComponent<Host::Light>()->type,
              Host::LightType::Spot);
    // This is the world position, compared with a tolerance, while light_0 is checked exactly by
    // its local position.
    const Host::Vector3 spot = objects->Find("light_spot_1")->position();
    EXPECT_NEAR(spot.x, 0.0f, 1e-4f);
    EXPECT_NEAR(spot.y, 0.0f, 1e-4f);
    EXPECT_NEAR(spot.z, -1.0f, 1e-4f);

    RunFrames(1);
    EXPECT_EQ(WarmUpRoot(), nullptr) << "gone at the fourth step";
    EXPECT_TRUE(Exceptions().empty());

    // The same bricks in the next level are known already.
    Host::Scene* next = engine.scenes().LoadScene("Level01");
    // The new scene has its own Level; the fixture's `level` belongs to the scene loaded before,
    // so the rest uses `again`.
    Level* again = next->FindComponent<Level>();
    ASSERT_NE(again, nullptr);
    Host::SceneObject* holder = Host::SceneObject::Create("Holder");
    // Returns the number of objects made. Zero, with an empty holder and the count still at 4,
    // shows that known assets are skipped rather than built again.
    EXPECT_EQ(NoFreezeSystem::ForceLoadAllResources(*again, holder->transform()), 0);
    EXPECT_EQ(holder->transform().childCount(), 0u);
    EXPECT_EQ(NoFreezeSystem::WarmedCount(), 4u);
}

// ManualAwake is not called, so nothing has been warmed yet and the level's own Brick, Sign, Trail
// and Smoke appear beside the assets added here.
TEST_F(WarmUpTest, MarkersCreatorsAndSharedParticleMaterialsShapeWhatIsShown) {
    LoadLevel();
    Host::Transform& levelRoot = level->transform();
    Host::Mesh crateMesh, mobMesh, bodyMesh;
    Host::Material crateMaterial, mobMaterial, leafMaterial, bodyMaterial, fog;
    mobMaterial.SetName("MobMat");
    leafMaterial.SetName("LeafMat");
    bodyMaterial.SetName("BodyMat");
    fog.SetName("Fog");
    Host::Sprite leaf;
    leaf.SetName("Leaf");

    // Its mesh renderer is marked; its sprite and the skinned body below it are not.
    Host::SceneObject& crate = Add("Crate", levelRoot);
    // No Crate mesh appears in the expected names, though Leaf on this same object and Body below
    // it do.
    crate.AddComponent<Host::MeshFilter>()->sharedMesh = &Named(crateMesh, "Crate");
    AddRenderer<Host::MeshRenderer>(crate, crateMaterial);
    crate.AddComponent<Core::Gameplay::IgnoreByNoFreezeSystem>();
    AddRenderer<Host::SpriteRenderer>(crate, leafMaterial).sprite = &leaf;
    Host::SceneObject& body = Add("Body", crate.transform());
    AddRenderer<Host::SkinnedMeshRenderer>(body, bodyMaterial).sharedMesh = &Named(bodyMesh, "Body");

    // Two systems of one material with other settings: only the first is shown.
    for (const char* name : {"Fog1", "Fog2"}) {
        Host::SceneObject& system = Add(name, levelRoot);
        // The fourth character tells the two apart: Fog1 lasts 2 and Fog2 lasts 8. Only Fog1 is
        // expected, so a differing duration does not make a second entry.
        system.AddComponent<Host::ParticleSystem>()->duration = name[3] == '1' ? 2.0f : 8.0f;
        AddRenderer<Host::ParticleSystemRenderer>(system, fog);
    }

    // A spawner whose template holds another creator, whose template holds the mob and names the first back.
    // The templates stand switched off outside the level, as templates never show.
    Host::SceneObject* spawnerA = Host::SceneObject::Create("SpawnerA");
    Host::SceneObject* spawnerB = Host::SceneObject::Create("SpawnerB");
    spawnerA->SetActive(false);
    spawnerB->SetActive(false);
    auto* creatorA = spawnerA->AddComponent<TestCreator>();
    auto* creatorB = spawnerB->AddComponent<TestCreator>();
    // The lists form a cycle: Spawner names SpawnerA, which names SpawnerB, which names SpawnerA
    // again. The search has to stop at creators it already holds, and must also pass over the null
    // entries.
    creatorA->List = {spawnerB};
    creatorB->List = {nullptr, spawnerA};
    // Reached only through both creators, and below a switched-off parent, so finding it takes the
    // full chain and a search that includes inactive objects.
    Host::SceneObject* mob = Host::SceneObject::Create("Mob", &spawnerB->transform());
    mob->AddComponent<Host::MeshFilter>()->sharedMesh = &Named(mobMesh, "Mob");
    AddRenderer<Host::MeshRenderer>(*mob, mobMaterial);
    auto* spawner = Add("Spawner", levelRoot).AddComponent<TestCreator>();
    spawner->List = {spawnerA, nullptr};
    auto* listless = Add("Listless", levelRoot).AddComponent<TestCreator>();
    listless->HasList = false;

    Host::SceneObject* holder = Host::SceneObject::Create("Holder");
    const std::int32_t made = NoFreezeSystem::ForceLoadAllResources(*level, holder->transform());

    // The index runs on across the kinds, with meshes first, then sprites, skinned meshes and
    // particle systems. That is why Mob gets 1, ahead of the level's own Sign; another mesh would
    // shift each later number.
    EXPECT_EQ(ChildNames(holder->transform()),
              (std::vector<std::string>{"0_Mesh_Brick_Brick", "1_Mesh_Mob_MobMat", "2_Sprite_Sign_Sprite",
                                        "3_Sprite_Leaf_LeafMat", "4_Sprite_Trail (Material)",
                                        "5_SkinMesh_Body_BodyMat", "6_ParticleSystem_Smoke_Smoke",
                                        "7_ParticleSystem_Fog1_Fog"}));
    EXPECT_EQ(made, 8);
    // Each creator joins the set once: asked once to close the set and once for what its templates show.
    EXPECT_EQ(spawner->Asked, 2);
    EXPECT_EQ(creatorA->Asked, 2);
    EXPECT_EQ(creatorB->Asked, 2);
    // A creator without a list is still asked both times and simply adds nothing.
    EXPECT_EQ(listless->Asked, 2);

    // The copy starts at Crate, the parent of the skinned renderer, and not at Body itself. Its
    // local position is reset to zero.
    Host::Transform* skinned = holder->transform().Find("5_SkinMesh_Body_BodyMat/Crate(Clone)");
    ASSERT_NE(skinned, nullptr) << "the skinned mesh's model is copied";
    EXPECT_EQ(skinned->localPosition(), Host::Vector3());
    ASSERT_NE(skinned->Find("Body"), nullptr);
    for (std::size_t i = 0; i < holder->transform().childCount(); ++i)
        ExpectLayer(holder->transform().GetChild(i)->sceneObject(), WarmUpLayer);
}

// Covers the refusal: the error is reported once, the warm-up objects go and the level stays
// awake.
TEST_F(WarmUpTest, AWarmUpCameraThatDoesNotDrawFirstAbandonsTheWarmUpAndTheLevelPlays) {
    // Equal to the warm-up camera's depth, the boundary case: a tie is refused, so the warm-up
    // camera's depth must be strictly lower.
    cameras->Camera->depth = -10.0f;
    LoadLevel();
    level->ManualAwake();
    RunFrames(1);

    EXPECT_EQ(WarmUpRoot(), nullptr);
    EXPECT_EQ(Exceptions(),
              std::vector<std::string>{
                  "NoFreezeCamera priority '-10' must be less then main camera priority '-10'."});
    EXPECT_TRUE(level->IsAwake());
    // An abandoned warm-up leaves no asset recorded as warmed.
    EXPECT_EQ(NoFreezeSystem::WarmedCount(), 0u);
    // Runs as many frames as a full warm-up takes, to show that the level plays on and the error
    // is not reported again.
    RunFrames(3);
    EXPECT_TRUE(level->IsAwake());
    EXPECT_EQ(Exceptions().size(), 1u);
}

} // namespace
} // namespace StartupTests
