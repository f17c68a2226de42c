/*
 * Drives cameras, renderers, render targets and materials without looking at pixels on a screen:
 * the tests read the counters and last-used pointers that the render classes keep. A render goes
 * from a camera through its layer mask to the matching renderers, then either straight to the
 * target or through a hook beside the camera that blits the image on. Further tests cover size
 * limits, material copies and components read from JSON content. The screen blit records and the
 * pixel light count are static, so they outlive an engine and have to be reset.
 */
#include "support/HostFixture.h"

#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/QualitySettings.h"
#include "host/render/RenderTexture.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/Texture2D.h"
#include "host/render/TrailRenderer.h"
#include "host/scenes/SceneManager.h"

#include "AllocCounter.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace HostTests {
namespace {

class CameraRenderTest : public TempContentTest {
protected:
    // Graphics keeps its records in static state, so they are cleared on both sides of a test:
    // counts such as screenBlitCount then start afresh and do not reach the next test.
    CameraRenderTest() { Host::Graphics::Reset(); }
    ~CameraRenderTest() override { Host::Graphics::Reset(); }

    // The mask holds one bit for each layer: 1 << 26 draws layer 26 alone, and -1 has all 32 bits
    // set.
    Host::Camera& AddCamera(const char* name, float depth, std::int32_t mask) {
        auto* camera = Host::SceneObject::Create(name)->AddComponent<Host::Camera>();
        camera->depth = depth;
        camera->cullingMask = mask;
        return *camera;
    }

    Host::MeshRenderer& AddRenderer(const char* name, int layer) {
        Host::SceneObject* object = Host::SceneObject::Create(name);
        object->SetLayer(layer);
        return *object->AddComponent<Host::MeshRenderer>();
    }
};

// Hands every image to the screen through its material and notes what it was given.
class Filter : public Host::SceneComponent, public Host::IRenderImage {
public:
    Host::Material* material = nullptr;
    // These pointers show only the latest call and own nothing. The tests compare them, and also
    // read the source's size and camera after the render has returned.
    Host::RenderTexture* source = nullptr;
    Host::RenderTexture* destination = nullptr;
    int calls = 0;

    // The target is a pointer because null stands for the screen, while there is always an image
    // to read from.
    void OnRenderImage(Host::RenderTexture& from, Host::RenderTexture* to) override {
        source = &from;
        destination = to;
        ++calls;
        // The hook has to pass the image on itself; the camera does not also draw into the target
        // when a hook takes over. A null material is allowed here.
        Host::Graphics::Blit(&from, to, material);
    }
};

TEST_F(CameraRenderTest, EachFrameTheCamerasDrawTheirLayersLowestDepthFirst) {
    // Main is made first but has the higher depth, so an order by creation would fail the check
    // below. The two masks share no bit, so each renderer can be drawn by one camera only.
    Host::Camera& main = AddCamera("Main", 0.0f, 1 << 0);
    Host::Camera& early = AddCamera("Early", -5.0f, 1 << 26);
    Host::MeshRenderer& world = AddRenderer("World", 0);
    Host::MeshRenderer& hidden = AddRenderer("Hidden", 26);
    Host::MeshRenderer& off = AddRenderer("Off", 0);
    // Off shares layer 0 with World, so a draw count of 1 for Main shows that the disabled
    // renderer was left out.
    off.SetEnabled(false);

    RunFrames(2);

    EXPECT_EQ(main.renderCount(), 2);
    EXPECT_EQ(early.renderCount(), 2);
    EXPECT_LT(early.lastRenderOrder(), main.lastRenderOrder()) << "the lower depth draws first";
    // A camera without a target texture draws to the screen, reported as null.
    EXPECT_EQ(main.lastTarget(), nullptr);
    EXPECT_EQ(main.lastDrawCount(), 1);
    EXPECT_EQ(world.drawCount(), 2);
    EXPECT_EQ(world.lastCamera(), &main);
    EXPECT_EQ(hidden.drawCount(), 2);
    EXPECT_EQ(hidden.lastCamera(), &early);
    EXPECT_EQ(off.drawCount(), 0);

    // Only the object is switched off, not the camera component, and that is enough to stop its
    // renders.
    main.sceneObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(main.renderCount(), 2) << "an inactive camera does not render";
    EXPECT_EQ(early.renderCount(), 3);
}

TEST_F(CameraRenderTest, ALayerOutsideTheMaskRangeIsNeverDrawn) {
    Host::Camera& camera = AddCamera("Camera", 0.0f, -1);
    EXPECT_TRUE(camera.DrawsLayer(0));
    EXPECT_TRUE(camera.DrawsLayer(31));
    // 32 and -1 lie outside the 32 mask bits. Shifting a 32-bit value by either is undefined in
    // C++, so the range has to be checked before the shift, even for a mask of -1.
    EXPECT_FALSE(camera.DrawsLayer(32));
    EXPECT_FALSE(camera.DrawsLayer(-1));
    // Only bit 31 is set, which is the sign bit: the mask is negative and yet must draw layer 31
    // and nothing below it.
    camera.cullingMask = static_cast<std::int32_t>(0x80000000u);
    EXPECT_TRUE(camera.DrawsLayer(31));
    EXPECT_FALSE(camera.DrawsLayer(30));
}

TEST_F(CameraRenderTest, ARenderGoesToTheTargetAndThroughThePostRenderHook) {
    Host::Camera& camera = AddCamera("Camera", 0.0f, -1);
    // Create is not called on the target, so the first render has to do it.
    Host::RenderTexture target(64, 32, 16);
    camera.targetTexture = &target;

    camera.Render();
    EXPECT_EQ(target.renderCount(), 1);
    EXPECT_EQ(target.lastCamera(), &camera);
    EXPECT_TRUE(target.IsCreated()) << "drawing into a target creates it";
    EXPECT_EQ(camera.lastTarget(), &target);

    Host::Material blur;
    auto* filter = camera.sceneObject().AddComponent<Filter>();
    filter->material = &blur;
    // The same camera and target again, now with a hook: the camera draws into an image of the
    // target's size, 64 wide, and the filter blits that into the target.
    camera.Render();
    ASSERT_EQ(filter->calls, 1);
    ASSERT_NE(filter->source, nullptr);
    EXPECT_NE(filter->source, &target) << "the hook gets the camera's own image";
    EXPECT_EQ(filter->source->width(), 64);
    EXPECT_EQ(filter->source->lastCamera(), &camera);
    EXPECT_EQ(filter->destination, &target);
    // The 1 comes from the render before the hook was added; the second render shows up as a blit
    // instead.
    EXPECT_EQ(target.renderCount(), 1) << "the image reaches the target through the hook only";
    EXPECT_EQ(target.blitCount(), 1);
    EXPECT_EQ(target.lastBlitSource(), filter->source);
    EXPECT_EQ(target.lastBlitMaterial(), &blur);

    camera.targetTexture = nullptr;
    // Without a target the hook gets null as destination, and its blit is counted as one to the
    // screen.
    camera.Render();
    EXPECT_EQ(filter->destination, nullptr);
    EXPECT_EQ(filter->source->width(), engine.screen().width()) << "for the screen, the image has its size";
    EXPECT_EQ(Host::Graphics::screenBlitCount(), 1);
    EXPECT_EQ(Host::Graphics::lastScreenBlitMaterial(), &blur);

    filter->SetEnabled(false);
    camera.Render();
    // One call for the target and one for the screen; the third render adds none.
    EXPECT_EQ(filter->calls, 2) << "a disabled hook is passed over";
}

// The hook is the first active and enabled one beside the camera, whatever was added, switched or destroyed
// since the last render; renders that change nothing allocate nothing.
TEST_F(CameraRenderTest, ThePostRenderHookFollowsTheComponentsBesideTheCamera) {
    Host::Camera& camera = AddCamera("Camera", 0.0f, -1);
    Host::SceneObject& object = camera.sceneObject();
    // Rendered once with no hook present, so a camera that remembers "none" has to notice the two
    // that are added next.
    camera.Render();
    Filter* first = object.AddComponent<Filter>();
    Filter* second = object.AddComponent<Filter>();
    // The index in this list is the hook's number in the steps. A destroyed hook leaves a null
    // behind, so the later ones keep their numbers.
    std::vector<Filter*> made = {first, second};
    // Called is the number of the one hook that must run after the change, or -1 for none. The
    // steps build on each other, so their order matters. The lambdas capture nothing, which lets
    // them be plain function pointers.
    const struct {
        const char* Change;
        void (*Apply)(Host::SceneObject&, std::vector<Filter*>&);
        int Called;
    } steps[] = {
        {"two added, the first takes the image", [](Host::SceneObject&, std::vector<Filter*>&) {}, 0},
        {"the first switched off", [](Host::SceneObject&, std::vector<Filter*>& f) { f[0]->SetEnabled(false); }, 1},
        {"the first back on", [](Host::SceneObject&, std::vector<Filter*>& f) { f[0]->SetEnabled(true); }, 0},
        {"a plain component added before a third hook",
         [](Host::SceneObject& o, std::vector<Filter*>& f) {
             // A component that is no hook also changes the object's list; the first hook must
             // still be found afterwards.
             o.AddComponent<Host::MeshRenderer>();
             f.push_back(o.AddComponent<Filter>());
         },
         0},
        {"the first destroyed",
         [](Host::SceneObject&, std::vector<Filter*>& f) {
             // Destroyed at once and not at the end of a frame, so the render of this same step
             // must already pass it over. The pointer is cleared because the filter may not be
             // touched again.
             Host::DestroyImmediate(f[0]);
             f[0] = nullptr;
         },
         1},
        {"the second switched off", [](Host::SceneObject&, std::vector<Filter*>& f) { f[1]->SetEnabled(false); }, 2},
        {"the second destroyed while off",
         [](Host::SceneObject&, std::vector<Filter*>& f) {
             // The third hook already runs because the second is off, so destroying the second
             // must not change the choice.
             Host::DestroyImmediate(f[1]);
             f[1] = nullptr;
         },
         2},
        {"the third switched off", [](Host::SceneObject&, std::vector<Filter*>& f) { f[2]->SetEnabled(false); }, -1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Change);
        step.Apply(object, made);
        // Counts are taken before each render, so a step is judged by its own difference: in the
        // first step hook 0 goes up by one and hook 1 by none.
        std::vector<int> before;
        for (Filter* filter : made) before.push_back(filter != nullptr ? filter->calls : 0);
        camera.Render();
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (made[i] == nullptr) continue;
            EXPECT_EQ(made[i]->calls - before[i], static_cast<int>(i) == step.Called ? 1 : 0) << "hook " << i;
        }
    }
    // What is kept is refound by this count: a destroyed hook must not stay in the kept list.
    const std::uint64_t generation = object.componentsGeneration();
    // The component is added and destroyed with no render between, and its list ends as it was;
    // the count still rises by two, so comparing counts shows that something happened.
    Host::DestroyImmediate(object.AddComponent<Host::MeshRenderer>());
    EXPECT_EQ(object.componentsGeneration(), generation + 2) << "an add and a destruction each count";
    Filter* third = made[2];
    third->SetEnabled(true);
    // This render may allocate while it takes in the changes, so it stays outside the measured
    // scope.
    camera.Render();
    Bench::AllocationScope allocations;
    for (int i = 0; i < 10; ++i) camera.Render();
    EXPECT_EQ(allocations.Count(), 0u);
    // Two calls come from the steps in which the second hook was off or gone, one from the render
    // before the scope, and ten from inside it: 13 in all.
    EXPECT_EQ(third->calls, 2 + 11);
}

TEST_F(CameraRenderTest, RenderingAFrameAllocatesNothingOnceTheCamerasAreKnown) {
    AddCamera("Main", 0.0f, -1);
    AddCamera("Other", 1.0f, -1);
    AddRenderer("World", 0);
    // Two frames first, so that whatever is set up on first use is not counted.
    RunFrames(2);

    Bench::AllocationScope allocations;
    // Calls the camera pass directly, which keeps the other work of a frame out of the count.
    for (int i = 0; i < 10; ++i) Host::Camera::RenderAll();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(CameraRenderTest, RenderTexturesCheckTheirDescriptionAndCountWhatTheyAreMade) {
    // A zero width, a negative height and a depth of 8 are each refused on their own; 16 and 24
    // are accepted depths in these tests.
    EXPECT_THROW(Host::RenderTexture(0, 10, 16), std::invalid_argument);
    EXPECT_THROW(Host::RenderTexture(10, -1, 16), std::invalid_argument);
    EXPECT_THROW(Host::RenderTexture(10, 10, 8), std::invalid_argument);

    Host::RenderTexture target(10, 20, 24, Host::RenderTextureFormat::ARGBHalf);
    EXPECT_EQ(target.depth(), 24);
    EXPECT_EQ(target.format(), Host::RenderTextureFormat::ARGBHalf);
    target.Create();
    // Creating a target that already exists does nothing, so the count stays at 1. It reaches 2
    // only after Release, which also makes SetSize possible again.
    target.Create();
    EXPECT_EQ(target.createCount(), 1);
    EXPECT_THROW(target.SetSize(5, 5), std::logic_error) << "a created target keeps its size";
    target.Release();
    target.SetSize(5, 6);
    target.Create();
    EXPECT_EQ(target.width(), 5);
    EXPECT_EQ(target.height(), 6);
    EXPECT_EQ(target.createCount(), 2);
}

TEST_F(CameraRenderTest, TexturesRefuseASideOutOfRangeBeforeTheyAllocate) {
    struct Case {
        int width, height;
    };
    // 8193 is one past the largest side. The last case multiplies to 2^60, which does not fit an
    // int, so the sides have to be checked one by one before a pixel count is formed.
    for (const Case& c :
         {Case{8193, 1}, Case{1, 8193}, Case{9000, 9000}, Case{0, 4}, Case{4, -3}, Case{1 << 30, 1 << 30}}) {
        try {
            Host::Texture2D texture(c.width, c.height);
            ADD_FAILURE() << c.width << " x " << c.height << " was made";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Texture has out of range width / height");
        }
    }

    // The largest side is itself allowed; a height of 1 keeps the texture small.
    Host::Texture2D texture(8192, 1, Host::TextureFormat::RGBA32, false);
    EXPECT_EQ(texture.width(), 8192);
    EXPECT_FALSE(texture.mipChain());
    texture.SetPixel(8191, 0, {1.0f, 0.5f, 0.0f, 1.0f});
    // Coordinates past the edge read the nearest pixel: 9000 becomes 8191 and -4 becomes 0, which
    // is the pixel just set. Wrapping round would give x = 808, which was never written.
    const Host::Color read = texture.GetPixel(9000, -4);
    EXPECT_FLOAT_EQ(read.r, 1.0f);
    // Eight bits for a channel cannot hold 0.5: 127/255 is about 0.498 and 128/255 about 0.502,
    // hence the tolerance of one step. 0 and 1 are exact.
    EXPECT_NEAR(read.g, 0.5f, 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(read.b, 0.0f);
}

TEST_F(CameraRenderTest, MaterialCopiesHoldTheirOwnPropertiesAndKeywords) {
    Write("materials/Glow.asset",
          R"({"type": "Material", "fields": {"shader": "Glow", "keywords": ["HOT"], "color": [1, 0, 0]}})");
    auto* glow = engine.resources().Load<Host::Material>("materials/Glow");
    ASSERT_NE(glow, nullptr);
    // Set before the copy is made, so the copy must carry a value that was set at run time as well
    // as those read from the asset.
    glow->SetFloat("_Power", 2.0f);

    Host::Material copy(*glow);
    copy.SetVector("_MainTex_Size", {192.0f, 108.0f, 0.0f, 0.0f});
    // Enabling a keyword twice must list it once, as the comparison with a single "COLD" shows.
    copy.EnableKeyword("COLD");
    copy.EnableKeyword("COLD");
    copy.DisableKeyword("HOT");

    EXPECT_EQ(copy.name(), "Glow");
    EXPECT_EQ(copy.shader, "Glow");
    EXPECT_EQ(copy.color, Host::Color(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(copy.GetFloat("_Power"), 2.0f);
    EXPECT_EQ(copy.GetVector("_MainTex_Size"), Host::Vector4(192.0f, 108.0f, 0.0f, 0.0f));
    EXPECT_EQ(copy.keywords, std::vector<std::string>{"COLD"});
    EXPECT_TRUE(glow->IsKeywordEnabled("HOT"));
    EXPECT_FALSE(glow->HasProperty("_MainTex_Size")) << "the original is left as it was";
    // Reading a vector that was never set gives the default value and does not throw.
    EXPECT_EQ(copy.GetVector("_Missing"), Host::Vector4());
    EXPECT_EQ(copy.ToString(), "Glow (Material)");
}

TEST_F(CameraRenderTest, RenderersReadFromContentAndTheirCopiesKeepEveryField) {
    Write("meshes/Cube.asset", R"({"type": "Mesh", "fields": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
        "triangles": [0, 1, 2]}})");
    Write("materials/Stone.asset", R"({"type": "Material", "fields": {"shader": "Standard"}})");
    Write("sprites/Leaf.asset",
          R"({"type": "Sprite", "fields": {"rect": [0, 0, 32, 16], "pixelsPerUnit": 32}})");
    // Assets are named by their path without the extension. The cullingMask is written as a plain
    // number: 67108864 is 1 << 26.
    Write("templates/Prop.json", R"({"components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/Cube"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": "materials/Stone"}]}},
        {"type": "SpriteRenderer", "fields": {"sprite": {"asset": "sprites/Leaf"}, "color": [0, 1, 0]}},
        {"type": "TrailRenderer", "fields": {"time": 0.25, "widthMultiplier": 3, "emitting": false}},
        {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": {"asset": "meshes/Cube"}}},
        {"type": "Camera", "fields": {"depth": -2, "fieldOfView": 45, "cullingMask": 67108864}}]})");

    // The checks below read the copy and not the template, so a field lost either in reading or in
    // copying fails them.
    Host::SceneObject* copy = Host::Instantiate(*engine.resources().LoadTemplate("Prop"));

    const auto* mesh = engine.resources().Load<Host::Mesh>("meshes/Cube");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 3u);
    EXPECT_EQ(mesh->triangles, (std::vector<std::int32_t>{0, 1, 2}));
    // The same pointer as Load returns: copying an object shares its assets and does not duplicate
    // them.
    EXPECT_EQ(copy->GetComponent<Host::MeshFilter>()->sharedMesh, mesh);
    EXPECT_EQ(copy->GetComponent<Host::MeshRenderer>()->sharedMaterial()->name(), "Stone");
    const auto* sprite = copy->GetComponent<Host::SpriteRenderer>();
    EXPECT_EQ(sprite->sprite->rect.width, 32.0f);
    EXPECT_EQ(sprite->color, Host::Color(0.0f, 1.0f, 0.0f));
    // The JSON gives this renderer no material, and asking for it answers null.
    EXPECT_EQ(sprite->sharedMaterial(), nullptr);
    const auto* trail = copy->GetComponent<Host::TrailRenderer>();
    // 0.25, 3 and 45 are exact as floats, so plain equality is enough here.
    EXPECT_EQ(trail->time, 0.25f);
    EXPECT_EQ(trail->widthMultiplier, 3.0f);
    EXPECT_FALSE(trail->emitting);
    EXPECT_EQ(copy->GetComponent<Host::SkinnedMeshRenderer>()->sharedMesh, mesh);
    const auto* camera = copy->GetComponent<Host::Camera>();
    EXPECT_EQ(camera->depth, -2.0f);
    EXPECT_EQ(camera->fieldOfView, 45.0f);
    EXPECT_EQ(camera->cullingMask, 1 << 26);
    // Asking for the base class finds the mesh, sprite, trail and skinned mesh renderers;
    // MeshFilter and Camera are not renderers.
    EXPECT_EQ(copy->GetComponents<Host::Renderer>().size(), 4u);
}

TEST_F(CameraRenderTest, ThePixelLightCountIsNeverNegativeAndResets) {
    // Expects the default at the start, so a test that changes this static count has to reset it,
    // as is done at the end here.
    EXPECT_EQ(Host::QualitySettings::pixelLightCount(), Host::QualitySettings::DefaultPixelLightCount);
    Host::QualitySettings::SetPixelLightCount(-3);
    // A negative count is raised to 0 and not refused.
    EXPECT_EQ(Host::QualitySettings::pixelLightCount(), 0);
    Host::QualitySettings::SetPixelLightCount(2);
    EXPECT_EQ(Host::QualitySettings::pixelLightCount(), 2);
    Host::QualitySettings::Reset();
    EXPECT_EQ(Host::QualitySettings::pixelLightCount(), Host::QualitySettings::DefaultPixelLightCount);
}

} // namespace
} // namespace HostTests
