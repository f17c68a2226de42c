#include "support/HostFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/levelobjects/views/DeviceViews.h"
#include "game/levelobjects/views/DoorViews.h"
#include "game/levelobjects/views/PortalViews.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ViewRecordsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
using Assets::Scripts::DevTools::ViewRecords;

class ViewRecordsTest : public HostTests::HostTest {};

// The views are listed in scene order, each once, whether or not anything happened to them; a view that cannot
// say its model's state (no model) has no line, and one whose object went keeps its values and tells when.
TEST_F(ViewRecordsTest, ViewsAreListedInSceneOrderAndTellWhenTheyWent) {
    Host::SceneObject* room = Host::SceneObject::Create("Room");
    Host::SceneObject* lampObject = Host::SceneObject::Create("Lamp", &room->transform());
    lampObject->AddComponent<Views::LampView>();
    auto* door = Host::SceneObject::Create("Door", &room->transform())->AddComponent<Views::DoorView>();
    Host::SceneObject::Create("Gate", &room->transform())->AddComponent<Views::Gate1View>();
    Host::SceneObject::Create("Button", &room->transform())->AddComponent<Views::ButtonView>();
    std::string name, values;
    EXPECT_FALSE(ViewRecords::Describe(*door, name, values));

    ViewRecords records;
    const Host::Scene* scene = room->scene();
    records.Refresh(scene, "0.000 s");
    records.Refresh(scene, "0.500 s");
    Host::DestroyImmediate(lampObject);
    records.Refresh(scene, "1.000 s");
    records.Refresh(scene, "1.500 s");
    std::ostringstream out;
    records.Print(out);
    EXPECT_EQ(out.str(), "view LampView Room/Lamp: halo hidden, colour (0.000, 0.000, 0.000, 1.000), gone at 1.000 s\n"
                         "view ButtonView Room/Button: presses 0, sounds 0\n");
}

} // namespace
} // namespace ViewRecordsTests
