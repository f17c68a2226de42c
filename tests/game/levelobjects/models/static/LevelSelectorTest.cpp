/*
 * Runs a level selector terminal in a level and compares what it sends through its ports with the
 * progress and the language in force. Progress is shared through GameContext and outlives a level,
 * so the tests set it up before the terminal starts and remove it again afterwards. The outputs
 * arrive with a step of the level, and Heard takes that step before reading them. Refreshes may
 * repeat an output, so most checks fix the opening sequence and then accept nothing but repeats.
 */
#include "../heromisc/InteractionFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace LevelSelectorTests {

using namespace InteractionTests;
using Assets::Scripts::Core::ProgressEventType;
using Assets::Scripts::Core::ProgressManager;
using Assets::Scripts::Core::GameContext;
using Assets::Scripts::Core::Localization::LocalizationManager;
using Models::Static::Interactive::LevelSelectorModel;
using Nodus::GuidEx;
namespace CMDefines = Assets::Scripts::Core::CMDefines;
namespace Progress = CMDefines::Progress;

// Opens the first levels of the game, the first of them S01.
const GuidEx OpeningQuest = Progress::Part1::Glue::Intro;
const GuidEx FirstOpen = Progress::Part1::Education::S01LevelId;
// Remains locked after the opening quest, so it serves as a known level that may not be selected.
const GuidEx StillLocked = Progress::Part1::WeldingMachine::B01LevelId;

class LevelSelectorTest : public InteractionTest {
protected:
    ~LevelSelectorTest() override {
        // The level goes first, so the terminal is no longer there to react when the variables are
        // removed. Left in place, the variables would reach the next test through the shared
        // progress.
        TearDownLevel();
        GameContext::Current().Progress().RemoveVariable(OpeningQuest);
        GameContext::Current().Progress().RemoveVariable(CMDefines::LastSelectedLevelId);
    }

    LevelSelectorModel& Terminal() {
        Load();
        auto& selector = Place<LevelSelectorModel>("interactive/LevelSelectorModel", "Selector", 6.0f);
        Start();
        // The listeners join after Start and still hear the outputs of the enable, because those
        // are delivered by the step that Heard takes.
        Listen(selector.OnPort, "On");
        Listen(selector.OffPort, "Off");
        Listen(selector.GreenPort, "Green");
        Listen(selector.RedPort, "Red");
        Listen(selector.TextPort, "Text");
        return selector;
    }

    // The ports heard since the last call, in order.
    std::vector<std::string> Heard() {
        Tick();
        return Ports();
    }

    static std::string Text(const GuidEx& id) { return LocalizationManager::GetText(id); }

    // Every progress change refreshes the outputs, the level's own writes too: whatever came after the first
    // entries repeats them.
    static void ExpectRepeats(const std::vector<std::string>& heard, const std::vector<std::string>& first,
                              const std::vector<std::string>& repeated) {
        // A failed ASSERT leaves this helper only, not the calling test, but it does protect the
        // range taken from the front of the list.
        ASSERT_GE(heard.size(), first.size());
        EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(first.size())),
                  first);
        for (std::size_t i = first.size(); i < heard.size(); ++i)
            EXPECT_NE(std::find(repeated.begin(), repeated.end(), heard[i]), repeated.end()) << heard[i];
    }
};

TEST(LevelSelectorNameTest, TheLongNameFollowsAHyphenAtTheFourthUtf16Unit) {
    struct Case {
        const char* full;
        const char* longName;
    };
    // The hyphen must be at index 3 with some text after it; otherwise the result is "?!".
    // "L1-Short code" has it at index 2 and "L001-Long code" at index 4. The emoji takes two units
    // and "A" a third, which puts the hyphen at index 3, while "AB" pushes it to 4.
    const Case cases[] = {
        {"L01-The pump", "The pump"},
        {"L01-", "?!"},
        {"L1-Short code", "?!"},
        {"L001-Long code", "?!"},
        {"", "?!"},
        {"Text not found(2deae336771a3727136a91c91cea631c)", "?!"},
        // Two bytes each, one unit each.
        {"\xC3\x84\xC3\x96\xC3\x9C-Umlaute", "Umlaute"},
        // A code point past the basic plane counts two units.
        {"\xF0\x9F\x98\x80" "A-Face", "Face"},
        {"\xF0\x9F\x98\x80" "AB-Face", "?!"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelSelectorModel::GetLongName(c.full), c.longName) << c.full;
}

TEST_F(LevelSelectorTest, WithNoLevelOpenOnlyOffFiresWhateverChanges) {
    auto& selector = Terminal();
    ExpectRepeats(Heard(), {"Off"}, {"Off"});
    // This quest opens no level, so the progress change makes the terminal repeat Off and nothing
    // else. A change of language sends nothing at all, since there is no caption to translate.
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::GumFound);
    ExpectRepeats(Heard(), {"Off"}, {"Off"});
    LocalizationManager::ChangeLocalization();
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    EXPECT_FALSE(LevelSelectorModel::AreLevelsAvailable(selector.AccessStateOfLevels()));
    // The fixture's destructor does not remove this variable, so the test does it itself.
    GameContext::Current().Progress().RemoveVariable(Progress::Part1::Glue::GumFound);
}

TEST_F(LevelSelectorTest, TheFirstStartSelectsTheFirstOpenLevelInMemoryOnly) {
    GameContext::Current().Progress().CompleteQuest(OpeningQuest);
    auto& selector = Terminal();
    EXPECT_EQ(selector.SelectedLevelId, FirstOpen);
    // The selection made at the start is not written to progress: the stored id is still empty.
    EXPECT_EQ(GameContext::Current().Progress().GetGuidVariable(CMDefines::LastSelectedLevelId), GuidEx::Empty);
    const std::string caption = "Text " + LevelSelectorModel::GetLongName(Text(FirstOpen));
    // The enable's outputs, then the caption again when the terminal joins the language listeners.
    ExpectRepeats(Heard(), {"On", "Green", caption, caption}, {"On", "Green", caption});
    // A change of language sends the caption alone; access has not changed, so On and Green are
    // not repeated.
    LocalizationManager::ChangeLocalization();
    EXPECT_EQ(Heard(), std::vector<std::string>{caption});
}

TEST_F(LevelSelectorTest, ALockedOrUnknownStoredSelectionIsRefused) {
    GameContext::Current().Progress().CompleteQuest(OpeningQuest);
    // The first id belongs to a locked level and the second to no known level; both must be
    // refused in the same way.
    for (const GuidEx& stored : {StillLocked, GuidEx("0123456789abcdef0123456789abcdef")}) {
        SCOPED_TRACE(stored.ToString());
        GameContext::Current().Progress().SetGuidVariable(CMDefines::LastSelectedLevelId, stored, ProgressEventType::Normal);
        auto& selector = Terminal();
        // The refused id stays selected and is not replaced by the first open level. On still
        // fires because other levels are open.
        EXPECT_EQ(selector.SelectedLevelId, stored);
        const std::string denied = "Text " + Text(CMDefines::AccessDeniedTextId);
        ExpectRepeats(Heard(), {"On", denied, "Red"}, {"On", denied, "Red"});
        // Terminal loads a new level on each pass, so the old one is taken down and the journal
        // emptied; otherwise the next row would also see this row's outputs.
        TearDownLevel();
        journal.clear();
        times.clear();
    }
}

TEST_F(LevelSelectorTest, APickIsStoredAndAnnouncedAfterTheAccessRefresh) {
    GameContext::Current().Progress().CompleteQuest(OpeningQuest);
    auto& selector = Terminal();
    // Takes the outputs of the start out of the way, so that the later check sees those of the
    // pick alone.
    Heard();
    std::vector<std::string> events;
    selector.OnAccessChanged.Add([&](LevelSelectorModel*) { events.push_back("access"); });
    selector.OnDestinationChanged.Add([&](LevelSelectorModel*) { events.push_back("destination"); });
    const GuidEx other = Progress::Part1::Education::S02LevelId;
    selector.ChangeSelectedLevel(other);
    // Storing the pick is a progress change, which refreshes access before the new destination is
    // announced.
    EXPECT_EQ(events, (std::vector<std::string>{"access", "destination"}));
    EXPECT_EQ(GameContext::Current().Progress().GetGuidVariable(CMDefines::LastSelectedLevelId), other);
    const std::string caption = "Text " + LevelSelectorModel::GetLongName(Text(other));
    ExpectRepeats(Heard(), {"On", "Green", caption, "On", "Green", caption}, {"On", "Green", caption});
    // The stored level again: no progress event, so no refresh.
    events.clear();
    selector.ChangeSelectedLevel(other);
    EXPECT_EQ(events, std::vector<std::string>{"destination"});

    // Enabled, disabled and enabled again: one refresh per change.
    selector.OnManagedDisable();
    // If disabling left the old subscription in place, enabling again would add a second one and
    // the quest below would raise "access" twice.
    selector.OnManagedEnable();
    events.clear();
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::GumFound);
    EXPECT_EQ(events, std::vector<std::string>{"access"});
    GameContext::Current().Progress().RemoveVariable(Progress::Part1::Glue::GumFound);
}

} // namespace LevelSelectorTests
