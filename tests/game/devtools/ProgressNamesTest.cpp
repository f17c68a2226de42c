/*
 * Checks how progress variables become text and are read back: a key as its name, a stored value
 * as a word or number, and a NAME=VALUE setting as a typed value that can be applied. Every test
 * starts from a reset game state with its own stores, which the fixture connects to the current
 * progress manager. The first tests call the naming and parsing functions directly; the later ones
 * send the same names through ProgressReport and ScriptReport and compare everything written to a
 * string stream. Those comparisons are exact, so a change to a report's wording or line order must
 * be made here too.
 */
#include "support/StorageFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/GameClasses.h"
#include "game/core/GameContext.h"
#include "game/core/GameState.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "game/devtools/GameRunner.h"
#include "game/devtools/ProgressNames.h"
#include "game/devtools/ProgressReport.h"
#include "game/devtools/RunSections.h"
#include "game/devtools/ScriptReport.h"
#include "host/engine/Loop.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ProgressNamesTests {
namespace {

namespace Core = Assets::Scripts::Core;
namespace Progress = Core::CMDefines::Progress;
using Assets::Scripts::DevTools::ParseProgressSetting;
using Assets::Scripts::DevTools::ProgressName;
using Assets::Scripts::DevTools::ProgressSetting;
using Assets::Scripts::DevTools::ProgressValueText;
using Nodus::GuidEx;

// No registry or card names this key, so it is called by its ToString() text and has no declared
// type. The text of a setting alone then decides: 12 is read as an int, while Read is refused.
const GuidEx Unregistered(0xabc, 0, 0, 1);

// Progress on stores of the test's own, with the content's card catalogues loaded.
class ProgressNamesTest : public Core::Storage::Tests::StorageTest {
protected:
    // The reset comes first, so that nothing set up below is thrown away with the old state.
    // StartStores() must be assigned before the last line, which dereferences mStores.
    ProgressNamesTest() {
        Core::ResetGameState();
        Assets::Scripts::DeclareDefinitionClasses(engine.classes());
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Core::DefaultTemplatesLinker::Initialize();
        Core::StoriesItemsDefines::Initialize();
        mStores = StartStores();
        Progress().Initialize(mStores->progress);
    }
    // The stores are released by hand because a member is destroyed only after the destructor's
    // body, which would let them outlive the reset of the game state.
    ~ProgressNamesTest() override {
        mStores.reset();
        Core::ResetGameState();
    }

    // Shares its name with the namespace alias above. Before :: only namespaces and types are
    // looked up, so Progress::Loot is the registry while Progress() is this call. The manager is
    // fetched anew each time, so no reference to it is kept across a reset.
    static Core::ProgressManager& Progress() { return Core::GameContext::Current().Progress(); }
    std::string Value(const GuidEx& key) { return ProgressValueText(Progress(), &mStores->progress, key); }

    std::unique_ptr<Core::Storage::Tests::Stores> mStores;
};

TEST_F(ProgressNamesTest, KeysAreNamedByTheirRegistryTheirCardOrTheirDigits) {
    // A name keeps only the innermost group: Part2::BackupKey::Intro gives BackupKey.Intro,
    // without Part2. A card's name has no group in front, and DoorOfTransition is expected as its
    // ToString() text although it has a constant.
    const std::vector<std::pair<GuidEx, std::string>> names{
        {Progress::Loot::FermaGun, "Loot.FermaGun"},
        {Progress::Events::Critique, "Events.Critique"},
        {Progress::Achievements::Stoic, "Achievements.Stoic"},
        {Progress::Part2::BackupKey::Intro, "BackupKey.Intro"},
        {Progress::Part1::Glue::Intro, "Glue.Intro"},
        {Progress::Part1::BigDoor::ReducerStatus, "BigDoor.ReducerStatus"},
        {GuidEx("db6a51c63ee7866b13f252e4b9f5b1a3"), "Intro"},
        {GuidEx("5edea48eedab73266cd7d9b7bffd37ce"), "CodeChip0"},
        {Progress::DoorOfTransition, Progress::DoorOfTransition.ToString()},
    };
    for (const auto& [key, name] : names) EXPECT_EQ(ProgressName(key), name) << key.ToString();
}

TEST_F(ProgressNamesTest, ValuesAreTrueFalseIntsOrTheMembersOfTheirEnumeration) {
    using Core::ProgressEventType;
    Progress().CompleteQuest(Progress::Part2::BackupKey::Intro);
    Progress().SetIntVariable(Progress::Part1::BigDoor::ReducerRepair, 7, ProgressEventType::Normal);
    Progress().SetRepairState(Progress::Part1::BigDoor::ReducerStatus, Core::RepairState::Works);
    Progress().SetCritiqueState(Progress::Events::Critique, Core::Critique::Later);
    Progress().SetStoryState(GuidEx("db6a51c63ee7866b13f252e4b9f5b1a3"), Core::CardState::Read);
    // The stored value is itself a key, and it is shown by name: SpareKeyRoomLevelId reads as
    // SpareKeyRoom, without the ending.
    Progress().SetGuidVariable(Progress::CurrentHub, Progress::SpareKeyRoomLevelId, ProgressEventType::Normal);
    Progress().SetIntVariable(Unregistered, -4, ProgressEventType::Normal);
    // Two keys here were never written and read differently. KeyFound is known to be a bool and
    // gives false; the unregistered key ending in 2 has no type to take a default from and gives
    // none.
    const std::vector<std::pair<GuidEx, std::string>> values{
        {Progress::Part2::BackupKey::Intro, "true"},
        {Progress::Part2::BackupKey::KeyFound, "false"},
        {Progress::Part1::BigDoor::ReducerRepair, "7"},
        {Progress::Part1::BigDoor::ReducerStatus, "Works"},
        {Progress::Events::Critique, "Later"},
        {GuidEx("db6a51c63ee7866b13f252e4b9f5b1a3"), "Read"},
        {Progress::CurrentHub, "SpareKeyRoom"},
        {Unregistered, "-4"},
        {GuidEx(0xabc, 0, 0, 2), "none"},
    };
    for (const auto& [key, value] : values) EXPECT_EQ(Value(key), value) << ProgressName(key);
}

TEST_F(ProgressNamesTest, SettingsReadTheValueTheirVariableTakes) {
    // Value has the type of the setting's own field, so one table can hold bool, int and GuidEx
    // results and compare them just as the parser stores them.
    struct Case {
        std::string Text;
        std::string Name;
        decltype(ProgressSetting::Value) Value;
    };
    // Enumeration members are expected as their numbers, Fix as 1 and Ready as 2, so renumbering
    // either enumeration breaks these cases. A key's ToString() text is accepted in place of its
    // name, and the setting then reports the registered name if there is one.
    const std::vector<Case> good{
        {"BackupKey.Intro=true", "BackupKey.Intro", true},
        {"Glue.Intro=false", "Glue.Intro", false},
        {"BigDoor.ReducerRepair=-3", "BigDoor.ReducerRepair", std::int32_t{-3}},
        {"BigDoor.ReducerStatus=Fix", "BigDoor.ReducerStatus", std::int32_t{1}},
        {"Events.Critique=Ready", "Events.Critique", std::int32_t{2}},
        {"CurrentHub=Terminal", "CurrentHub", Progress::TerminalLevelId},
        {Progress::Part2::BackupKey::Intro.ToString() + "=true", "BackupKey.Intro", true},
        {Unregistered.ToString() + "=12", Unregistered.ToString(), std::int32_t{12}},
    };
    for (const Case& c : good) {
        const std::optional<ProgressSetting> setting = ParseProgressSetting(c.Text);
        // An assertion rather than an expectation, since the next lines dereference the optional;
        // a failure here ends the whole test, the refused texts included.
        ASSERT_TRUE(setting) << c.Text;
        EXPECT_EQ(setting->Name, c.Name) << c.Text;
        EXPECT_EQ(setting->Value, c.Value) << c.Text;
    }
    // A missing equals sign, an empty name and an empty value share one message. Reasons are
    // matched as substrings, which lets the last case leave out the key's digits.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"BackupKey.Intro", "a progress value is NAME=VALUE"},
        {"=true", "a progress value is NAME=VALUE"},
        {"BackupKey.Intro=", "a progress value is NAME=VALUE"},
        {"W-Glue.Intro=true", "'W-Glue.Intro' names no progress variable"},
        {"BackupKey.Intro=1", "BackupKey.Intro takes true or false, not '1'"},
        {"BigDoor.ReducerRepair=many", "BigDoor.ReducerRepair takes an int, not 'many'"},
        {"Events.Critique=Soon", "'Soon' is no critique state of Events.Critique"},
        {Unregistered.ToString() + "=Read", "is neither true, false nor an int"},
    };
    for (const auto& [text, why] : bad) {
        std::string reason;
        EXPECT_FALSE(ParseProgressSetting(text, &reason)) << text;
        EXPECT_NE(reason.find(why), std::string::npos) << text << ": " << reason;
    }
}

TEST_F(ProgressNamesTest, AppliedSettingsAreSavedWithReloadAll) {
    std::vector<Core::ProgressEventType> events;
    Progress().OnProgressChanged().Add([&](GuidEx, Core::ProgressEventType type) { events.push_back(type); });
    for (const char* text : {"BackupKey.Intro=true", "BigDoor.ReducerStatus=Works", "CurrentHub=ComputingNode"})
        Assets::Scripts::DevTools::ApplyProgressSetting(Progress(), *ParseProgressSetting(text));
    // Three settings give exactly three events: a bool, an enumeration and a key value each notify
    // once.
    EXPECT_EQ(events, std::vector<Core::ProgressEventType>(3, Core::ProgressEventType::ReloadAll));
    EXPECT_TRUE(Progress().IsQuestCompleted(Progress::Part2::BackupKey::Intro));
    EXPECT_EQ(Progress().GetRepairState(Progress::Part1::BigDoor::ReducerStatus), Core::RepairState::Works);
    EXPECT_EQ(Progress().GetGuidVariable(Progress::CurrentHub), Progress::ComputingNodeLevelId);
}

TEST_F(ProgressNamesTest, TheProgressReportWritesItsValuesThenTellsEveryChange) {
    using Core::ProgressEventType;
    std::ostringstream out;
    std::ostringstream err;
    const Assets::Scripts::DevTools::GameOptions options;
    Assets::Scripts::DevTools::RunSections sections(out);
    Assets::Scripts::DevTools::RunContext run{engine, options, out, err, {}, sections};
    // Construction parses the texts but applies nothing; the settings wait for StoresRead.
    Assets::Scripts::DevTools::ProgressReport report(out, {"BackupKey.Intro=true", "Events.Critique=Ready"});
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part2::BackupKey::Intro)) << "nothing before the stores";
    report.StoresRead(run);
    Progress().SetBoolVariable(Progress::Part2::BackupKey::KeyFound, true, ProgressEventType::ReloadAll);
    Progress().CompleteQuest(Progress::Part2::BackupKey::InsertKey);
    // Completing the quest again changes no value, so the expected text has a single InsertKey
    // line.
    Progress().CompleteQuest(Progress::Part2::BackupKey::InsertKey);
    // The two settings appear only as "progress set", not a second time as changes. A ReloadAll
    // event is marked in brackets, while the quest's line has no mark.
    EXPECT_EQ(out.str(), "progress set: BackupKey.Intro = true\n"
                         "progress set: Events.Critique = Ready\n"
                         "progress at start-up: BackupKey.KeyFound = true (ReloadAll)\n"
                         "progress at start-up: BackupKey.InsertKey = true\n");
    // A malformed setting is refused in the constructor, before any store is touched.
    EXPECT_THROW(Assets::Scripts::DevTools::ProgressReport(out, {"BackupKey.Intro"}), Nodus::ArgumentException);
}

TEST_F(ProgressNamesTest, TheQuestsOfTheRunAreCompletedBeforeItsValuesAndWithoutALine) {
    std::ostringstream out;
    std::ostringstream err;
    const Assets::Scripts::DevTools::GameOptions options;
    Assets::Scripts::DevTools::RunSections sections(out);
    Assets::Scripts::DevTools::RunContext run{engine, options, out, err, {}, sections};
    // The value given after the quest undoes it: values come last.
    Assets::Scripts::DevTools::ProgressReport report(
        out, {"BackupKey.Intro=false"}, {Progress::Part1::Glue::Intro, Progress::Part2::BackupKey::Intro});
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part1::Glue::Intro)) << "nothing before the stores";
    // Both quests are completed first, then the setting turns BackupKey.Intro back to false, so
    // only Glue.Intro stays completed.
    report.StoresRead(run);
    EXPECT_TRUE(Progress().IsQuestCompleted(Progress::Part1::Glue::Intro));
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part2::BackupKey::Intro));
    EXPECT_EQ(out.str(), "progress set: BackupKey.Intro = false\n");
}

// A talk point is told when what it offers changes: the script rewrites its pairs on every progress event.
TEST_F(ProgressNamesTest, TheScriptReportTellsATalkPointsOfferOnlyWhenItChanges) {
    std::ostringstream out;
    Assets::Scripts::DevTools::ScriptReport report(out);
    // Offering nothing before any offer was made is no change and writes no line; the same call
    // further down, after GlueWait, does write one.
    report.OnTalkOffer("Hub", "Robot(Clone)", {}, GuidEx::Empty);
    report.OnTalkOffer("Hub", "Robot(Clone)", "GlueIntro", Progress::Part1::Glue::Intro);
    report.OnTalkOffer("Hub", "Robot(Clone)", "GlueIntro", Progress::Part1::Glue::Intro);
    report.OnTalkOffer("Hub", "Robot(Clone)", "GlueWait", GuidEx::Empty);
    report.OnTalkOffer("Hub", "Robot(Clone)", {}, GuidEx::Empty);
    report.OnDialog("Robot(Clone)", Unregistered);
    report.OnHandOver("Robot(Clone)", "Hero", Progress::Part2::BackupKey::KeyFound);
    // Five offers give three lines, as the first and the repeated one are silent. The "(Clone)"
    // ending is cut from object names, and "completes" is left out when the key is GuidEx::Empty.
    EXPECT_EQ(out.str(), "script Hub: talk Robot offers GlueIntro, completes Glue.Intro at start-up\n"
                         "script Hub: talk Robot offers GlueWait at start-up\n"
                         "script Hub: talk Robot offers nothing at start-up\n"
                         "dialog Robot: " + Unregistered.ToString() + " at start-up\n"
                         "hand-over Robot -> Hero: BackupKey.KeyFound at start-up\n");
}

} // namespace
} // namespace ProgressNamesTests
