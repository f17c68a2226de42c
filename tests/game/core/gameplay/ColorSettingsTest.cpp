/*
 * Checks how colour settings are looked up, mixed and read from JSON. A lamp group blends between
 * two colours by a seed, the settings object finds a group by its enum value, and the class table
 * fills both lists of groups by field name. The first two parts work on plain objects, while the
 * reading part needs an engine and the declared fields.
 */
#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/MiscColorsSettings.h"
#include "support/HostFixture.h"
#include "host/content/ClassTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace GameplayTests {
namespace {

using Assets::Scripts::Core::Gameplay::EnvironmentColorGroup;
using Assets::Scripts::Core::Gameplay::LampColorGroup;
using Assets::Scripts::Core::Gameplay::LampGroup;
using Assets::Scripts::Core::Gameplay::MiscColorsSettings;

// Each channel goes from MinColor to MaxColor on its own, and may fall as well as rise. At seed
// 0.5 red is halfway from 0.2 to 0.6, so 0.4, and blue halfway from 1 to 0.5, so 0.75. Seeds of -1
// and 2 give the same colours as 0 and 1.
TEST(LampGroupColor, TheSeedIsHeldToZeroToOne) {
    LampGroup group;
    group.MinColor = {0.2f, 0.4f, 1.0f, 0.0f};
    group.MaxColor = {0.6f, 0.0f, 0.5f, 1.0f};
    struct Case {
        float seed;
        Host::Color expected;
    };
    for (const Case& c : {Case{-1.0f, {0.2f, 0.4f, 1.0f, 0.0f}}, Case{0.0f, {0.2f, 0.4f, 1.0f, 0.0f}},
                          Case{0.5f, {0.4f, 0.2f, 0.75f, 0.5f}}, Case{1.0f, {0.6f, 0.0f, 0.5f, 1.0f}},
                          Case{2.0f, {0.6f, 0.0f, 0.5f, 1.0f}}}) {
        SCOPED_TRACE(c.seed);
        const Host::Color color = group.GetColor(c.seed);
        EXPECT_FLOAT_EQ(color.r, c.expected.r);
        EXPECT_FLOAT_EQ(color.g, c.expected.g);
        EXPECT_FLOAT_EQ(color.b, c.expected.b);
        EXPECT_FLOAT_EQ(color.a, c.expected.a);
    }
    // A seed that is not a number is not caught by the limits and comes out in the colour.
    EXPECT_TRUE(std::isnan(group.GetColor(std::numeric_limits<float>::quiet_NaN()).r));
}

// Two entries share a group in both lists, so a search that let a later entry replace an earlier
// one would fail.
TEST(ColourLookups, TheFirstEntryOfAGroupWins) {
    MiscColorsSettings settings;
    settings.EnvironmentGroups = {{EnvironmentColorGroup::Warm, {}, {}, 0.1f},
                                  {EnvironmentColorGroup::Cold, {}, {}, 0.2f},
                                  {EnvironmentColorGroup::Warm, {}, {}, 0.3f}};
    LampGroup red;
    red.Group = LampColorGroup::Red;
    red.Intensity = 2.0f;
    LampGroup secondRed = red;
    secondRed.Intensity = 3.0f;
    settings.LampGroups = {red, secondRed};

    // The result is a pointer into the settings' own list, hence the comparison by address.
    // Changing the size of the list can leave such a pointer dangling.
    EXPECT_EQ(settings.FindEnvironmentGroup(EnvironmentColorGroup::Warm), &settings.EnvironmentGroups[0]);
    EXPECT_EQ(settings.FindEnvironmentGroup(EnvironmentColorGroup::Cold), &settings.EnvironmentGroups[1]);
    // A group that is not listed gives null, so callers have to check before use.
    EXPECT_EQ(settings.FindEnvironmentGroup(EnvironmentColorGroup::Hell), nullptr);
    EXPECT_EQ(settings.FindLampGroup(LampColorGroup::Red), &settings.LampGroups[0]);
    EXPECT_EQ(settings.FindLampGroup(LampColorGroup::White), nullptr);
}

using ColourSettingsContent = HostTests::HostTest;

TEST_F(ColourSettingsContent, GroupsReadByFieldNameAndKeepTheDefaultsOfWhatIsLeftOut) {
    Assets::Scripts::ClassTable table(engine.classes());
    // The fields must be declared before SetField can find them by name.
    MiscColorsSettings::Declare(table);
    MiscColorsSettings settings;

    engine.classes().SetField(settings, "EnvironmentGroups",
                              R"([{"Group": 4, "LightColor": [1, 0.25, 0], "LightIntensity": 0.9}])"_json);
    engine.classes().SetField(settings, "LampGroups",
                              R"([{"Group": 16, "MinColor": [0, 0, 0, 0], "Intensity": 2}])"_json);

    ASSERT_EQ(settings.EnvironmentGroups.size(), 1u);
    const auto& hell = settings.EnvironmentGroups[0];
    EXPECT_EQ(hell.Group, EnvironmentColorGroup::Hell);
    EXPECT_EQ(hell.AmbientColor, Host::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Three numbers are enough for a colour: [1, 0.25, 0] is read with alpha 1.
    EXPECT_EQ(hell.LightColor, Host::Color(1.0f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(hell.LightIntensity, 0.9f);
    ASSERT_EQ(settings.LampGroups.size(), 1u);
    const auto& pastel = settings.LampGroups[0];
    EXPECT_EQ(pastel.Group, LampColorGroup::PastelYellow);
    // With four numbers the last one is the alpha, so a zero there is kept and not replaced by 1.
    EXPECT_EQ(pastel.MinColor, Host::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(pastel.MaxColor, Host::Color::white());
    EXPECT_EQ(pastel.Intensity, 2.0f);
    // An unknown key inside an entry is refused, so a misspelt name cannot pass silently as a
    // default.
    EXPECT_THROW(engine.classes().SetField(settings, "LampGroups", R"([{"Colour": 1}])"_json),
                 std::invalid_argument);
}

} // namespace
} // namespace GameplayTests
