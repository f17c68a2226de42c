/*
 * Checks that the progress registry's story, code and secret lists are built from the loaded
 * catalogues, in catalogue order, and are then cached. The fixture writes small definition assets,
 * loads them, and clears the cached lists before and after each test, because that cache outlives
 * a single test. One test compares whole lists with expected entries. The other edits a catalogue
 * in memory and shows that the getters keep returning the old list until the matching update
 * function builds a new one.
 */
#include "support/DefinitionsFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Assets::Scripts::Core {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ProgressRegistryEntry. The cast makes the type print as a number in failure messages.
inline void PrintTo(const ProgressRegistryEntry& entry, std::ostream* out) {
    *out << entry.Name << "/" << entry.Key.ToString() << "/" << static_cast<int>(entry.Type);
}
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::Core::CMDefines::Progress {
namespace {

using Type = ProgressValueType;

// Fills only the last part of the key, so Id(0x11) equals the catalogue id whose text is all zeros
// up to the final 11.
constexpr Nodus::GuidEx Id(std::uint32_t last) {
    return Nodus::GuidEx(0, 0, 0, last);
}

// The registry lists read the game's loaded catalogues.
class ProgressRegistryListsTest : public DefinitionsTests::TempDefinitionsTest {
protected:
    ProgressRegistryListsTest() {
        // A list cached by an earlier test would otherwise be returned in place of one built from
        // the assets below.
        ResetCachedLists();
        Write("definitions/StoriesItemsDefines.asset",
              R"({"type": "StoriesItemsDefines", "fields": {"Items": [
            {"Name": "Intro", "Id": "00000000000000000000000000000011"},
            {"Name": "AboutCleaner", "Id": "00000000000000000000000000000012"}]}})");
        Write("definitions/DefaultTemplatesLinker.asset", R"({"type": "DefaultTemplatesLinker", "fields": {
            "LevelsDefines": {"asset": "definitions/Levels"},
            "CodeChipsItemsDefines": {"asset": "definitions/Codes"}}})");
        // The levels cover the cases for secrets: B02 has three, numbered from 0 in the expected
        // names, A01 has none and adds no entry, and C01 has one (0x24) that must not be listed.
        // F03 stands last with exactly one counted secret, which the rebuild test relies on.
        Write("definitions/Levels.asset", R"({"type": "LevelsDefines", "fields": {"Levels": [
            {"Name": "Workshop", "Type": 49, "Secrets": ["00000000000000000000000000000020"]},
            {"Name": "B02", "Type": 33, "Secrets": ["00000000000000000000000000000021",
                "00000000000000000000000000000022", "00000000000000000000000000000023"]},
            {"Name": "C01", "Type": 1, "Secrets": ["00000000000000000000000000000024"]},
            {"Name": "A01", "Type": 33},
            {"Name": "F03", "Type": 35, "Secrets": ["00000000000000000000000000000025"]}]}})");
        Write("definitions/Codes.asset", R"({"type": "CodeChipsItemsDefines", "fields": {"Items": [
            {"Name": "CodeChip0", "Id": "00000000000000000000000000000031"},
            {"Name": "CodeChip1", "Id": "00000000000000000000000000000032"}]}})");
        // The catalogues are read from the files written above, so the writes must come first.
        StoriesItemsDefines::Initialize();
        DefaultTemplatesLinker::Initialize();
    }
    ~ProgressRegistryListsTest() override { ResetCachedLists(); }
};

TEST_F(ProgressRegistryListsTest, ListsFollowTheirCataloguesInOrder) {
    EXPECT_EQ(*GetStories(),
              (std::vector<ProgressRegistryEntry>{{"Intro", Id(0x11), Type::CardState},
                                                  {"AboutCleaner", Id(0x12), Type::CardState}}));
    EXPECT_EQ(*GetCodes(), (std::vector<ProgressRegistryEntry>{{"CodeChip0", Id(0x31), Type::CardState},
                                                               {"CodeChip1", Id(0x32), Type::CardState}}));
    // Only included playable levels have secrets that count.
    EXPECT_EQ(*GetSecrets(), (std::vector<ProgressRegistryEntry>{{"Workshop.Secret0", Id(0x20), Type::Bool},
                                                                 {"B02.Secret0", Id(0x21), Type::Bool},
                                                                 {"B02.Secret1", Id(0x22), Type::Bool},
                                                                 {"B02.Secret2", Id(0x23), Type::Bool},
                                                                 {"F03.Secret0", Id(0x25), Type::Bool}}));
}

TEST_F(ProgressRegistryListsTest, ListsAreKeptUntilRebuilt) {
    struct Case {
        const char* name;
        RegistryList (*get)();
        RegistryList (*update)();
        std::function<void()> changeCatalogue;
    };
    // Each change removes one catalogue element that accounts for exactly one list entry. For
    // secrets that is F03, so five entries become four; with B02 last, the size check below would
    // be off by two.
    const Case cases[] = {
        {"stories", GetStories, UpdateStories, [] { StoriesItemsDefines::Instance().Items.pop_back(); }},
        {"codes", GetCodes, UpdateCodeChips,
         [] { DefaultTemplatesLinker::Instance().CodeChipsItemsDefines->Items.pop_back(); }},
        {"secrets", GetSecrets, UpdateSecrets,
         [] { DefaultTemplatesLinker::Instance().LevelsDefines->Levels.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RegistryList first = c.get();
        // A copy of the entries, not of the handle, so later changes to the list itself would show
        // up against it.
        const std::vector<ProgressRegistryEntry> before = *first;
        c.changeCatalogue();
        // Compares the handles, so an equal but newly built list would fail here; the next line
        // compares the contents.
        EXPECT_EQ(c.get(), first) << "the same list";
        EXPECT_EQ(*c.get(), before);

        const RegistryList rebuilt = c.update();
        EXPECT_NE(rebuilt, first);
        EXPECT_EQ(rebuilt->size(), before.size() - 1);
        // The update must also replace the cached list, not just return a fresh one.
        EXPECT_EQ(c.get(), rebuilt);
        EXPECT_EQ(*first, before) << "a list handed out earlier is left as it was";
    }
}

} // namespace
} // namespace Assets::Scripts::Core::CMDefines::Progress
