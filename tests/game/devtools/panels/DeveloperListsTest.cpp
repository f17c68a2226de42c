/*
 * Builds two developer panels from hand-made templates and checks them against the game's own
 * data: a level list that loads levels, and an editor that writes progress variables. MakePanel
 * creates a panel switched off, MakeLevelList or MakeEditor fills in its templates, and switching
 * it on makes the rows. Expected rows are worked out from the catalogue and the registry, so new
 * content needs no new numbers here. The tests then act on rows as a user would and read the
 * result from the active level, the progress manager or the saved file.
 */
#include "support/ShellFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel_Label.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel_Item.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ShellTests {
namespace DeveloperListsTests {
namespace {

using Assets::Scripts::DevTools::UIDeveloperLevelSelectionPanel;
using Assets::Scripts::DevTools::UIDeveloperLevelSelectionPanel_Label;
using Assets::Scripts::DevTools::UIDeveloperQuestsPanel;
using Assets::Scripts::DevTools::UIDeveloperQuestsPanel_BoolItem;
using Assets::Scripts::DevTools::UIDeveloperQuestsPanel_DropdownItem;
using Assets::Scripts::DevTools::UIDeveloperQuestsPanel_IntItem;
using Assets::Scripts::DevTools::UIDeveloperQuestsPanel_Item;
using Core::UI::UILevelSelector_LevelInfoItem;
namespace Progress = Core::CMDefines::Progress;

Host::RectTransform* Rect(Host::SceneObject& object, Host::Vector2 size, Host::Vector2 pivot = {0.5f, 0.5f}) {
    auto* rect = object.AddComponent<Host::RectTransform>();
    rect->sizeDelta = size;
    rect->pivot = pivot;
    return rect;
}

// Developer panels made under the content's common part, over the content's catalogue and registry lists,
// from templates kept under an inactive holder.
class DeveloperListsTest : public ShellTest {
protected:
    DeveloperListsTest() : application(StartApplication()) {
        templates = Host::SceneObject::Create("Templates", &Common().transform());
        // Templates made under this holder later are inactive with it, so they do not act as rows
        // themselves.
        templates->SetActive(false);
    }

    Core::UI::UICommonPart& Common() { return *application.UIController()->CommonPart; }
    Host::SceneObject* Child(Host::SceneObject& parent, const std::string& name, Host::Vector2 size = {100, 30}) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &parent.transform());
        Rect(*object, size);
        return object;
    }
    // Returns the panel still inactive: the caller must set the templates and then switch it on.
    // The content starts with no height and has its pivot at the top edge, so it grows downwards
    // as rows set its height.
    template <class T> T* MakePanel(const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &Common().transform());
        object->SetActive(false);
        Rect(*object, {600, 400});
        T* panel = object->AddComponent<T>();
        panel->Owner = &Common();
        panel->ContentPanel = Rect(*Child(*object, "Content"), {600, 0}, {0.5f, 1.0f});
        return panel;
    }

    UIDeveloperLevelSelectionPanel* MakeLevelList() {
        auto* panel = MakePanel<UIDeveloperLevelSelectionPanel>("LevelList");
        Host::SceneObject* labelObject = Child(*templates, "Label");
        // With the pivot on the left edge, the label's x is where it begins, whatever its width;
        // the test relies on that when it expects 20.
        labelObject->GetComponent<Host::RectTransform>()->pivot = {0.0f, 0.5f};
        auto* label = labelObject->AddComponent<UIDeveloperLevelSelectionPanel_Label>();
        label->Transform = labelObject->GetComponent<Host::RectTransform>();
        label->BackgroundImg = labelObject->AddComponent<Host::Image>();
        label->LabelTxt = Child(*labelObject, "Text")->AddComponent<Host::Text>();
        panel->LabelTemplate = label;
        // The button's height of 50 sets the row spacing: 50 + 20 = 70.
        Host::SceneObject* buttonObject = Child(*templates, "LevelButton", {100, 50});
        buttonObject->AddComponent<Host::Image>();
        auto* button = buttonObject->AddComponent<UILevelSelector_LevelInfoItem>();
        button->RootTransform = buttonObject->GetComponent<Host::RectTransform>();
        button->BackgroundImg = buttonObject->GetComponent<Host::Image>();
        button->TitleTxt = Child(*buttonObject, "Title")->AddComponent<Host::Text>();
        panel->LevelInfoItemTemplate = button;
        // The rows are made during this call and not in a later frame. The test with an empty
        // catalogue depends on it, as it puts the levels back right after this method returns.
        panel->sceneObject().SetActive(true);
        return panel;
    }

    UIDeveloperQuestsPanel* MakeEditor() {
        auto* panel = MakePanel<UIDeveloperQuestsPanel>("Editor");
        // Fills the two fields the three row kinds share and hands back the concrete type, so that
        // the kind's own fields can be set on the result. The item's type depends on the argument,
        // hence the template keyword before the member calls.
        const auto row = [this](const std::string& name, auto* item) {
            item->Transform = item->sceneObject().template GetComponent<Host::RectTransform>();
            item->Label = Child(item->sceneObject(), name + "Label")->template AddComponent<Host::Text>();
            return item;
        };
        auto* boolRow = row("Bool", Child(*templates, "BoolRow")->AddComponent<UIDeveloperQuestsPanel_BoolItem>());
        boolRow->Toggle = Child(boolRow->sceneObject(), "Toggle")->AddComponent<Host::Image>();
        // The icons are members of the fixture, so the tests can tell by address which one a row
        // shows.
        boolRow->TrueIcon = &trueIcon;
        boolRow->FalseIcon = &falseIcon;
        auto* intRow = row("Int", Child(*templates, "IntRow")->AddComponent<UIDeveloperQuestsPanel_IntItem>());
        intRow->ValueInput = Child(intRow->sceneObject(), "Field")->AddComponent<Host::InputField>();
        auto* listRow = row("List", Child(*templates, "ListRow")->AddComponent<UIDeveloperQuestsPanel_DropdownItem>());
        listRow->ValueInput = Child(listRow->sceneObject(), "List")->AddComponent<Host::Dropdown>();
        panel->BoolItemTemplate = boolRow;
        panel->IntItemTemplate = intRow;
        panel->DropdownItemTemplate = listRow;
        panel->sceneObject().SetActive(true);
        return panel;
    }

    // Finds the first row with this label. Null means that there is no such row or that it is of
    // another kind than T, so a test that asks for a kind also checks it.
    template <class T> static T* Row(const UIDeveloperQuestsPanel& panel, const std::string& label) {
        for (UIDeveloperQuestsPanel_Item* row : panel.CreatedItems())
            if (row->LabelText() == label) return dynamic_cast<T*>(row);
        return nullptr;
    }
    // Gives the empty id when no level is active or the active one is not a Level, so it can be
    // called at any stage of a test.
    Nodus::GuidEx ActiveId() const {
        const auto* level = dynamic_cast<const Core::Gameplay::Level*>(application.ActiveLevel());
        return level != nullptr ? level->Id() : Nodus::GuidEx::Empty;
    }
    // Looks through the data folder on each call; an empty path means that the file does not exist
    // at this moment.
    std::filesystem::path StoreFile(const std::string& name) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mData))
            if (entry.path().filename() == name) return entry.path();
        return {};
    }

    ApplicationController& application;
    Host::SceneObject* templates = nullptr;
    Host::Sprite trueIcon;
    Host::Sprite falseIcon;
};

// A row per catalogue level, h + 20 apart, in a content of (h + 20) x n + 20; a level that is not included
// and playable has a grey label and a button that loads nothing; a playable one loads at once.
TEST_F(DeveloperListsTest, TheLevelListHasARowPerCatalogueLevelAndLoadsOnlyPlayableOnes) {
    Core::LevelsDefines& catalogue = *Core::DefaultTemplatesLinker::Instance().LevelsDefines;
    const std::size_t count = catalogue.Levels.size();
    // Guards the search below, which needs one playable and one closed level to choose from.
    ASSERT_GT(count, 2u);
    UIDeveloperLevelSelectionPanel* panel = MakeLevelList();
    ASSERT_TRUE(panel->RowsMade());
    ASSERT_EQ(panel->LevelInfoItemBtns().size(), count);
    ASSERT_EQ(panel->Labels().size(), count);
    EXPECT_FLOAT_EQ(panel->ContentPanel->height(), 70.0f * static_cast<float>(count) + 20.0f);

    Core::ProgressManager& progress = Core::GameContext::Current().Progress();
    const Core::LevelDefineDesc* playable = nullptr;
    const Core::LevelDefineDesc* closed = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const Core::LevelDefineDesc& level = catalogue.Levels[i];
        const UIDeveloperLevelSelectionPanel_Label& label = *panel->Labels()[i];
        EXPECT_EQ(label.sceneObject().name(), level.Name + "_Label");
        EXPECT_EQ(label.LabelTxt->text, level.Name);
        EXPECT_FLOAT_EQ(label.Transform->anchoredPosition.x, 20.0f);
        // The width equals the content's 600 less the button's 100 and three gaps of 20.
        EXPECT_FLOAT_EQ(label.Transform->width(), 440.0f);
        // The label is placed by its middle: a gap of 20 and half of the row's 50 put the first at
        // -45, the next at -115.
        EXPECT_FLOAT_EQ(label.Transform->anchoredPosition.y, -25.0f - 70.0f * static_cast<float>(i) - 20.0f);
        const bool open = progress.IsLevelIncludedAndPlayable(level.Id);
        EXPECT_EQ(label.BackgroundImg->color, open ? Host::Color(1, 1, 1, 1) : Host::Color(0.5f, 0.5f, 0.5f, 1))
            << level.Name;
        EXPECT_EQ(panel->LevelInfoItemBtns()[i]->LevelId(), level.Id);
        // The active level is passed over, because waiting for it to become active would succeed
        // at once without a load.
        if (open && playable == nullptr && level.Id != ActiveId()) playable = &level;
        if (!open && closed == nullptr) closed = &level;
    }
    ASSERT_NE(playable, nullptr);
    ASSERT_NE(closed, nullptr);

    // Finds the button by the level's position in the catalogue, so the argument must be an
    // element of that vector itself; the address of a copy would give a meaningless index.
    const auto buttonOf = [&](const Core::LevelDefineDesc& level) {
        return panel->LevelInfoItemBtns()[static_cast<std::size_t>(&level - catalogue.Levels.data())];
    };
    const Nodus::GuidEx before = ActiveId();
    buttonOf(*closed)->ManualPressDown(nullptr);
    buttonOf(*closed)->ManualPressUp(nullptr);
    // The condition is never true, so this runs to its limit of 30 and gives a wrongly started
    // load time to show.
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(ActiveId(), before) << closed->Name << " is not playable";
    buttonOf(*playable)->ManualPressDown(nullptr);
    buttonOf(*playable)->ManualPressUp(nullptr);
    EXPECT_TRUE(RunUntil([&] { return ActiveId() == playable->Id; }, 2000)) << playable->Name;

    // Swapping empties the shared catalogue without copying it, and elements keep their addresses,
    // so the pointers found above stay valid. The levels return before the checks, as other code
    // uses the same catalogue. With no rows the height is 70 x 0 + 20 = 20.
    std::vector<Core::LevelDefineDesc> kept;
    std::swap(kept, catalogue.Levels);
    UIDeveloperLevelSelectionPanel* empty = MakeLevelList();
    std::swap(kept, catalogue.Levels);
    EXPECT_TRUE(empty->LevelInfoItemBtns().empty());
    EXPECT_FLOAT_EQ(empty->ContentPanel->height(), 20.0f);
}

// A row for every bool, int and state variable of the seven lists and none for other types; each edit is a
// saved ReloadAll write, and what cannot be stored changes nothing.
TEST_F(DeveloperListsTest, TheEditorWritesEachKindOfVariableStraightIntoTheProgressStore) {
    UIDeveloperQuestsPanel* panel = MakeEditor();
    int bools = 0;
    int ints = 0;
    int lists = 0;
    // Counts what the panel should hold straight from the registry. A comparison adds 1 or 0;
    // whatever is neither bool, int nor a hub place is expected as a dropdown.
    for (const auto* list : {&Progress::AvailableLoot(), &Progress::AvailableEvents(), &Progress::AvailableQuests(),
                             Progress::GetSecrets().get(), Progress::GetStories().get(), Progress::GetCodes().get(),
                             &Progress::AvailableAchievements()})
        for (const Core::ProgressRegistryEntry& entry : *list) {
            bools += entry.Type == Core::ProgressValueType::Bool;
            ints += entry.Type == Core::ProgressValueType::Int;
            lists += entry.Type != Core::ProgressValueType::Bool && entry.Type != Core::ProgressValueType::Int &&
                     entry.Type != Core::ProgressValueType::PlaceInHubLevel;
        }
    // The product is above zero only if there is at least one of each kind, so that no later count
    // passes by comparing 0 with 0.
    EXPECT_GT(bools * ints * lists, 0);
    EXPECT_EQ(panel->Counts().Bool, bools);
    EXPECT_EQ(panel->Counts().Int, ints);
    EXPECT_EQ(panel->Counts().Dropdown, lists);
    EXPECT_EQ(panel->CreatedItems().size(), static_cast<std::size_t>(bools + ints + lists));
    EXPECT_EQ(Row<UIDeveloperQuestsPanel_Item>(*panel, "CurrentHub"), nullptr) << "a hub id has no row";

    Core::ProgressManager& progress = Core::GameContext::Current().Progress();
    // Records each change in order for the comparison at the end of the test. The subscription
    // must stay in scope until then.
    std::vector<std::pair<Nodus::GuidEx, Core::ProgressEventType>> told;
    Nodus::Subscription changes = progress.OnProgressChanged().Subscribe(
        [&told](Nodus::GuidEx key, Core::ProgressEventType type) { told.emplace_back(key, type); });
    const std::filesystem::path store = StoreFile("UserProgressInfo.dat");

    auto* post = Row<UIDeveloperQuestsPanel_BoolItem>(*panel, "Post.Activated");
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->Toggle->sprite, &falseIcon);
    // The file may not exist before the first write. Removing it if it does makes its presence
    // after the click proof that the click saved.
    if (!store.empty()) std::filesystem::remove(store);
    Host::PointerEventData click;
    post->OnPointerClick(click);
    EXPECT_TRUE(progress.GetBoolVariable(Progress::Part2::Post::Activated));
    EXPECT_EQ(post->Toggle->sprite, &trueIcon);
    EXPECT_FALSE(StoreFile("UserProgressInfo.dat").empty()) << "the write is saved";
    post->OnPointerClick(click);
    EXPECT_FALSE(progress.GetBoolVariable(Progress::Part2::Post::Activated)) << "two clicks bring it back";
    EXPECT_EQ(post->Toggle->sprite, &falseIcon);

    auto* reducer = Row<UIDeveloperQuestsPanel_IntItem>(*panel, "BigDoor.ReducerRepair");
    ASSERT_NE(reducer, nullptr);
    EXPECT_EQ(reducer->ValueInput->text(), "0");
    // A negative number is accepted, and it gives the rejected texts below a value other than the
    // default 0 to leave untouched.
    reducer->ValueInput->EndEdit("-3");
    EXPECT_EQ(progress.GetIntVariable(Progress::Part1::BigDoor::ReducerRepair), -3);
    // None of these is read in part: 4x does not become 4, and 99999999999 is beyond a 32-bit int,
    // whose largest value is 2147483647. The field keeps what was typed, so at this point it shows
    // something other than the stored -3.
    for (const char* text : {"abc", "", "4x", "99999999999", "--3"}) {
        reducer->ValueInput->EndEdit(text);
        EXPECT_EQ(progress.GetIntVariable(Progress::Part1::BigDoor::ReducerRepair), -3) << text;
        EXPECT_EQ(reducer->ValueInput->text(), text) << "the text stays in the field";
    }

    auto* pump = Row<UIDeveloperQuestsPanel_DropdownItem>(*panel, "Flooding.PumpStatus");
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->ValueInput->options(), (std::vector<std::string>{"Broken", "Fix", "Works"}));
    EXPECT_TRUE(pump->ValueInput->Pick("Works"));
    EXPECT_EQ(progress.GetRepairState(Progress::Part3::Flooding::PumpStatus), Core::RepairState::Works);
    // Written past the editor, with a number that none of the three options stands for. Showing
    // the panel then has to read it and leave the dropdown at index 2, which is Works from the
    // pick before.
    progress.SetIntVariable(Progress::Part3::Flooding::PumpStatus, 7, Core::ProgressEventType::Normal);
    application.UIController()->Show(panel);
    EXPECT_EQ(pump->ValueInput->value(), 2) << "a value that is no member keeps the selection";
    // The field last held the rejected --3; showing replaces it with the stored value.
    EXPECT_EQ(reducer->ValueInput->text(), "-3") << "showing reads the values again";

    // Leaves out the last change, the test's own direct write of 7. The four left are two clicks,
    // one number and one pick: the five rejected texts told nothing. A write caused by showing the
    // panel would come after the 7 and break the match.
    const std::vector<std::pair<Nodus::GuidEx, Core::ProgressEventType>> edits(told.begin(), told.end() - 1);
    EXPECT_EQ(edits, (std::vector<std::pair<Nodus::GuidEx, Core::ProgressEventType>>{
                         {Progress::Part2::Post::Activated, Core::ProgressEventType::ReloadAll},
                         {Progress::Part2::Post::Activated, Core::ProgressEventType::ReloadAll},
                         {Progress::Part1::BigDoor::ReducerRepair, Core::ProgressEventType::ReloadAll},
                         {Progress::Part3::Flooding::PumpStatus, Core::ProgressEventType::ReloadAll}}));
}

} // namespace
} // namespace DeveloperListsTests
} // namespace ShellTests
