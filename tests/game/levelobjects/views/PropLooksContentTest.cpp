#include "support/StartupFixture.h"

#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/views/PropViews.h"
#include "host/core/Color.h"
#include "host/core/Transform.h"
#include "host/render/Light.h"
#include "host/render/MeshFilter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace StartupTests {
namespace PropLooksContentTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
using Assets::Scripts::Effects::ColorSetter;

// Every value of a look, pointers as numbers, so two looks compare channel by channel.
using Look = std::vector<double>;

void Add(Look& look, const Host::Color& c) {
    look.insert(look.end(), {c.r, c.g, c.b, c.a});
}

void Add(Look& look, const void* pointer) {
    look.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(pointer)));
}

// The look of every prop view of the room, in scene order, each with what its rebuild writes.
Look LooksOf(const Host::Scene& scene) {
    Look look;
    for (auto* cable : scene.FindComponents<Views::PropsCableView>()) {
        Add(look, cable->MeshHolder->sharedMesh);
        Add(look, cable->ColorPart->Value());
    }
    for (auto* connector : scene.FindComponents<Views::PropsCableConnectorView>()) {
        Add(look, connector->MeshHolder->sharedMesh);
        const Host::Vector3 at = connector->ModelRoot->localPosition();
        look.insert(look.end(), {at.x, at.y, at.z});
    }
    for (auto* lamp : scene.FindComponents<Views::PropsLampView>()) {
        Add(look, lamp->LampLight->color);
        look.push_back(lamp->LampLight->intensity);
        Add(look, lamp->HaloColor->Value());
    }
    for (auto* lamp : scene.FindComponents<Views::PhysicalLampView>()) {
        Add(look, lamp->LampLight->color);
        look.push_back(lamp->LampLight->intensity);
        Add(look, lamp->Lightwell->Value());
    }
    for (auto* piece : scene.FindComponents<Views::PropsModelColorView>()) Add(look, piece->ColorPart->Value());
    return look;
}

// Wipes what each rebuild writes, so a rebuild that writes nothing cannot pass for one that writes the saved look.
void Wipe(const Host::Scene& scene) {
    const Host::Color black{0.0f, 0.0f, 0.0f, 0.0f};
    for (auto* cable : scene.FindComponents<Views::PropsCableView>()) {
        cable->MeshHolder->sharedMesh = nullptr;
        cable->ColorPart->SetValue(black);
    }
    for (auto* connector : scene.FindComponents<Views::PropsCableConnectorView>()) {
        connector->MeshHolder->sharedMesh = nullptr;
        connector->ModelRoot->SetLocalPosition({9.0f, 9.0f, 9.0f});
    }
    for (auto* lamp : scene.FindComponents<Views::PropsLampView>()) {
        lamp->LampLight->color = black;
        lamp->LampLight->intensity = 0.0f;
        lamp->HaloColor->SetValue(black);
    }
    for (auto* lamp : scene.FindComponents<Views::PhysicalLampView>()) {
        lamp->LampLight->color = black;
        lamp->LampLight->intensity = 0.0f;
        lamp->Lightwell->SetValue(black);
    }
    for (auto* piece : scene.FindComponents<Views::PropsModelColorView>()) piece->ColorPart->SetValue(black);
}

void RebuildAll(const Host::Scene& scene) {
    for (auto* view : scene.FindComponents<Views::PropsCableView>()) view->Rebuild();
    for (auto* view : scene.FindComponents<Views::PropsCableConnectorView>()) view->Rebuild();
    for (auto* view : scene.FindComponents<Views::PropsLampView>()) view->Rebuild();
    for (auto* view : scene.FindComponents<Views::PhysicalLampView>()) view->Rebuild();
    for (auto* view : scene.FindComponents<Views::PropsModelColorView>()) view->Rebuild();
}

// The level never rebuilds its views at start, so the scenery room's props stand in the look saved with them:
// that look must be the one their views build from their models and the content's colour settings.
TEST_F(LevelStartupTest, TheSceneryRoomsPropsAreSavedInTheLookTheirViewsBuild) {
    LoadLevel("SceneryRoom");
    level->ManualAwake();
    const Look saved = LooksOf(*scene);
    // A cable, a connector, a lamp of each kind and a coloured pipe.
    ASSERT_EQ(saved.size(), 5u + 4u + 9u + 9u + 4u);

    Wipe(*scene);
    RebuildAll(*scene);

    const Look rebuilt = LooksOf(*scene);
    ASSERT_EQ(rebuilt.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_NEAR(rebuilt[i], saved[i], 1e-6) << "value " << i;
    EXPECT_TRUE(LogTexts(Host::LogKind::Warning).empty()) << ::testing::PrintToString(LogTexts(Host::LogKind::Warning));
}

} // namespace
} // namespace PropLooksContentTests
} // namespace StartupTests
