#include "support/StartupFixture.h"

#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace StartupTests {
namespace ViewContractTests {
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;

// A view that notes the level's calls, and what it sees of its model and of every physical model of the
// level at the time.
class RecordingView : public Host::SceneComponent, public Common::ISecondary {
public:
    std::string Label;
    Common::PhysicalModel* Model = nullptr;
    Level* Owner = nullptr;
    int Rebuilds = 0;

    void OnManagedEnable() override {
        GameplayTests::Note(Label, "View Enable");
        ModelUpAtEnable = Model != nullptr && Model->Body() != nullptr;
        std::vector<Common::PhysicalModel*> models;
        Owner->GetObjects(models);
        EveryModelUpAtEnable = !models.empty() && std::all_of(models.begin(), models.end(), [](auto* model) {
            return model->Body() != nullptr || model->BodyManualDestroyed();
        });
    }
    void OnManagedDisable() override {
        GameplayTests::Note(Label, "View Disable");
        ModelUpAtDisable = Model != nullptr && Model->Body() != nullptr;
    }
    void Rebuild() override { ++Rebuilds; }

    bool ModelUpAtEnable = false;
    bool EveryModelUpAtEnable = false;
    bool ModelUpAtDisable = false;
};

class ViewContractTest : public LevelStartupTest {
protected:
    RecordingView& AddView(const std::string& label, Host::SceneObject& owner, Common::PhysicalModel* model) {
        auto* view = owner.AddComponent<RecordingView>();
        view->Label = label;
        view->Model = model;
        view->Owner = level;
        return *view;
    }
};

// On the content level, a view is enabled once every model is registered and enabled and before any model
// binds, is never rebuilt at start, and is disabled while its model is still up, before the model itself.
TEST_F(ViewContractTest, ViewsComeUpBetweenTheModelsEnableAndBindingAndGoDownBeforeTheirModel) {
    LoadLevel();
    AddTrace("First");
    auto* floor = Find("Root/Floor").GetComponent<Common::PhysicalModel>();
    ASSERT_NE(floor, nullptr);
    RecordingView& floorView = AddView("Floor", floor->sceneObject(), floor);
    TraceModel& door = AddTrace("Door");
    AddSecondary("Door Port", door.sceneObject());
    AddTrace("Last");

    level->ManualAwake();

    const std::vector<std::string> trace = TakeTrace();
    const auto at = [&](const std::string& entry) {
        return std::find(trace.begin(), trace.end(), entry) - trace.begin();
    };
    ASSERT_LT(at("Floor:View Enable"), static_cast<long>(trace.size())) << ::testing::PrintToString(trace);
    for (const char* model : {"First", "Door", "Last"}) {
        EXPECT_LT(at(std::string(model) + ":Enable"), at("Floor:View Enable")) << model;
        EXPECT_GT(at(std::string(model) + ":Binding"), at("Floor:View Enable")) << model;
    }
    EXPECT_TRUE(floorView.ModelUpAtEnable);
    EXPECT_TRUE(floorView.EveryModelUpAtEnable) << "every physical model of the content had its body";
    RunFrames(3);
    EXPECT_EQ(floorView.Rebuilds, 0) << "the look the content was saved with stands";

    level->DestroyObject(floor);
    level->ManagedFixedUpdate();
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"Floor:View Disable"});
    EXPECT_TRUE(floorView.ModelUpAtDisable) << "the view goes down first";
    EXPECT_TRUE(Exceptions().empty());
}

// A model's look change reaches every secondary on its own object, once each, and none below it.
TEST_F(ViewContractTest, RebuildDependenciesReachesTheSecondariesOfTheModelsObjectOnly) {
    LoadLevel();
    auto* floor = Find("Root/Floor").GetComponent<Common::PhysicalModel>();
    ASSERT_NE(floor, nullptr);
    RecordingView& body = AddView("Body", floor->sceneObject(), floor);
    RecordingView& lamp = AddView("Lamp", floor->sceneObject(), floor);
    Host::SceneObject* child = Host::SceneObject::Create("Decor", &floor->transform());
    RecordingView& decor = AddView("Decor", *child, floor);
    AddSecondary("Port", floor->sceneObject());
    level->ManualAwake();
    TakeTrace();

    floor->RebuildDependencies();

    EXPECT_EQ(body.Rebuilds, 1);
    EXPECT_EQ(lamp.Rebuilds, 1);
    EXPECT_EQ(decor.Rebuilds, 0);
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"Port:Rebuild"});
}

} // namespace
} // namespace ViewContractTests
} // namespace StartupTests
