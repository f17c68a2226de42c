/*
 * Pins the fixed ids of CMDefines and the registry lists built on them: the value of each id, the
 * rows of each list and their order, names and types. AllIds is the test's own table of every id
 * under its full dotted name; the tests walk it directly or look up single names through IdNamed.
 * Ids are expected to be the MD5 digest of that name, with one alias as the exception, so renaming
 * a constant changes its expected value. A new key therefore has to be added to AllIds and its
 * count, and then either to the expectations of a list or to the names that stand in none.
 */
#include "game/core/CMDefinesProgress.h"

#include "nodus/base/ConversionGuid.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::CMDefines::Progress {
namespace {

using Type = ProgressValueType;

// Pairs an id with the exact text it is the digest of; a wrong letter in the name fails the digest
// test even when the key is right.
struct FixedId {
    std::string name;
    Nodus::GuidEx key;
};

// Turns a group as written in C++ into the form used in the digested names, and appends the key's
// own name. For "CMDefines.Progress.Part1::Glue" and "Intro" the first "::" is found at index 24,
// and the result is "CMDefines.Progress.Part1.Glue.Intro". A group without "::" only gets the name
// appended.
std::string Dotted(std::string group, const char* name) {
    // Each "::" loses a colon and keeps a point: gcc 12 at -O3 reports a false -Wrestrict on replace here.
    for (std::size_t at = group.find("::"); at != std::string::npos; at = group.find("::", at)) {
        group[at] = '.';
        // Removes the second colon, so the text shrinks by one and the next search can start again
        // at the same index, which now holds the point.
        group.erase(at + 1, 1);
    }
    return group + "." + name;
}

// For keys that sit directly in the Progress namespace. The name text and the constant come from
// the same token, so the two cannot drift apart in the table.
#define TOP_KEY(name)                                                                                        \
    FixedId {                                                                                                \
        "CMDefines.Progress." #name, name                                                                    \
    }
// For keys inside a group. Turning the group into text keeps its "::", which the compiler needs
// for the constant and the digested name must not have; Dotted converts it at run time.
#define KEY(group, name)                                                                                     \
    FixedId {                                                                                                \
        Dotted("CMDefines.Progress." #group, #name), group::name                                             \
    }

// Every fixed id by its full dotted name, written from the list of keys each group declares.
const std::vector<FixedId>& AllIds() {
    // Built once, on the first call, by a lambda that is called on the spot. Later calls return
    // the same vector, so references into it stay valid for the whole run and the repeated
    // look-ups in IdNamed don't rebuild it.
    static const std::vector<FixedId> ids = [] {
        // The order matters in one place: Loot.BrokenCrest has to stand before
        // Events.BrokenCrestFound, as the test for distinct ids excuses the later of the two.
        std::vector<FixedId> all{
            {"CMDefines.AdsLevelId", CMDefines::AdsLevelId},
            {"CMDefines.YouNameId", CMDefines::YouNameId},
            {"CMDefines.HeroNameId", CMDefines::HeroNameId},
            {"CMDefines.SphereNameId", CMDefines::SphereNameId},
            {"CMDefines.AccessDeniedTextId", CMDefines::AccessDeniedTextId},
            {"CMDefines.LastSelectedLevelId", CMDefines::LastSelectedLevelId},
            {"CMDefines.LastSelectedStoryChipId", CMDefines::LastSelectedStoryChipId},
            TOP_KEY(InCutSceneInteraction),
            TOP_KEY(FirstStart),
            TOP_KEY(CurrentHub),
            TOP_KEY(DoorOfTransition),
            TOP_KEY(LevelOfTransition),
            TOP_KEY(WorkshopLevelId),
            TOP_KEY(TerminalLevelId),
            TOP_KEY(SpareKeyRoomLevelId),
            TOP_KEY(ComputingNodeLevelId),
            KEY(Loot, BrokenCrest),
            KEY(Loot, Crest),
            KEY(Loot, FermaGun),
            KEY(IntroComics, Complete),
            KEY(IntroComics, ComicsLevelId),
            KEY(Intro, Level1Complete),
            KEY(Intro, Level2Complete),
            KEY(Intro, IntroLevel1Id),
            KEY(Intro, IntroLevel2Id),
            KEY(Stories, Intro),
            KEY(Stories, AboutCleaner),
            KEY(Events, AttackRobotsTalk),
            KEY(Events, AttackRobotsTalked),
            KEY(Events, OilerFound),
            KEY(Events, OilerConveyed),
            KEY(Events, Critique),
            KEY(Events, BrokenCrestFound),
            KEY(Part1::Education, LevelS01Complete),
            KEY(Part1::Education, LevelS02Complete),
            KEY(Part1::Education, LevelS03Complete),
            KEY(Part1::Education, LevelS04Complete),
            KEY(Part1::Education, LevelS05Complete),
            KEY(Part1::Education, S01LevelId),
            KEY(Part1::Education, S02LevelId),
            KEY(Part1::Education, S03LevelId),
            KEY(Part1::Education, S04LevelId),
            KEY(Part1::Education, S05LevelId),
            KEY(Part1::Glue, Intro),
            KEY(Part1::Glue, GumFound),
            KEY(Part1::Glue, GumConveyed),
            KEY(Part1::Glue, PvaFound),
            KEY(Part1::Glue, PvaConveyed),
            KEY(Part1::Glue, BlueDuctTapeFound),
            KEY(Part1::Glue, BlueDuctTapeConveyed),
            KEY(Part1::Glue, A01LevelId),
            KEY(Part1::Glue, A02LevelId),
            KEY(Part1::Glue, A03LevelId),
            KEY(Part1::Glue, A04LevelId),
            KEY(Part1::Glue, A05LevelId),
            KEY(Part1::Glue, A06LevelId),
            KEY(Part1::WeldingMachine, Intro),
            KEY(Part1::WeldingMachine, TransistorFound),
            KEY(Part1::WeldingMachine, TransistorConveyed),
            KEY(Part1::WeldingMachine, CoolerFound),
            KEY(Part1::WeldingMachine, CoolerConveyed),
            KEY(Part1::WeldingMachine, ElectrodesFound),
            KEY(Part1::WeldingMachine, ElectrodesConveyed),
            KEY(Part1::WeldingMachine, B01LevelId),
            KEY(Part1::WeldingMachine, B02LevelId),
            KEY(Part1::WeldingMachine, B03LevelId),
            KEY(Part1::WeldingMachine, B04LevelId),
            KEY(Part1::WeldingMachine, B05LevelId),
            KEY(Part1::WeldingMachine, B06LevelId),
            KEY(Part1::Gas, Intro),
            KEY(Part1::Gas, ArgonFound),
            KEY(Part1::Gas, ArgonConveyed),
            KEY(Part1::Gas, C01LevelId),
            KEY(Part1::Gas, C02LevelId),
            KEY(Part1::Gas, C03LevelId),
            KEY(Part1::Gas, C04LevelId),
            KEY(Part1::Gas, C05LevelId),
            KEY(Part1::Gas, C06LevelId),
            KEY(Part1::BigDoor, Intro),
            KEY(Part1::BigDoor, ReducerDefinitionId),
            KEY(Part1::BigDoor, ReducerStatus),
            KEY(Part1::BigDoor, ReducerRepair),
            KEY(Part1::BigDoor, FirstExit),
            KEY(Part2::Post, Intro),
            KEY(Part2::Post, FuseReceivedR),
            KEY(Part2::Post, FuseReceivedG),
            KEY(Part2::Post, FuseReceivedB),
            KEY(Part2::Post, WiringCabinetRepairedR),
            KEY(Part2::Post, WiringCabinetRepairedG),
            KEY(Part2::Post, WiringCabinetRepairedB),
            KEY(Part2::Post, WiringCabinetRepairedRConfirm),
            KEY(Part2::Post, WiringCabinetRepairedGConfirm),
            KEY(Part2::Post, WiringCabinetRepairedBConfirm),
            KEY(Part2::Post, Activation),
            KEY(Part2::Post, Activated),
            KEY(Part2::Post, D01LevelId),
            KEY(Part2::Post, D02LevelId),
            KEY(Part2::Post, D03LevelId),
            KEY(Part2::Post, D04LevelId),
            KEY(Part2::Post, D05LevelId),
            KEY(Part2::Post, D06LevelId),
            KEY(Part2::Post, D07LevelId),
            KEY(Part2::Post, D08LevelId),
            KEY(Part2::BackupKey, Intro),
            KEY(Part2::BackupKey, KeyFound),
            KEY(Part2::BackupKey, InsertKey),
            KEY(Part2::Materializer, Intro),
            KEY(Part2::Materializer, SchemeFound),
            KEY(Part2::Materializer, SchemeConveyed),
            KEY(Part2::Materializer, StabilizerFound),
            KEY(Part2::Materializer, StabilizerConveyed),
            KEY(Part2::Materializer, CrucibleFound),
            KEY(Part2::Materializer, CrucibleConveyed),
            KEY(Part2::Materializer, SplitterFound),
            KEY(Part2::Materializer, SplitterConveyed),
            KEY(Part2::Materializer, E01LevelId),
            KEY(Part2::Materializer, E02LevelId),
            KEY(Part2::Materializer, E03LevelId),
            KEY(Part2::Materializer, E04LevelId),
            KEY(Part2::Materializer, E05LevelId),
            KEY(Part2::Materializer, E06LevelId),
            KEY(Part2::Materializer, E07LevelId),
            KEY(Part2::Materializer, E08LevelId),
            KEY(Part2::Materializer, E09LevelId),
            KEY(Part2::Archive, RewriteFirmwareFail),
            KEY(Part3, EnteredDoorToPump),
            KEY(Part3, EndComicsLevelId),
            KEY(Part3::CodeDoor, Intro),
            KEY(Part3::CodeDoor, CodeGenerated),
            KEY(Part3::CodeDoor, CodeCombination),
            KEY(Part3::CodeDoor, UserCodeCombination),
            KEY(Part3::CodeDoor, CodeChip0),
            KEY(Part3::CodeDoor, CodeChip1),
            KEY(Part3::CodeDoor, CodeChip2),
            KEY(Part3::CodeDoor, CodeChip3),
            KEY(Part3::CodeDoor, CodeChip4),
            KEY(Part3::CodeDoor, CodeConfirmed),
            KEY(Part3::CodeDoor, F01LevelId),
            KEY(Part3::CodeDoor, F02LevelId),
            KEY(Part3::CodeDoor, F03LevelId),
            KEY(Part3::CodeDoor, F04LevelId),
            KEY(Part3::CodeDoor, F05LevelId),
            KEY(Part3::CodeDoor, F06LevelId),
            KEY(Part3::CodeDoor, F07LevelId),
            KEY(Part3::CodeDoor, F08LevelId),
            KEY(Part3::CodeDoor, F09LevelId),
            KEY(Part3::CodeDoor, F10LevelId),
            KEY(Part3::CodeDoor, F11LevelId),
            KEY(Part3::CodeDoor, F12LevelId),
            KEY(Part3::CodeDoor, F13LevelId),
            KEY(Part3::CodeDoor, F14LevelId),
            KEY(Part3::CodeDoor, F15LevelId),
            KEY(Part3::CodeDoor, F16LevelId),
            KEY(Part3::Flooding, Intro),
            KEY(Part3::Flooding, PumpDefinitionId),
            KEY(Part3::Flooding, PumpStatus),
            KEY(Part3::Flooding, PumpRepair),
            KEY(Part3::ComputingNode, Intro),
            KEY(Part3::ComputingNode, TheEnd),
            KEY(Part3::ComputingNode, ComicsViewed),
            KEY(Achievements, Waking),
            KEY(Achievements, FirstSteps),
            KEY(Achievements, Crest),
            KEY(Achievements, Mechanic),
            KEY(Achievements, Electrician),
            KEY(Achievements, Hopelessness),
            KEY(Achievements, ArmedAndDangerous),
            KEY(Achievements, Renegade),
            KEY(Achievements, Samurai),
            KEY(Achievements, NumberOfDeaths),
            KEY(Achievements, Stoic),
            KEY(Achievements, Gourmet),
            KEY(Achievements, Enigma),
            KEY(Achievements, Immortal),
            KEY(Achievements, UsedSaves),
            KEY(Achievements, Master),
            KEY(Achievements, OneHundredYearsOld),
            KEY(Achievements, Brutus),
            KEY(Achievements, Angler),
            KEY(Achievements, FakeGold),
            KEY(Achievements, Grandmaster),
            KEY(Achievements, ThunderRod),
            KEY(Achievements, FastFoot),
            KEY(Achievements, XRayVision),
            KEY(Achievements, AbsolutePrecision),
            KEY(Achievements, Walker),
            KEY(Achievements, Mnemonic),
            KEY(Achievements, Munchkin),
            KEY(Achievements, SolomonsKey),
            KEY(Achievements, MountainKing),
            KEY(Achievements, Odd),
            KEY(Achievements, LazyRise),
            KEY(Achievements, MasterOfKey),
            KEY(Achievements, MasterOfLore),
            KEY(Achievements, GoldRush),
            KEY(Achievements, Flash),
            KEY(Achievements, Absolute),
            KEY(Achievements, KilledAcid),
            KEY(Achievements, KilledArmature),
            KEY(Achievements, KilledTrap),
            KEY(Achievements, KilledBurner),
            KEY(Achievements, KilledChopper),
            KEY(Achievements, KilledRadiationSubstance),
            KEY(Achievements, KilledSpikes),
            KEY(Achievements, KilledTesla),
            KEY(Achievements, KilledBallLighting),
            KEY(Achievements, KilledCable),
            KEY(Achievements, KilledCleaner),
            KEY(Achievements, KilledCoil),
            KEY(Achievements, KilledCopter),
            KEY(Achievements, KilledCrusher),
            KEY(Achievements, KilledGauss),
            KEY(Achievements, KilledMagnet),
            KEY(Achievements, KilledPlasmaGun),
            KEY(Achievements, KilledPress),
            KEY(Achievements, KilledGarbageBriquette),
        };
        // The lines of GetOff are named by index, brackets included, as in "CMDefines.GetOff[0]".
        // Following the size of the array means that a line more or less shows up in the total
        // count.
        for (std::size_t i = 0; i < CMDefines::GetOff.size(); ++i)
            all.push_back({"CMDefines.GetOff[" + std::to_string(i) + "]", CMDefines::GetOff[i]});
        return all;
    }();
    return ids;
}

#undef KEY
#undef TOP_KEY

// The one key that is not the digest of its own name: it carries the value of Loot.BrokenCrest.
// The digest test skips it and the test for distinct ids lets it repeat.
const std::string AliasName = "CMDefines.Progress.Events.BrokenCrestFound";

// Finds a key by its exact dotted name with a linear search. A name that is not in the table is
// recorded as a failure and the empty id is returned, so the caller's comparison goes on.
// ADD_FAILURE is used since a fatal assertion cannot stand in a function that returns a value.
Nodus::GuidEx IdNamed(const std::string& name) {
    for (const FixedId& id : AllIds())
        if (id.name == name) return id.key;
    ADD_FAILURE() << "no fixed id named " << name;
    return Nodus::GuidEx::Empty;
}

// Recomputes each id from its name, so a mistyped digit in a constant, or a constant renamed
// without a new digest, is reported with both the name and the value found.
TEST(CMDefinesProgress, FixedIdsAreDigestsOfTheirNames) {
    // 7 ids and 7 lines of CMDefines, 209 progress keys.
    ASSERT_EQ(AllIds().size(), 223u);
    // The count was asserted first: a key left out of the table would otherwise go unchecked
    // without a sign.
    for (const FixedId& id : AllIds()) {
        if (id.name == AliasName) continue;
        EXPECT_EQ(id.key, Nodus::Conversion::ToMd5(id.name)) << id.name << " " << id.key.ToString();
    }
    // The alias left out of the loop is checked here against the key it shares.
    EXPECT_EQ(Events::BrokenCrestFound, Loot::BrokenCrest);
}

// Two keys of equal value would share one stored progress value under two names, so each id has to
// be unique and not empty, apart from the known alias.
TEST(CMDefinesProgress, FixedIdsAreDistinctButForTheAlias) {
    std::map<Nodus::GuidEx, std::string> seen;
    for (const FixedId& id : AllIds()) {
        EXPECT_NE(id.key, Nodus::GuidEx::Empty) << id.name;
        // Emplace leaves an existing entry alone, so on a repeat the iterator points to the name
        // that held the value first, and the message can name both.
        const auto [at, added] = seen.emplace(id.key, id.name);
        if (!added && id.name != AliasName) ADD_FAILURE() << id.name << " repeats " << at->second;
    }
    // Exactly one repeat is expected, so 223 names give 222 different values. This also fails if
    // the alias stops being one, which the loop alone would let pass.
    EXPECT_EQ(seen.size(), AllIds().size() - 1);
}

// Guards the outline of the four registry lists: how many rows, which come first and last, and
// that no name or key stands twice within a list.
TEST(CMDefinesProgress, ListSizesAndEnds) {
    struct Case {
        const char* list;
        const std::vector<ProgressRegistryEntry>& entries;
        std::size_t size;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"AvailableLoot", AvailableLoot(), 2, "FermaGun", "Crest"},
        {"AvailableEvents", AvailableEvents(), 6, "AttackRobotsTalk", "Critique"},
        {"AvailableQuests", AvailableQuests(), 66, "IntroComics.Complete", "ComputingNode.ComicsViewed"},
        {"AvailableAchievements", AvailableAchievements(), 55, "Waking", "KilledGarbageBriquette"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Has to be fatal, because front and back have no meaning on an empty vector.
        ASSERT_EQ(c.entries.size(), c.size);
        EXPECT_EQ(c.entries.front().Name, c.first);
        EXPECT_EQ(c.entries.back().Name, c.last);
        // Made anew for each list, so the same name may appear in two lists, as "Crest" does among
        // the loot and the achievements.
        std::set<std::string> names;
        std::set<Nodus::GuidEx> keys;
        for (const ProgressRegistryEntry& entry : c.entries) {
            EXPECT_TRUE(names.insert(entry.Name).second) << "name twice: " << entry.Name;
            EXPECT_TRUE(keys.insert(entry.Key).second) << "key twice: " << entry.Name;
        }
    }
    // Compared as a vector, so the order of the two repair keys counts too.
    EXPECT_EQ(QuestsRelatedToCurrency(),
              (std::vector<Nodus::GuidEx>{Part1::BigDoor::ReducerRepair, Part3::Flooding::PumpRepair}));
}

// Loot, event and achievement rows are named after their keys.
TEST(CMDefinesProgress, NamedListsMatchTheirKeysAndTypes) {
    struct Case {
        const char* group;
        const std::vector<ProgressRegistryEntry>& entries;
        // The rows whose type is not Bool, by row name. An empty map says that the whole list is
        // made of Bool rows.
        std::map<std::string, Type> notBool;
    };
    const Case cases[] = {
        {"Loot", AvailableLoot(), {}},
        {"Events", AvailableEvents(), {{"Critique", Type::Critique}}},
        {"Achievements",
         AvailableAchievements(),
         {{"NumberOfDeaths", Type::Int},
          {"Stoic", Type::Int},
          {"Gourmet", Type::Int},
          {"Enigma", Type::Int},
          {"GoldRush", Type::Int}}},
    };
    for (const Case& c : cases) {
        for (const ProgressRegistryEntry& entry : c.entries) {
            // Rebuilds the full name from group and row: "Critique" among the events becomes
            // "CMDefines.Progress.Events.Critique". A row whose key belongs to some other constant
            // fails here, even if that key is valid.
            const std::string name = std::string("CMDefines.Progress.") + c.group + "." + entry.Name;
            EXPECT_EQ(entry.Key, IdNamed(name)) << name;
            // A row missing from the exceptions must be Bool, so a new counter among the
            // achievements has to be entered in the table above.
            const auto special = c.notBool.find(entry.Name);
            EXPECT_EQ(entry.Type, special == c.notBool.end() ? Type::Bool : special->second) << name;
        }
    }
    // Absolute has an id like the other achievements but no row of its own: the group has 56 such
    // keys and the list 55 rows.
    for (const ProgressRegistryEntry& entry : AvailableAchievements())
        EXPECT_NE(entry.Key, Achievements::Absolute) << entry.Name;
}

// Checks the order of the quest list by its groups, by squeezing neighbouring rows of the same
// group into one run with a length. A row moved into another group's stretch splits a run or
// changes two lengths.
TEST(CMDefinesProgress, QuestsRunByGroup) {
    // Group text of each row: the part before the point, without the marker; "CurrentHub" has none.
    std::vector<std::pair<std::string, int>> runs;
    for (const ProgressRegistryEntry& entry : AvailableQuests()) {
        // Without a point, find gives npos and substr returns the whole name, which is how
        // "CurrentHub" becomes a group of its own.
        std::string group = entry.Name.substr(0, entry.Name.find('.'));
        // Strips a marker of one letter and a dash, so "W-Glue" counts as "Glue" and joins the
        // rows after it and does not open a separate run.
        if (group.size() > 2 && group[1] == '-') group.erase(0, 2);
        if (runs.empty() || runs.back().first != group)
            runs.emplace_back(group, 1);
        else
            ++runs.back().second;
    }
    // BackupKey stands here twice, since the nine Materializer rows lie between its first row and
    // its other two. The lengths add up to the 66 rows of the list, and the sum of those before a
    // run gives the index of its first row: 1 + 2 + 5 puts CurrentHub at 8.
    const std::vector<std::pair<std::string, int>> expected{
        {"IntroComics", 1},    {"Intro", 2},         {"Education", 5}, {"CurrentHub", 1}, {"Glue", 7},
        {"WeldingMachine", 7}, {"Gas", 3},           {"BigDoor", 4},   {"Post", 11},      {"BackupKey", 1},
        {"Materializer", 9},   {"BackupKey", 2},     {"Archive", 1},   {"Part3", 1},      {"CodeDoor", 5},
        {"Flooding", 3},       {"ComputingNode", 3},
    };
    // Compares groups, lengths and order in one go; names and keys of single rows are left to the
    // next test.
    EXPECT_EQ(runs, expected);
}

// Splits the quest list in two: rows listed here are compared in full at a fixed index, and the
// remaining ones must follow the naming rule. Between them the two parts cover each row once.
TEST(CMDefinesProgress, QuestRowsOutsideThePlainRule) {
    // A row belongs here if it has a marker, a type other than Bool, or a name that does not match
    // its key's group, such as "Part3.Intro" for a key of CodeDoor. Others, such as rows 37 to 39
    // with their order R, B, G, would pass the plain rule as well and are listed to pin their
    // place.
    struct Case {
        std::size_t index;
        const char* name;
        Nodus::GuidEx key;
        Type type;
    };
    const Case cases[] = {
        {8, "CurrentHub", CurrentHub, Type::PlaceInHubLevel},
        {9, "W-Glue.Intro", Part1::Glue::Intro, Type::Bool},
        {26, "BigDoor.Intro", Part1::BigDoor::Intro, Type::Bool},
        {27, "D-BigDoor.ReducerStatus", Part1::BigDoor::ReducerStatus, Type::RepairState},
        {28, "BigDoor.ReducerRepair", Part1::BigDoor::ReducerRepair, Type::Int},
        {30, "T-Post.Intro", Part2::Post::Intro, Type::Bool},
        {37, "Post.WiringCabinetRepairedRConfirm", Part2::Post::WiringCabinetRepairedRConfirm, Type::Bool},
        {38, "Post.WiringCabinetRepairedBConfirm", Part2::Post::WiringCabinetRepairedBConfirm, Type::Bool},
        {39, "Post.WiringCabinetRepairedGConfirm", Part2::Post::WiringCabinetRepairedGConfirm, Type::Bool},
        {40, "Post.Activated", Part2::Post::Activated, Type::Bool},
        {42, "W-Materializer.Intro", Part2::Materializer::Intro, Type::Bool},
        {47, "Materializer.SchemeConveyed", Part2::Materializer::SchemeConveyed, Type::Bool},
        {54, "Part3.Intro", Part3::CodeDoor::Intro, Type::Bool},
        {56, "CodeDoor.CodeCombination", Part3::CodeDoor::CodeCombination, Type::Int},
        {57, "CodeDoor.UserCodeCombination", Part3::CodeDoor::UserCodeCombination, Type::Int},
        {59, "CodeDoor.EnteredDoorToPump", Part3::EnteredDoorToPump, Type::Bool},
        {60, "P-Flooding.Intro", Part3::Flooding::Intro, Type::Bool},
        {61, "Flooding.PumpStatus", Part3::Flooding::PumpStatus, Type::RepairState},
        {62, "Flooding.PumpRepair", Part3::Flooding::PumpRepair, Type::Int},
        {63, "S-ComputingNode.Intro", Part3::ComputingNode::Intro, Type::Bool},
    };
    const std::vector<ProgressRegistryEntry>& quests = AvailableQuests();
    // Fatal, because the rows are then read by index without a further range check.
    ASSERT_EQ(quests.size(), 66u);
    std::set<std::size_t> special;
    for (const Case& c : cases) {
        // Remembers the index, so the loop over the plain rows below leaves this one out.
        special.insert(c.index);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // arguments of the macro.
        EXPECT_EQ(quests[c.index], (ProgressRegistryEntry{c.name, c.key, c.type}))
            << c.index << " " << c.name;
    }
    // Every other row is a bool named by the key's group and name.
    const std::map<std::string, std::string> groupOf{
        {"IntroComics", "IntroComics"},
        {"Intro", "Intro"},
        {"Education", "Part1.Education"},
        {"Glue", "Part1.Glue"},
        {"WeldingMachine", "Part1.WeldingMachine"},
        {"Gas", "Part1.Gas"},
        {"BigDoor", "Part1.BigDoor"},
        {"Post", "Part2.Post"},
        {"BackupKey", "Part2.BackupKey"},
        {"Materializer", "Part2.Materializer"},
        {"Archive", "Part2.Archive"},
        {"CodeDoor", "Part3.CodeDoor"},
        {"Flooding", "Part3.Flooding"},
        {"ComputingNode", "Part3.ComputingNode"},
    };
    // Derives the expected key from the row name alone. For a name such as "Gas.Intro" the group
    // is looked up as "Part1.Gas" and the rest, point included, is appended, giving
    // "CMDefines.Progress.Part1.Gas.Intro" for IdNamed.
    for (std::size_t i = 0; i < quests.size(); ++i) {
        if (special.count(i)) continue;
        const std::string& name = quests[i].Name;
        const std::size_t point = name.find('.');
        // A plain row needs a point to split at. "CurrentHub" has none and gets past this only
        // because its index is among the special ones.
        ASSERT_NE(point, std::string::npos) << name;
        const auto group = groupOf.find(name.substr(0, point));
        // A name with a marker is not found in the map, as "W-Glue" is no group there. A newly
        // marked row therefore stops the test here until it is entered in the cases above.
        ASSERT_NE(group, groupOf.end()) << name;
        EXPECT_EQ(quests[i].Key, IdNamed("CMDefines.Progress." + group->second + name.substr(point))) << name;
        EXPECT_EQ(quests[i].Type, Type::Bool) << name;
    }
}

// Sorts the progress keys into listed and unlisted, so a new key that was put into no registry
// list is noticed, and so is one that was listed although it should not be.
TEST(CMDefinesProgress, KeysOutsideEveryList) {
    // Both iterators have to come from one and the same vector, so this relies on
    // QuestsRelatedToCurrency returning a reference and not a copy.
    std::set<Nodus::GuidEx> listed(QuestsRelatedToCurrency().begin(), QuestsRelatedToCurrency().end());
    for (const auto* list :
         {&AvailableLoot(), &AvailableEvents(), &AvailableQuests(), &AvailableAchievements()})
        for (const ProgressRegistryEntry& entry : *list) listed.insert(entry.Key);

    const std::string prefix = "CMDefines.Progress.";
    // Keys that stand in no list, named without the common prefix. Loot.BrokenCrest is missing
    // here although no loot row bears its name: it shares its value with Events.BrokenCrestFound,
    // which is listed, and the check goes by value.
    const std::set<std::string> unlisted{
        "InCutSceneInteraction",
        "FirstStart",
        "DoorOfTransition",
        "LevelOfTransition",
        "Intro.IntroLevel1Id",
        "Intro.IntroLevel2Id",
        "Stories.Intro",
        "Stories.AboutCleaner",
        "Part1.BigDoor.ReducerDefinitionId",
        "Part2.Post.Activation",
        "Part3.CodeDoor.CodeChip0",
        "Part3.CodeDoor.CodeChip1",
        "Part3.CodeDoor.CodeChip2",
        "Part3.CodeDoor.CodeChip3",
        "Part3.CodeDoor.CodeChip4",
        "Part3.Flooding.PumpDefinitionId",
        "Achievements.Absolute",
    };
    for (const FixedId& id : AllIds()) {
        // Passes over ids outside Progress, such as CMDefines.AdsLevelId and the GetOff lines,
        // which the registry lists don't concern.
        if (id.name.rfind(prefix, 0) != 0) continue;
        const std::string name = id.name.substr(prefix.size());
        // Level ids are never listed; all but the two intro levels end in "LevelId".
        const bool levelId = name.size() > 7 && name.compare(name.size() - 7, 7, "LevelId") == 0;
        // Comparing the two conditions for equality checks both directions.
        // "Part1.Glue.A01LevelId" must be in no list, "Part1.Glue.Intro" must be in one, and a
        // name in the unlisted set fails as soon as a list takes it up.
        EXPECT_EQ(listed.count(id.key) == 1, !levelId && unlisted.count(name) == 0) << name;
    }
}

// Pins numbers that other rules build on, so that changing one has to be done knowingly, in two
// places.
TEST(CMDefinesProgress, GroupConstants) {
    EXPECT_EQ(Part3::CodeDoor::CodeLength, 5);
    EXPECT_EQ(Achievements::StoicValue, 100);
    EXPECT_EQ(Achievements::EnigmaValue, 100);
    EXPECT_EQ(Achievements::ImmortalValue, 1000);
    EXPECT_EQ(Achievements::MasterValue, 100);
    // Counts the achievement rows whose names begin with "Killed" and holds the constant to it. A
    // further kind of death needs both its row and a higher NumberOfKillTypes, or this fails.
    std::int32_t killMarks = 0;
    for (const ProgressRegistryEntry& entry : AvailableAchievements())
        if (entry.Name.rfind("Killed", 0) == 0) ++killMarks;
    EXPECT_EQ(killMarks, Achievements::NumberOfKillTypes);
}

} // namespace
} // namespace Assets::Scripts::Core::CMDefines::Progress
