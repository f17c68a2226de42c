/*
 * Checks the project's real definition assets against the ids and keys that the code uses. Most
 * tests first call LoadAll, which fills the shared instances they then read; the screen layout
 * test loads its single asset directly. From the linker the tests reach the level, repair and code
 * chip catalogues, while quest items and stories have instances of their own. The checks follow
 * references from one asset to another, so an id changed in one place and not in the other shows
 * up here by name.
 */
#include "support/DefinitionsFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelDefaultRuntimeTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/definitions/ScreenInputDefaults.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/definitions/UISeparator_HelpersDefines.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem.h"
#include "host/core/SceneObject.h"
#include "host/content/Resources.h"

#include <algorithm>
#include <set>
#include <string>

namespace DefinitionsTests {
namespace {

using namespace Assets::Scripts::Core;
namespace Progress = Assets::Scripts::Core::CMDefines::Progress;
using Nodus::GuidEx;

class DefinitionContentTest : public ProjectDefinitionsTest {
protected:
    // The four assets start-up loads, loaded as it does.
    void LoadAll() {
        // The four loads are started together and checked without stepping a frame, so they must
        // have finished by the time the calls return. The tests that read an Instance() rely on
        // this having run first.
        Host::Task<void> tasks[] = {
            DefaultTemplatesLinker::InitializeAsync(), QuestItemsDefines::InitializeAsync(),
            StoriesItemsDefines::InitializeAsync(), LevelDefaultRuntimeTemplatesLinker::InitializeAsync()};
        for (Host::Task<void>& task : tasks) ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
    }
};

TEST_F(DefinitionContentTest, TheStartUpAssetsLoadWithTheirCatalogues) {
    LoadAll();
    const DefaultTemplatesLinker& linker = DefaultTemplatesLinker::Instance();
    ASSERT_NE(linker.LevelsDefines, nullptr);
    ASSERT_NE(linker.CodeChipsItemsDefines, nullptr);
    ASSERT_NE(linker.RepairDefines, nullptr);
    // Four messages for the four assets loaded. A load that logs more than once, or not at all,
    // changes the count.
    EXPECT_EQ(Logs(Host::LogKind::Log).size(), 4u);
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

TEST_F(DefinitionContentTest, TheLevelCatalogueHasTheProjectsLevels) {
    LoadAll();
    const LevelsDefines& levels = *DefaultTemplatesLinker::Instance().LevelsDefines;

    std::set<std::string> names;
    std::set<GuidEx> ids;
    for (const LevelDefineDesc& level : levels.Levels) {
        // insert gives false in second when the value is already in the set, so one pass over the
        // levels finds duplicates. Name lookups return the first match, and a second level with
        // the same name could not be reached by it.
        EXPECT_TRUE(names.insert(level.Name).second) << "scene name twice: " << level.Name;
        // The level catalogue never finds the all-zero id, so a level that has it could not be
        // looked up by id.
        EXPECT_NE(level.Id, GuidEx::Empty) << level.Name;
        EXPECT_TRUE(ids.insert(level.Id).second) << "id twice: " << level.Id.ToString();
        // A better medal needs a time that is no longer than the next one's. Equal times are
        // allowed, so a level with all three at the same value passes.
        EXPECT_LE(level.GoldRunTime, level.SilverRunTime) << level.Name;
        EXPECT_LE(level.SilverRunTime, level.BronzeRunTime) << level.Name;
    }

    struct Expected {
        const char* name;
        bool playable;
        bool hub;
    };
    // Playable means that Included and Game are both set, so a level with just one of them counts
    // as not playable. Workshop is the one entry here that must be a hub too.
    for (const Expected& e : {Expected{"Logo", false, false}, Expected{"Transition", false, false},
                              Expected{"Workshop", true, true}, Expected{"Level01", true, false}}) {
        const LevelDefineDesc* level = levels.TryGet(std::string_view(e.name));
        ASSERT_NE(level, nullptr) << e.name;
        // Going from the name to the id and back has to end at the same entry. It would not if an
        // earlier level had the same id, because the first match wins.
        EXPECT_EQ(levels.TryGet(level->Id), level) << e.name;
        EXPECT_EQ(level->IsExistFlagOfType(TypeOfLevels::Included | TypeOfLevels::Game), e.playable)
            << e.name;
        EXPECT_EQ(level->IsExistFlagOfType(TypeOfLevels::Hub), e.hub) << e.name;
    }
    // Ties the constant in the code to the asset: the id the progress code uses for the workshop
    // must lead to the level of that name.
    EXPECT_EQ(levels.Get(Progress::WorkshopLevelId).Name, "Workshop");
    // Ids made from dotted names the way the progress keys are.
    EXPECT_EQ(levels.Get("Logo").Id, GuidEx("16ae6b5febfef12447a8d3d801b800aa"));
    EXPECT_EQ(levels.Get("Level01").Id, GuidEx("e4aeb95557a4e6b199375e0b47b62c07"));
}

TEST_F(DefinitionContentTest, TheItemCataloguesCoverTheProgressKeys) {
    LoadAll();
    const DefaultTemplatesLinker& linker = DefaultTemplatesLinker::Instance();

    // Get throws when an id is missing, so this also proves that both repairs are in the
    // catalogue. A cost of zero or less fails.
    for (const GuidEx& repair :
         {Progress::Part1::BigDoor::ReducerDefinitionId, Progress::Part3::Flooding::PumpDefinitionId})
        EXPECT_GT(linker.RepairDefines->Get(repair).Cost, 0);

    const CodeChipsItemsDefines& codes = *linker.CodeChipsItemsDefines;
    for (const GuidEx& chip : {Progress::Part3::CodeDoor::CodeChip0, Progress::Part3::CodeDoor::CodeChip1,
                               Progress::Part3::CodeDoor::CodeChip2, Progress::Part3::CodeDoor::CodeChip3,
                               Progress::Part3::CodeDoor::CodeChip4}) {
        // Two lookups are needed for a chip: the item by its id, then the type entry by the item's
        // code type. The assertion between them stops the test before a null item is read.
        const auto* item = codes.TryGet(chip);
        ASSERT_NE(item, nullptr) << chip.ToString();
        EXPECT_NE(codes.GetTypeDefine(item->CodeType), nullptr) << chip.ToString();
    }

    const StoriesItemsDefines& stories = StoriesItemsDefines::Instance();
    // Stories are linked like the chips: the item is found by its progress key, and its story type
    // must have an entry in the same asset.
    for (const GuidEx& story : {Progress::Stories::Intro, Progress::Stories::AboutCleaner}) {
        const auto* item = stories.TryGet(story);
        ASSERT_NE(item, nullptr) << story.ToString();
        EXPECT_NE(stories.GetTypeDefine(item->StoryType), nullptr) << story.ToString();
    }

    // Every item the hero carries while its quest is pending, the backup key and the fuses among them.
    namespace Glue = Progress::Part1::Glue;
    namespace Welding = Progress::Part1::WeldingMachine;
    namespace Post = Progress::Part2::Post;
    namespace Materializer = Progress::Part2::Materializer;
    const QuestItemsDefines& quests = QuestItemsDefines::Instance();
    // The keys that mark an item as found in the progress serve as the ids of the quest items too,
    // so they can be looked up directly. A key changed on one side only would leave the item
    // without a definition.
    for (const GuidEx& key : {Progress::Events::BrokenCrestFound,
                              Glue::GumFound,
                              Glue::PvaFound,
                              Glue::BlueDuctTapeFound,
                              Welding::CoolerFound,
                              Welding::ElectrodesFound,
                              Welding::TransistorFound,
                              Progress::Events::OilerFound,
                              Progress::Part1::Gas::ArgonFound,
                              Post::WiringCabinetRepairedR,
                              Post::WiringCabinetRepairedG,
                              Post::WiringCabinetRepairedB,
                              Materializer::CrucibleFound,
                              Materializer::StabilizerFound,
                              Materializer::SchemeFound,
                              Materializer::SplitterFound,
                              Progress::Part2::BackupKey::KeyFound,
                              Post::FuseReceivedR,
                              Post::FuseReceivedG,
                              Post::FuseReceivedB})
        EXPECT_NE(quests.TryGet(key), nullptr) << key.ToString();
    // Being present is not enough for a fuse: its colour has to fit the key it is stored under.
    EXPECT_EQ(quests.TryGet(Post::FuseReceivedB)->Color, Gameplay::ColorGroup::Blue);
}

// The terminal's map names only catalogued levels, each once; neighbours are anchors of the same map and point
// back; every gate entry and help character is in its catalogue.
TEST_F(DefinitionContentTest, TheLevelMapNamesOnlyCataloguedLevelsAndItems) {
    LoadAll();
    const DefaultTemplatesLinker& linker = DefaultTemplatesLinker::Instance();
    const LevelsDefines& levels = *linker.LevelsDefines;
    // The checks read the template itself, and no copy of the panel is placed in a scene.
    Host::SceneObject* map = engine.resources().LoadTemplate("UILevelSelectorPanel");
    ASSERT_NE(map, nullptr);

    using Anchor = UI::UILevelSelector_LevelInfoItemAnchor;
    // Kept for the whole test, as the neighbours are later searched for in this list by address.
    const std::vector<Anchor*> anchors = map->GetComponentsInChildren<Anchor>(true);
    std::set<GuidEx> named;
    for (const Anchor* anchor : anchors) {
        const std::string where = anchor->sceneObject().name();
        EXPECT_NE(levels.TryGet(anchor->LevelId), nullptr) << where << " " << anchor->LevelId.ToString();
        EXPECT_TRUE(named.insert(anchor->LevelId).second) << where << " names its level twice";
        // Pairs each neighbour with that neighbour's link in the opposite direction. If Left of A
        // is B, back holds Right of B, which must be A again. The conditions avoid reading through
        // a side that has no neighbour.
        const struct {
            const Anchor* neighbour;
            const Anchor* back;
        } sides[] = {{anchor->Left, anchor->Left ? anchor->Left->Right : nullptr},
                     {anchor->Right, anchor->Right ? anchor->Right->Left : nullptr},
                     {anchor->Top, anchor->Top ? anchor->Top->Bottom : nullptr},
                     {anchor->Bottom, anchor->Bottom ? anchor->Bottom->Top : nullptr}};
        // An anchor may lack some sides, but not all four.
        EXPECT_TRUE(std::any_of(std::begin(sides), std::end(sides), [](const auto& side) { return side.neighbour; }))
            << where << " can be reached from no other level";
        for (const auto& side : sides) {
            if (side.neighbour == nullptr) continue;
            // The search compares addresses, so a link to an anchor of another template fails even
            // if that anchor names the same level.
            EXPECT_NE(std::find(anchors.begin(), anchors.end(), side.neighbour), anchors.end()) << where;
            EXPECT_EQ(side.back, anchor) << where << " and " << side.neighbour->sceneObject().name();
        }
    }
    // named is a set, so the count is 1 when the level is on the map and 0 when it is not; levels
    // named twice were reported in the loop above.
    for (const GuidEx& opened : {Progress::Part1::Education::S01LevelId, Progress::Part1::Education::S02LevelId})
        EXPECT_EQ(named.count(opened), 1u) << opened.ToString();
    EXPECT_GT(anchors.size(), 2u) << "besides the open levels, some show locked";

    const auto gates = map->GetComponentsInChildren<UI::UILevelSelector_SeparatorItem>(true);
    ASSERT_FALSE(gates.empty());
    using Kind = UI::UILevelSelector_SeparatorItem::ItemType;
    for (const UI::UILevelSelector_SeparatorItem* gate : gates) {
        const std::string where = gate->sceneObject().name();
        std::set<Kind> kinds;
        for (const auto& item : gate->Items) {
            kinds.insert(item.Type);
            // The kind decides which catalogue is asked: quest items, then repairs, and code chips
            // for whatever kind remains. A new kind added to the enum would be searched among the
            // chips until it gets its own branch.
            const bool known = item.Type == Kind::QuestItem    ? QuestItemsDefines::Instance().TryGet(item.ItemId) != nullptr
                               : item.Type == Kind::RepairItem ? linker.RepairDefines->TryGet(item.ItemId) != nullptr
                                                               : linker.CodeChipsItemsDefines->TryGet(item.ItemId) != nullptr;
            EXPECT_TRUE(known) << where << " " << item.ItemId.ToString();
        }
        // The set drops repeated kinds, so a gate with five entries of only two kinds gives 2 and
        // fails, while several entries of one kind do no harm.
        EXPECT_EQ(kinds.size(), 3u) << where << " shows an entry of each kind";
        // A fatal check, because the loop below reads the helpers through this pointer.
        ASSERT_NE(gate->HelpersDefines, nullptr) << where;
        for (const auto& help : gate->HelpItems) {
            const auto& helpers = gate->HelpersDefines->ItemDesc;
            const auto found = std::find_if(helpers.begin(), helpers.end(),
                                            [&](const auto& helper) { return helper.Id == help.HelpItemId; });
            // Has to stop the test, since the next line reads through the iterator and the end
            // iterator must not be dereferenced.
            ASSERT_NE(found, helpers.end()) << where << " " << help.HelpItemId.ToString();
            EXPECT_NE(found->UIHelperTemplate, nullptr) << found->Name;
        }
        // A gate without help entries would pass the loop above without a single check, so an
        // empty list is refused here.
        EXPECT_FALSE(gate->HelpItems.empty()) << where;
    }
}

TEST_F(DefinitionContentTest, TheDefaultScreenLayoutPlacesEachActionOnce) {
    auto* defaults = engine.resources().Load<ScreenInputDefaults>("definitions/ScreenInputDefaults");
    ASSERT_NE(defaults, nullptr);
    std::set<Input::InputAction> actions;
    for (const ScreenInputDefaults::Control& control : defaults->Controls) {
        EXPECT_NE(control.Action, Input::InputAction::None);
        // An action placed twice makes insert report false. The number printed is the enum value
        // of that action.
        EXPECT_TRUE(actions.insert(control.Action).second) << static_cast<int>(control.Action);
    }
    // These five have to be on the screen. The layout may hold further actions, as long as none is
    // None or placed twice.
    for (Input::InputAction action :
         {Input::InputAction::MoveLeft, Input::InputAction::MoveRight, Input::InputAction::Jump,
          Input::InputAction::Shot, Input::InputAction::Use})
        EXPECT_TRUE(actions.contains(action)) << static_cast<int>(action);
}

} // namespace
} // namespace DefinitionsTests
