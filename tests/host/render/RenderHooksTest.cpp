#include "support/HostFixture.h"

#include "host/engine/HostState.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"

#include <string>
#include <vector>

namespace HostTests {
namespace RenderHookTests {
namespace {

// Notes the render and visibility hooks it gets, whether switched on or not.
class Watcher : public Host::SceneComponent {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

protected:
    void LateUpdate() override { journal->push_back(label + ":LateUpdate"); }
    void OnRenderObject() override { journal->push_back(label + ":RenderObject"); }
    void OnBecameVisible() override { journal->push_back(label + ":Visible"); }
    void OnBecameInvisible() override { journal->push_back(label + ":Invisible"); }
};

class RenderHooksTest : public HostTest {
protected:
    RenderHooksTest() { Host::ResetHostState(); }
    ~RenderHooksTest() override { Host::ResetHostState(); }

    Watcher& Watch(Host::SceneObject& object, const std::string& label) {
        auto* watcher = object.AddComponent<Watcher>();
        watcher->journal = &journal;
        watcher->label = label;
        return *watcher;
    }

    std::vector<std::string> Frame() {
        journal.clear();
        RunFrames(1);
        std::vector<std::string> seen;
        seen.swap(journal);
        return seen;
    }
};

// After each camera's render, before the loop's render callbacks, every active, enabled and started component
// gets OnRenderObject; one switched off does not.
TEST_F(RenderHooksTest, EachCameraRenderIsFollowedByTheComponentsAfterRenderCall) {
    Host::SceneObject::Create("Main")->AddComponent<Host::Camera>();
    Host::SceneObject::Create("Map")->AddComponent<Host::Camera>()->depth = 1.0f;
    Host::SceneObject* panel = Host::SceneObject::Create("Panel");
    Watch(*panel, "On");
    Watcher& off = Watch(*panel, "Off");
    off.SetEnabled(false);
    engine.loop().AddRenderCallback([this] { journal.push_back("callback"); });

    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"On:LateUpdate", "On:RenderObject", "On:RenderObject", "callback"}));
    Host::Camera::Enabled().front()->Render();
    EXPECT_EQ(journal, std::vector<std::string>{"On:RenderObject"}) << "a render by hand is followed too";
}

// A renderer is visible from its first draw after it was enabled until it is switched off; each change is
// told once to every component of its object, switched off ones too. A camera that does not draw its layer
// does not make it visible; a test may switch it either way.
TEST_F(RenderHooksTest, VisibilityBeginsAtTheFirstDrawAndIsToldToEveryComponentOfTheObject) {
    auto* camera = Host::SceneObject::Create("Main")->AddComponent<Host::Camera>();
    camera->cullingMask = 1 << 3;
    Host::SceneObject* lamp = Host::SceneObject::Create("Lamp");
    auto* renderer = lamp->AddComponent<Host::MeshRenderer>();
    Watch(*lamp, "Lamp").SetEnabled(false);
    Watch(*Host::SceneObject::Create("Elsewhere"), "Elsewhere");

    EXPECT_EQ(Frame(), (std::vector<std::string>{"Elsewhere:LateUpdate", "Elsewhere:RenderObject"}));
    EXPECT_FALSE(renderer->isVisible()) << "its layer is not drawn";
    lamp->SetLayer(3);
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"Elsewhere:LateUpdate", "Lamp:Visible", "Elsewhere:RenderObject"}));
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Elsewhere:LateUpdate", "Elsewhere:RenderObject"}));

    journal.clear();
    renderer->SetEnabled(false);
    EXPECT_EQ(journal, std::vector<std::string>{"Lamp:Invisible"});
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetEnabled(true);
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"Elsewhere:LateUpdate", "Lamp:Visible", "Elsewhere:RenderObject"}));

    journal.clear();
    renderer->SetVisible(false);
    renderer->SetVisible(false);
    EXPECT_EQ(journal, std::vector<std::string>{"Lamp:Invisible"});
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"Elsewhere:LateUpdate", "Lamp:Visible", "Elsewhere:RenderObject"}));
}

// A renderer's own block holds floats, vectors, colours and textures, read out by kind and set back whole;
// each setting is counted.
TEST_F(RenderHooksTest, ARenderersOwnBlockIsReadAndSetBackWithEveryKindOfValue) {
    auto* renderer = Host::SceneObject::Create("Door")->AddComponent<Host::MeshRenderer>();
    Host::Texture2D rust(2, 2);
    Host::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Glow", 0.5f);
    block.SetVector("_Offset", {1.0f, 2.0f, 3.0f, 4.0f});
    block.SetColor("_Color", {0.1f, 0.2f, 0.3f, 1.0f});
    block.SetTexture("_Rust", &rust);
    block.SetFloat("_Glow", 0.75f);
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(renderer->propertyBlockWrites(), 1);

    Host::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.floats().size(), 1u);
    EXPECT_EQ(read.GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(read.GetVector("_Offset"), Host::Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(read.GetColor("_Color"), Host::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(read.GetTexture("_Rust"), &rust);
    EXPECT_EQ(read.GetTexture("_Glow"), nullptr) << "a float is no texture";
    EXPECT_TRUE(read.HasProperty("_Rust"));
    read.SetTexture("_Rust", nullptr);
    renderer->SetPropertyBlock(read);
    EXPECT_EQ(renderer->propertyBlock().GetTexture("_Rust"), nullptr);
    EXPECT_EQ(renderer->propertyBlockWrites(), 2);
    read.Clear();
    EXPECT_TRUE(read.isEmpty());
}

// A keyword goes on the material, which every renderer sharing it draws with; a renderer with a copy of its
// own is apart.
TEST_F(RenderHooksTest, AKeywordOnASharedMaterialIsSeenByEveryRendererSharingIt) {
    Host::Material wall;
    std::vector<Host::MeshRenderer*> renderers;
    for (const char* name : {"A", "B", "Own"}) {
        renderers.push_back(Host::SceneObject::Create(name)->AddComponent<Host::MeshRenderer>());
        renderers.back()->sharedMaterials = {&wall};
    }
    Host::Material* own = renderers[2]->material();
    wall.EnableKeyword("_MELTINGEFFECT");
    EXPECT_TRUE(renderers[0]->sharedMaterial()->IsKeywordEnabled("_MELTINGEFFECT"));
    EXPECT_TRUE(renderers[1]->sharedMaterial()->IsKeywordEnabled("_MELTINGEFFECT"));
    EXPECT_FALSE(own->IsKeywordEnabled("_MELTINGEFFECT"));
}

// Global shader vectors are the thread's own record, kept by name until the host's reset.
TEST_F(RenderHooksTest, GlobalShaderVectorsAreKeptByNameUntilTheHostIsReset) {
    EXPECT_TRUE(Host::Shader::globalVectors().empty());
    Host::Shader::SetGlobalVector("_UnscaledTime", {0.05f, 1.0f, 2.0f, 3.0f});
    Host::Shader::SetGlobalVector("_Wind", {1.0f, 0.0f, 0.0f, 0.0f});
    Host::Shader::SetGlobalVector("_UnscaledTime", {0.1f, 2.0f, 4.0f, 6.0f});
    EXPECT_EQ(Host::Shader::globalVectors().size(), 2u);
    EXPECT_EQ(Host::Shader::GetGlobalVector("_UnscaledTime"), Host::Vector4(0.1f, 2.0f, 4.0f, 6.0f));
    EXPECT_EQ(Host::Shader::GetGlobalVector("_Missing"), Host::Vector4());
    Host::ResetHostState();
    EXPECT_TRUE(Host::Shader::globalVectors().empty());
}

} // namespace
} // namespace RenderHookTests
} // namespace HostTests
