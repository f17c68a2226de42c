/*
 * Writes small JSON assets into a test content folder, loads them through the engine's resources
 * and compares the resulting records with the text they came from. The first test covers plain
 * values, enums, ids and lists, the second covers references to templates and pictures and their
 * way back to JSON, and the third covers rectangles that must be refused. An asset is written
 * before it is loaded, and the load names it without its extension.
 */
#include "support/DefinitionsFixture.h"

#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "host/content/ClassTable.h"
#include "host/content/Resources.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace DefinitionsTests {
namespace {

using namespace Assets::Scripts::Core;
using Nodus::GuidEx;

class DefinitionRecordsTest : public TempDefinitionsTest {};

// The first entry gives nothing but a name, so its checks pin the defaults. The second gives
// values that differ from those defaults, so a field that was skipped on reading would show.
TEST_F(DefinitionRecordsTest, ALevelEntryReadsEveryFieldAndKeepsDefaultsForTheRest) {
    Write("definitions/Levels.asset", R"({"type": "LevelsDefines", "fields": {"Levels": [
        {"Name": "Bare"},
        {"Name": "A01", "Id": "0123456789abcdef0123456789abcdef", "Version": 4, "AvailableLoot": 25,
         "GoldRunTime": 12.5, "SilverRunTime": 20, "BronzeRunTime": 61.25, "BackgroundMusicPlaylist": 11,
         "QuestItems": ["402ca3819e803281fd2c2dce0cd96d16"], "StoryCards": [],
         "CodeCards": ["5edea48eedab73266cd7d9b7bffd37ce", "00000000000000000000000000000000"],
         "Secrets": ["00000000000000000000000000000001", "00000000000000000000000000000002"],
         "Doors": ["ffffffffffffffffffffffffffffffff"], "Preview": "sprites/levels/A01",
         "Bounds": [-3, 7, 20, -10], "Type": 49}]}})");
    auto* levels = engine.resources().Load<LevelsDefines>("definitions/Levels");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->Levels.size(), 2u);

    const LevelDefineDesc& bare = levels->Levels[0];
    EXPECT_EQ(bare.Id, GuidEx::Empty);
    EXPECT_EQ(bare.Version, 0);
    // The three medal times default to 15, 30 and 45, not to zero, so an entry without times still
    // has usable ones in rising order.
    EXPECT_EQ(bare.GoldRunTime, 15.0f);
    EXPECT_EQ(bare.SilverRunTime, 30.0f);
    EXPECT_EQ(bare.BronzeRunTime, 45.0f);
    EXPECT_EQ(bare.BackgroundMusicPlaylist, BackgroundMusicPlaylistName::None);
    EXPECT_TRUE(bare.Secrets.empty());
    EXPECT_TRUE(bare.Preview.Data().empty());
    EXPECT_EQ(bare.Type, TypeOfLevels::Unknown);

    const LevelDefineDesc& a01 = levels->Levels[1];
    // The 32 digits are cut into four words of eight, first digits first: "01234567" becomes
    // 0x01234567. In the Secrets below, a final digit 1 therefore lands in the fourth word.
    EXPECT_EQ(a01.Id, GuidEx(0x01234567u, 0x89abcdefu, 0x01234567u, 0x89abcdefu));
    EXPECT_EQ(a01.Version, 4);
    EXPECT_EQ(a01.AvailableLoot, 25);
    EXPECT_EQ(a01.GoldRunTime, 12.5f);
    EXPECT_EQ(a01.SilverRunTime, 20.0f);
    EXPECT_EQ(a01.BronzeRunTime, 61.25f);
    EXPECT_EQ(a01.BackgroundMusicPlaylist, BackgroundMusicPlaylistName::Part2Game);
    EXPECT_EQ(a01.QuestItems, std::vector<GuidEx>{GuidEx("402ca3819e803281fd2c2dce0cd96d16")});
    EXPECT_TRUE(a01.StoryCards.empty());
    // A list keeps its ids in the order written, with no entry dropped.
    EXPECT_EQ(a01.CodeCards,
              (std::vector<GuidEx>{GuidEx("5edea48eedab73266cd7d9b7bffd37ce"), GuidEx::Empty}));
    EXPECT_EQ(a01.Secrets, (std::vector<GuidEx>{GuidEx(0, 0, 0, 1), GuidEx(0, 0, 0, 2)}));
    EXPECT_EQ(a01.Doors, std::vector<GuidEx>{GuidEx(0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu)});
    EXPECT_EQ(a01.Preview.Data(), "sprites/levels/A01");
    // The rectangle is stored as written, negative height included. Turning it into ordered
    // corners is left to LevelDefineDesc::GetBounds.
    EXPECT_EQ(a01.Bounds, Host::RectInt(-3, 7, 20, -10));
    // The number is a set of flags: 49 is 32 + 16 + 1, and the record compares equal to the three
    // names joined with |.
    EXPECT_EQ(a01.Type, TypeOfLevels::Included | TypeOfLevels::Hub | TypeOfLevels::Game);
}

TEST_F(DefinitionRecordsTest, AStoryCardKeepsItsModelTemplateAndPictures) {
    // The template has to exist before the definitions load, because the load follows the
    // reference by name.
    Write("templates/StoryTerminal.json", R"({"name": "StoryTerminal"})");
    Write("definitions/Stories.asset", R"({"type": "StoriesItemsDefines", "fields": {
        "Types": [{"StoryType": 2, "MapViewTemplate": {"template": "StoryTerminal"}, "UIIcon": "sprites/y"}],
        "Items": [{"Name": "Intro", "StoryType": 2, "Model": {"template": "StoryTerminal"},
                   "UIMiniIcon": "sprites/mini", "Image": null},
                  {"Name": "NoModel", "Model": null}]}})");
    auto* stories = engine.resources().Load<StoriesItemsDefines>("definitions/Stories");
    ASSERT_NE(stories, nullptr);
    Host::SceneObject* terminal = engine.resources().LoadTemplate("StoryTerminal");
    ASSERT_NE(terminal, nullptr);

    // Compared by address: the reference in the record and a direct LoadTemplate give the same
    // object, not two copies. The type is found by its StoryType, here the number 2.
    EXPECT_EQ(stories->GetTypeDefine(StoryTypes::Yelloy)->MapViewTemplate, terminal);
    StoriesItemsDefines::ItemsDefineDesc& intro = stories->Items[0];
    // Data() gives the name as it stood in the asset, Value() the template that name leads to. A
    // null reference, as in the second item, has a null Value().
    EXPECT_EQ(intro.Model.Data(), "StoryTerminal");
    EXPECT_EQ(intro.Model.Value(), terminal);
    EXPECT_EQ(intro.UIMiniIcon.Data(), "sprites/mini");
    EXPECT_TRUE(intro.Image.Data().empty());
    EXPECT_EQ(stories->Items[1].Model.Value(), nullptr);

    // Written back in the form it was read in.
    const nlohmann::json items = engine.classes().GetField(*stories, "Items");
    EXPECT_EQ(items[0]["Model"], nlohmann::json({{"template", "StoryTerminal"}}));
    EXPECT_EQ(items[0]["UIMiniIcon"], "sprites/mini");
    EXPECT_TRUE(items[1]["Model"].is_null());
    // The item had no Id in the asset, yet the field is written back with its default, so the
    // output holds more keys than the input.
    EXPECT_EQ(items[0]["Id"], "00000000000000000000000000000000");
}

// Covers three numbers, five numbers, a fraction, a number too large and an object with named
// sides. 2147483648 is one more than a 32-bit signed integer can hold.
TEST_F(DefinitionRecordsTest, ABoundsRectangleIsFourIntegers) {
    for (const char* bounds : {"[1, 2, 3]", "[1, 2, 3, 4, 5]", "[1, 2, 3.5, 4]", "[1, 2, 3, 2147483648]",
                               R"({"x": 1, "y": 2, "width": 3, "height": 4})"}) {
        SCOPED_TRACE(bounds);
        // Drops what an earlier round may have left, so that the load reads the file written next.
        engine.resources().Clear();
        Write("definitions/Levels.asset", std::string(R"({"type": "LevelsDefines", "fields": {"Levels": [)") +
                                              R"({"Name": "A", "Bounds": )" + bounds + "}]}}");
        try {
            engine.resources().LoadAsset("definitions/Levels");
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            // The error has to name the field at fault; the rest of its text is left open.
            EXPECT_NE(std::string(e.what()).find("field 'Bounds'"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace DefinitionsTests
