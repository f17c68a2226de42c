#include "ScriptFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/levelslogic/Workshop.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ScriptTests {
namespace {

namespace Progress = Core::CMDefines::Progress;
using Core::LevelsLogic::Workshop;

// The hub with a workshop script none of whose references are set.
class WorkshopTest : public RoomScriptTest {
protected:
    void UpWithBareScript() {
        LoadLevel("Workshop");
        Progress().SetFirstStart();
        level->World().SetScriptObserver(&log);
        script = Host::SceneObject::Create("BareWorkshop", &level->transform())->AddComponent<Workshop>();
        script->SetLevel(level);
        ClearLogs();
        level->ManualAwake();
        Host::SceneObject::Create("Driver", &level->transform())->AddComponent<LevelTests::LevelDriver>()->Target = level;
    }
    ~WorkshopTest() override {
        if (script != nullptr) script->StopAllRoutines();
    }
    Workshop* script = nullptr;
};

TEST_F(WorkshopTest, UnsetReferencesAreLoggedByNameAndTheScriptStaysInert) {
    UpWithBareScript();
    RunFrames(3);
    std::vector<std::string> errors;
    for (const std::string& text : LogTexts(Host::LogKind::Error))
        if (text.find("Workshop: ") == 0) errors.push_back(text);
    for (const char* field : {"Hero", "FatBot", "DoorToRoomWithRadiation", "TalkInteractionWithFatBot",
                              "NukeWaterTemplate", "DrainInSewerage", "StartLevel", "StoryReader"}) {
        const std::string line = std::string("Workshop: ") + field + " is not set; the script does nothing.";
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    }
    EXPECT_EQ(errors.size(), 32u) << "each unset field once, the empty sewer lists none";
    EXPECT_TRUE(log.Lines.empty()) << "no routing and no opening";
    Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    RunFrames(2);
    EXPECT_TRUE(log.Lines.empty()) << "it does not listen to the progress";
}

} // namespace
} // namespace ScriptTests
