/*
 * Changes user settings one setter at a time and compares the text a settings report prints with
 * the exact line expected. The fixture starts the storage and loads the settings from it, and the
 * test then makes the report follow those settings. Changes made before play starts are marked as
 * start-up; later ones carry a time.
 */
#include "support/StorageFixture.h"

#include "game/core/storage/UserSettingsInfo.h"
#include "game/devtools/SettingsReport.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace Assets::Scripts::Core::Storage::Tests {
namespace SettingsReportTests {
namespace {

using DevTools::SettingsReport;

class SettingsReportTest : public StorageTest {
protected:
    // The settings load asynchronously, so the load is pumped to its end before a test touches
    // them. The check is an EXPECT because GoogleTest's ASSERT macros return from the function,
    // which a constructor does not allow.
    SettingsReportTest() {
        StartStorage(storage);
        Host::Task<void> read = settings.InitializeAsync();
        EXPECT_TRUE(Pump(read));
        read.Result();
    }

    // Declared before settings, which is built from it: members are made in this order and
    // destroyed in reverse.
    BaseStorage storage;
    UserSettingsInfo settings{storage};
};

// One line per change event, the whole state on it; a setter that changes nothing raises nothing, but the
// frame counter's raises on every call.
TEST_F(SettingsReportTest, EveryChangeEventPrintsTheWholeState) {
    std::ostringstream out;
    SettingsReport report(out);
    // This volume leaves no line, but it is kept through the mute below and shows as "effects
    // 0.250" in the last line of the test.
    settings.SetEffectsVolume(0.25f);
    EXPECT_TRUE(out.str().empty()) << "nothing before it follows the store";
    report.Follow(settings);

    struct Case {
        const char* name;
        std::function<void()> change;
        const char* line;
    };
    // The cases build on each other, so their order matters: each line holds what earlier cases
    // set. Volume 0.12345 prints as 0.123 until the zero volume turns it into "muted", and
    // unmuting from there gives 1.000.
    const Case cases[] = {
        {"effects muted", [&] { settings.SetEffectsMute(true); },
         "effects muted, music 0.500, fps 60, resolution One, show fps off, debug off, touch controls off"},
        {"music volume", [&] { settings.SetMusicVolume(0.12345f); },
         "effects muted, music 0.123, fps 60, resolution One, show fps off, debug off, touch controls off"},
        {"frame rate", [&] { settings.SetPerformance(Performance::FpsMax); },
         "effects muted, music 0.123, fps 1000, resolution One, show fps off, debug off, touch controls off"},
        {"resolution", [&] { settings.SetResolutionScale(ResolutionScale::ThreeQuarter); },
         "effects muted, music 0.123, fps 1000, resolution ThreeQuarter, show fps off, debug off, touch "
         "controls off"},
        {"frame counter", [&] { settings.SetShowFps(true); },
         "effects muted, music 0.123, fps 1000, resolution ThreeQuarter, show fps on, debug off, touch "
         "controls off"},
        {"frame counter again", [&] { settings.SetShowFps(true); },
         "effects muted, music 0.123, fps 1000, resolution ThreeQuarter, show fps on, debug off, touch "
         "controls off"},
        {"debug", [&] { settings.SetDebug(true); },
         "effects muted, music 0.123, fps 1000, resolution ThreeQuarter, show fps on, debug on, touch "
         "controls off"},
        {"touch controls", [&] { settings.SetShowTouchControls(true); },
         "effects muted, music 0.123, fps 1000, resolution ThreeQuarter, show fps on, debug on, touch "
         "controls on"},
        {"music at no volume", [&] { settings.SetMusicVolume(0.0f); },
         "effects muted, music muted, fps 1000, resolution ThreeQuarter, show fps on, debug on, touch "
         "controls on"},
        {"unmuted at no volume", [&] { settings.SetMusicMute(false); },
         "effects muted, music 1.000, fps 1000, resolution ThreeQuarter, show fps on, debug on, touch "
         "controls on"},
        {"half resolution", [&] { settings.SetResolutionScale(ResolutionScale::Half); },
         "effects muted, music 1.000, fps 1000, resolution Half, show fps on, debug on, touch controls on"},
    };
    for (const Case& c : cases) {
        out.str("");
        c.change();
        EXPECT_EQ(out.str(), std::string("settings changed at start-up: ") + c.line + "\n") << c.name;
    }
    out.str("");
    // Debug has been on since the "debug" case.
    settings.SetDebug(true);
    EXPECT_TRUE(out.str().empty()) << "an equal value is no change";

    // From this call on a line tells a time instead of "at start-up"; three frames later it reads
    // 0.050 s.
    report.StartPlay(engine.time().unscaledTimeAsDouble());
    RunFrames(3);
    settings.SetEffectsMute(false);
    EXPECT_EQ(out.str(),
              "settings changed at 0.050 s: effects 0.250, music 1.000, fps 1000, resolution Half, "
              "show fps on, debug on, touch controls on\n");
}

} // namespace
} // namespace SettingsReportTests
} // namespace Assets::Scripts::Core::Storage::Tests
