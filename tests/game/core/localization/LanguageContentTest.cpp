/*
 * Checks the shipped language content against itself and against what the game asks of it. The
 * fixture loads the project's language list and reloads the manager, and the tests then compare
 * each binary table with its JSON source, look at the placeholders inside the texts, look up ids
 * the game and its levels use, and redraw the labels found in the templates. The manager's current
 * language is shared static state, so the tests that ask it for texts select a language before
 * they look anything up.
 */
#include "support/DefinitionsFixture.h"
#include "support/SampleTypes.h"

#include "game/core/CMDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/localization/LcText.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "host/content/Resources.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace LocalizationTests {
namespace {

using namespace Assets::Scripts::Core;
using Localization::LcText;
using Localization::LocalizationManager;
using Nodus::GuidEx;

// One entry of the JSON source: the id a table must hold and the UTF-8 text it must decode to.
struct SourceText {
    GuidEx Id;
    std::string Text;
};

// The readable source beside a table: localization/<Language>.json.
std::vector<SourceText> ReadSource(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty stream, on which parse throws; at() throws
    // likewise when a field is absent. A lost or misshapen source therefore fails the test and
    // never reads as an empty list.
    std::ifstream in(path);
    const nlohmann::json document = nlohmann::json::parse(in);
    std::vector<SourceText> texts;
    for (const nlohmann::json& entry : document.at("texts"))
        texts.push_back({GuidEx(entry.at("id").get<std::string>()), entry.at("text").get<std::string>()});
    return texts;
}

// The project's language list with its tables and their sources.
class LanguageContentTest : public DefinitionsTests::ProjectDefinitionsTest {
protected:
    // The classes are declared before anything is loaded, so that a later LoadTemplate can build
    // objects of them.
    LanguageContentTest() {
        // The host's own sample template is among the templates.
        HostTests::DeclareSampleTypes(engine.classes());
        // A null result is left for the tests to catch, as ASSERT macros cannot be used in a
        // constructor.
        mList = engine.resources().Load<LocalizationManager>(std::string(LocalizationManager::ResourceName));
        LocalizationManager::Reload();
    }

    // Swaps the extension of the asset's path, so x/English.bytes leads to x/English.json in the
    // project's content. The item must have an asset, as its path is read without a check.
    std::filesystem::path SourceOf(const Localization::LocalizationItem& item) {
        return std::filesystem::path(ProjectContent()) /
               std::filesystem::path(item.Asset->path()).replace_extension(".json");
    }

    // A plain pointer to the loaded list, not owned here; the tests that walk Packs assert it
    // first.
    const LocalizationManager* mList = nullptr;
};

TEST_F(LanguageContentTest, TheGameSpeaksEnglishAndGermanFromTablesEqualToTheirSources) {
    ASSERT_NE(mList, nullptr);
    ASSERT_EQ(LocalizationManager::LanguagesCount(), 2);
    EXPECT_EQ(LocalizationManager::GetPackDesc(0).Language, Host::SystemLanguage::English);
    EXPECT_EQ(LocalizationManager::GetPackDesc(0).NativeName, "English");
    EXPECT_EQ(LocalizationManager::GetPackDesc(1).Language, Host::SystemLanguage::German);
    EXPECT_EQ(LocalizationManager::GetPackDesc(1).NativeName, "Deutsch");

    std::vector<std::set<GuidEx>> idsOfPacks;
    for (const Localization::LocalizationItem& item : mList->Packs) {
        ASSERT_NE(item.Asset, nullptr) << item.NativeName;
        const std::vector<SourceText> source = ReadSource(SourceOf(item));
        // A table of the test's own over the raw bytes, so the comparison does not pass through
        // the manager or its current language.
        LcText table(item.Asset->bytes(), item.Asset->path());
        std::vector<GuidEx> sourceIds;
        for (const SourceText& text : source) {
            sourceIds.push_back(text.Id);
            const std::string* read = table.FindText(text.Id);
            ASSERT_NE(read, nullptr) << item.Asset->path() << ": " << text.Id.ToString();
            EXPECT_EQ(*read, text.Text) << item.Asset->path() << ": " << text.Id.ToString();
        }
        // Both sides are vectors, so this compares order and number as well: an extra id in the
        // table fails here, which the lookups above could not notice.
        EXPECT_EQ(table.Ids(), sourceIds) << item.Asset->path() << " holds other ids than its source";
        idsOfPacks.emplace_back(sourceIds.begin(), sourceIds.end());
    }
    // Sets leave the order out, since two languages may list the same ids differently. Comparing
    // the first with the last covers both packs, as the count was asserted to be 2.
    EXPECT_EQ(idsOfPacks.front(), idsOfPacks.back()) << "a language lacks texts the other has";
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

// A placeholder is a name between two '%': an odd count leaves a '%' open, which drops the text's tail; and a
// name no constant has shows nothing.
TEST_F(LanguageContentTest, EveryPlaceholderIsClosedAndNamesAConstant) {
    const std::set<std::string> constants{"HeroName",          "SphereName",
                                          "DeathC3",           "Loot",
                                          "ReducerRepairCost", "RequiredCostToFixReducer",
                                          "PumpRepairCost",    "RequiredCostToFixPump",
                                          "LevelName"};
    ASSERT_NE(mList, nullptr);
    for (const Localization::LocalizationItem& item : mList->Packs)
        for (const SourceText& text : ReadSource(SourceOf(item))) {
            const auto count = std::count(text.Text.begin(), text.Text.end(), '%');
            EXPECT_EQ(count % 2, 0) << item.NativeName << ": " << text.Text;
            // Steps from pair to pair. In "%Loot% x" open is 0 and close is 5, so the name is the
            // 4 characters from 1, and the next search starts at 6. The even count is what makes a
            // closing '%' certain to exist; with an odd one the loop is not entered.
            for (std::size_t open = text.Text.find('%'); open != std::string::npos && count % 2 == 0;) {
                const std::size_t close = text.Text.find('%', open + 1);
                EXPECT_TRUE(constants.contains(text.Text.substr(open + 1, close - open - 1)))
                    << item.NativeName << ": " << text.Text;
                open = text.Text.find('%', close + 1);
            }
        }
}

// The texts the game names by its fixed ids, and the names of the levels a player meets ("XXX-Long name").
TEST_F(LanguageContentTest, EveryIdTheGameAndItsLevelsUseHasATextInEveryLanguage) {
    // These ids need no more than a text that exists; the level names collected below must also
    // have a certain form, so they are kept apart.
    std::vector<GuidEx> ids{CMDefines::YouNameId, CMDefines::HeroNameId, CMDefines::SphereNameId,
                            CMDefines::AccessDeniedTextId};
    ids.insert(ids.end(), CMDefines::GetOff.begin(), CMDefines::GetOff.end());
    DefaultTemplatesLinker::Initialize();
    std::vector<GuidEx> levels;
    // A level's own id is also the id of its name. Levels with none of these three flags are
    // passed over, so their names may be absent.
    for (const LevelDefineDesc& level : DefaultTemplatesLinker::Instance().LevelsDefines->Levels)
        if (level.IsExistFlagOfType(TypeOfLevels::Game) || level.IsExistFlagOfType(TypeOfLevels::Hub) ||
            level.IsExistFlagOfType(TypeOfLevels::Comic))
            levels.push_back(level.Id);
    EXPECT_GE(levels.size(), 3u);

    for (int i = 0; i < LocalizationManager::LanguagesCount(); ++i) {
        // HasText and the one-argument GetText answer for the current language, hence the switch
        // before each round.
        LocalizationManager::SetLanguage(LocalizationManager::GetPackDesc(i).Language);
        for (const GuidEx& id : ids)
            EXPECT_TRUE(LocalizationManager::HasText(id)) << i << ": " << id.ToString();
        for (const GuidEx& id : levels) {
            const std::string name = LocalizationManager::GetText(id);
            // The first '-' must stand at index 3 with at least one character after it, so "ABC-D"
            // is the shortest name that passes. The "Text not found(...)" answer fails too, having
            // a 't' at index 3.
            EXPECT_TRUE(name.size() > 4 && name.find('-') == 3) << i << ": " << name;
        }
    }
}

TEST_F(LanguageContentTest, NoTemplatesLabelShowsAMissingText) {
    std::size_t labels = 0;
    for (const auto& file : std::filesystem::directory_iterator(ProjectContent() / "templates")) {
        if (file.path().extension() != ".json") continue;
        // Templates are loaded by file name without folder or extension.
        const Host::SceneObject* root = engine.resources().LoadTemplate(file.path().stem().string());
        ASSERT_NE(root, nullptr) << file.path();
        for (UI::UIStaticTextLocalizator* label :
             root->GetComponentsInChildren<UI::UIStaticTextLocalizator>(true)) {
            ++labels;
            ASSERT_NE(label->Target, nullptr) << file.path() << ": " << label->sceneObject().name();
            for (int i = 0; i < LocalizationManager::LanguagesCount(); ++i) {
                LocalizationManager::SetLanguage(LocalizationManager::GetPackDesc(i).Language);
                // Called directly, so the result does not depend on whether the label is
                // registered with the manager.
                label->ChangeLocalization();
                EXPECT_FALSE(label->Target->text.empty())
                    << file.path() << ": " << label->sceneObject().name();
                // A missing id gives a visible message and not an empty string, so the check above
                // would let it through.
                EXPECT_EQ(label->Target->text.find("Text not found"), std::string::npos)
                    << file.path() << ": " << label->Target->text;
            }
        }
    }
    // Guards against a walk that finds no label and so passes without having checked anything.
    EXPECT_GE(labels, 1u);
}

} // namespace
} // namespace LocalizationTests
