/*
 * Checks the level map screen bottom-up: the short names of levels, then one level button, then a
 * gate between groups of levels, then the whole panel with its scrolling, navigation and start-up
 * report. Three fixtures build their objects by hand and feed them through the shared progress
 * state, so a test changes quests or records first and then reads skins, colours, labels or the
 * selected level. The objects are wired while inactive or before their ManualAwake call, because
 * that wiring is what the later calls work on. In the panel tests the terminal outlives the panel,
 * which lets a second showing be compared with the first.
 */
#include "support/LevelFixture.h"
#include "support/ProgressRulesFixture.h"

#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/UISeparator_HelpersDefines.h"
#include "game/devtools/GameRunner.h"
#include "game/devtools/IRunReport.h"
#include "game/devtools/LevelMapReport.h"
#include "game/devtools/RunSections.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UINavigation.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_HelpItem.h"
#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/CanvasRenderer.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "game/utils/BoundsRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace LevelMapTests {
namespace {

using namespace Assets::Scripts::Core;
namespace Progress = CMDefines::Progress;
using Nodus::GuidEx;
using Assets::Scripts::LevelObjects::Models::Static::Interactive::LevelSelectorModel;

// The ids come from the game's own progress definitions, so the access rules that open levels
// after a quest apply to them; the names and loot totals come from the catalogue each fixture
// fills.
const GuidEx kS01 = Progress::Part1::Education::S01LevelId;
const GuidEx kS02 = Progress::Part1::Education::S02LevelId;
const GuidEx kB01 = Progress::Part1::WeldingMachine::B01LevelId;

TEST(LevelMapNameTest, TheShortNameIsTheCodeBeforeAHyphenAtTheFourthUnit) {
    // The last case separates characters from bytes: the accented letter takes two bytes in UTF-8,
    // so the hyphen is at byte offset 4 but at unit offset 3, and the name is still accepted. Its
    // literal is split because a hex escape would otherwise swallow the digits "01" that follow
    // it.
    const struct {
        const char* full;
        const char* shortName;
    } cases[] = {{"S01-First steps", "S01"}, {"S01-", "S01"}, {"S1-Short", "?!"}, {"S001-Long", "?!"},
                 {"S01 no hyphen", "?!"}, {"", "?!"}, {"-S01", "?!"}, {"\xC3\xA9" "01-Accent", "\xC3\xA9" "01"}};
    for (const auto& c : cases) EXPECT_EQ(UI::UILevelSelectorPanel::GetShortName(c.full), c.shortName) << c.full;
}

// A level button with every skin, icon and medal image, over the progress of a catalogue of the test's own.
class LevelButtonTest : public Tests::ProgressRulesTest {
protected:
    LevelButtonTest() {
        LevelDefineDesc& level = AddLevel("S01-First steps", kS01);
        // The table of looks relies on this total: a record with 4 pieces of loot earns the full
        // medal, one with 1 piece gets the empty one.
        level.AvailableLoot = 4;
        // The limits are upper bounds in seconds with the best medal first: a best time of 5 falls
        // within 10 and gives gold, while 15 misses 10 but falls within 20 and gives silver.
        level.GoldRunTime = 10.0f;
        level.SilverRunTime = 20.0f;
        level.BronzeRunTime = 30.0f;
        clip.SetName("Open");
        clip.length = 1.0f;

        Host::SceneObject* object = Host::SceneObject::Create("Button");
        auto* anchorObject = Host::SceneObject::Create("Anchor");
        anchor = anchorObject->AddComponent<UI::UILevelSelector_LevelInfoItemAnchor>();
        anchor->LevelId = kS01;
        // The object stays inactive until its skins, icons and clip are assigned, so nothing that
        // activation sets off meets a half-wired button.
        object->SetActive(false);
        button = object->AddComponent<UI::UILevelSelector_LevelInfoItem>();
        button->BottomHideSkin = Child(object, "BottomHide");
        button->BottomInfoSkin = Child(object, "BottomInfo");
        button->HideSkinImg = Image(object);
        button->AllLootCollectedAchievementImg = Image(object);
        button->AllSecretsFoundAchievementImg = Image(object);
        button->RunTimeAchievementImg = Image(object);
        // Each icon is a separate empty sprite of the fixture, and the tests tell them apart by
        // address alone.
        button->HideSkinLockedIcon = &locked;
        button->HideSkinUnknownIcon = &unknown;
        button->HideSkinNotCompletedIcon = &notCompleted;
        button->HideSkinBreakIcon = &breakIcon;
        button->AllLootCollectedAchievementNoneIcon = &lootNone;
        button->AllLootCollectedAchievementAllFoundIcon = &lootAll;
        button->RunTimeAchievementNone = &timeNone;
        button->RunTimeAchievementGold = &gold;
        button->RunTimeAchievementSilver = &silver;
        button->RunTimeAchievementBronze = &bronze;
        animation = object->AddComponent<Host::Animation>();
        // The clip is both in the animation's list and the button's OpenClip; the tests look up
        // its state by the name "Open" given above.
        animation->clips = {&clip};
        button->Animation = animation;
        button->OpenClip = &clip;
        object->SetActive(true);
        Start();
        // ManualAwake comes after the wiring and before the anchor is set. The anchor carries the
        // level id, which ties the button to the records of S01.
        button->ManualAwake();
        button->SetAnchorItem(anchor);
    }

    static Host::SceneObject* Child(Host::SceneObject* parent, const std::string& name) {
        return Host::SceneObject::Create(name, &parent->transform());
    }
    static Host::Image* Image(Host::SceneObject* parent) {
        return Child(parent, "Image")->AddComponent<Host::Image>();
    }
    // Normalised time runs from 0 at the clip's start to 1 at its end, whatever its length in
    // seconds.
    float ClipTime() const { return button->OpenClipCache().NormalizedTime(); }

    Host::Sprite locked, unknown, notCompleted, breakIcon, lootNone, lootAll, timeNone, gold, silver, bronze;
    Host::AnimationClip clip;
    Host::Animation* animation = nullptr;
    UI::UILevelSelector_LevelInfoItemAnchor* anchor = nullptr;
    UI::UILevelSelector_LevelInfoItem* button = nullptr;
};

TEST_F(LevelButtonTest, TheLookFollowsAccessAndTheBestRunAndALockedPassedLevelKeepsItsMedals) {
    struct Case {
        const char* name;
        LevelAccessState access;
        std::optional<Storage::UserLevelInfo> record;
        bool infoShown;
        Host::Sprite* hideIcon;
        Host::Sprite* timeMedal;
        Host::Sprite* lootMedal;
    };
    // Builds on the shared Record helper and adds the elapsed time. A best time left empty means
    // the level was entered but not completed.
    const auto record = [](float elapsed, std::int32_t deaths, std::optional<float> best, std::int32_t loot) {
        Storage::UserLevelInfo info = Record(kS01, deaths, best, loot);
        info.ElapsedTime = elapsed;
        return info;
    };
    // Lock state wins for the icon, then the record decides: no record gives the unknown icon, no
    // deaths the break icon, and deaths the not-completed icon. The bottom skin depends on a best
    // time alone, so the last row shows medals and the locked icon together. The medal columns of
    // rows without a best time are not compared.
    const Case cases[] = {
        {"never entered", LevelAccessState::Open, std::nullopt, false, &unknown, &timeNone, nullptr},
        {"entered, no death", LevelAccessState::Open, record(3.0f, 0, {}, 1), false, &breakIcon, &timeNone, nullptr},
        {"entered, died", LevelAccessState::Open, record(3.0f, 2, {}, 1), false, &notCompleted, &timeNone, nullptr},
        {"passed", LevelAccessState::Open, record(9.0f, 1, 15.0f, 4), true, &notCompleted, &silver, &lootAll},
        {"locked, never entered", LevelAccessState::Locked, std::nullopt, false, &locked, &timeNone, nullptr},
        {"locked, passed", LevelAccessState::Locked, record(9.0f, 0, 5.0f, 1), true, &locked, &gold, &lootNone},
    };
    for (const Case& c : cases) {
        // A row without a record passes an empty list, so the record of the previous row must not
        // carry over; "locked, never entered" directly follows a passed level and would otherwise
        // show its medals.
        SetRecords(c.record ? std::vector<Storage::UserLevelInfo>{*c.record} : std::vector<Storage::UserLevelInfo>{});
        // The second argument says whether the level has just opened; false keeps the opening
        // animation out of this table.
        button->UpdateSkin(c.access, false);
        EXPECT_EQ(button->BottomInfoSkin->activeSelf(), c.infoShown) << c.name;
        EXPECT_EQ(button->BottomHideSkin->activeSelf(), !c.infoShown) << c.name;
        EXPECT_EQ(button->HideSkinImg->sprite, c.hideIcon) << c.name;
        // The medals are set only for a completed level: otherwise they stay hidden under the bottom skin.
        if (c.infoShown) {
            EXPECT_EQ(button->RunTimeAchievementImg->sprite, c.timeMedal) << c.name;
            EXPECT_EQ(button->AllLootCollectedAchievementImg->sprite, c.lootMedal) << c.name;
            // No unique items in the level: that medal has nothing to show.
            EXPECT_FALSE(button->AllSecretsFoundAchievementImg->sceneObject().activeSelf()) << c.name;
        }
        const Host::Color background = c.access == LevelAccessState::Open
                                           ? UI::UILevelSelector_LevelInfoItem::BackgroundOpenColor
                                           : UI::UILevelSelector_LevelInfoItem::BackgroundLockColor;
        // Normal and pressed colours match, so pressing a button does not change its background;
        // the icon takes the same tint.
        EXPECT_EQ(button->NormalColor, background) << c.name;
        EXPECT_EQ(button->PressedColor, background) << c.name;
        EXPECT_EQ(button->HideSkinImg->color, background) << c.name;
    }
}

TEST_F(LevelButtonTest, TheOpeningClipStartsWhenJustOpenedAndIsFrozenAtAnEndOtherwise) {
    // The fixture assigns no title label, so the UpdateSkin calls in this file also show that a
    // button works without one.
    EXPECT_EQ(button->TitleTxt, nullptr);
    button->UpdateSkin(LevelAccessState::Open, false);
    // An open level that did not just open shows the finished pose: time 1 with speed 0, so later
    // frames leave it there.
    EXPECT_EQ(ClipTime(), 1.0f);
    EXPECT_EQ(animation->GetState("Open")->speed, 0.0f);
    // Access outranks the just-opened flag. The time goes from 1 back to 0, which is the closed
    // pose.
    button->UpdateSkin(LevelAccessState::Locked, true);
    EXPECT_EQ(ClipTime(), 0.0f) << "a locked level never plays it";
    button->UpdateSkin(LevelAccessState::Open, true);
    EXPECT_EQ(ClipTime(), 0.0f);
    // The time alone cannot tell a playing clip from a locked level, as both read 0 here; the
    // speed of 1 does.
    EXPECT_EQ(animation->GetState("Open")->speed, 1.0f);

    // With no length there is nothing to play through, so even a just-opened level goes straight
    // to normalised time 1 instead of staying at the start.
    clip.length = 0.0f;
    button->UpdateSkin(LevelAccessState::Open, true);
    EXPECT_EQ(ClipTime(), 1.0f) << "a clip without length shows its end at once";
}

TEST_F(LevelButtonTest, SelectionPulsesTheColourAndDeselectionMakesItWhiteAgain) {
    button->Selected(true);
    // At the pulse's start the colour is half way to the selection colour.
    const Host::Color& pulse = UI::UILevelSelector_LevelInfoItem::SelectionEffectColor;
    // Half way from white to the selection colour, channel by channel: a channel of 0.2 would give
    // 1 + 0.5 * (0.2 - 1) = 0.6.
    EXPECT_FLOAT_EQ(button->ColorMultiplier.r, 1.0f + 0.5f * (pulse.r - 1.0f));
    EXPECT_FLOAT_EQ(button->ColorMultiplier.b, 1.0f + 0.5f * (pulse.b - 1.0f));
    EXPECT_TRUE(button->Selected());
    // Selecting twice and deselecting once must still clear the selection: it is a flag, not a
    // count. The colour is compared exactly, so no remainder of the pulse may be left in it.
    button->Selected(true);
    button->Selected(false);
    EXPECT_EQ(button->ColorMultiplier, Host::Color(1, 1, 1, 1));
    EXPECT_FALSE(button->Selected());
}

// A gate of two quest entries and two help characters (and one the catalogue lacks), available after a quest.
class GateTest : public Tests::ProgressRulesTest {
protected:
    GateTest() {
        // The game's classes are declared before Start, and the gate and its templates are created
        // after it.
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Start();
        // Templates lie in the scene, inactive.
        entryTemplate = Host::SceneObject::Create("Entry");
        entryTemplate->SetActive(false);
        auto* entry = entryTemplate->AddComponent<UI::UILevelSelector_SeparatorItem_Item>();
        // The three skins are children of the template, and Look() reads which of them is active
        // on each instance made from it.
        entry->NotAvailableSkin = Host::SceneObject::Create("NotAvailable", &entryTemplate->transform());
        entry->NotCompleteSkin = Host::SceneObject::Create("NotComplete", &entryTemplate->transform());
        entry->CompleteSkin = Host::SceneObject::Create("Complete", &entryTemplate->transform());
        for (int i = 0; i < 2; ++i) {
            Host::SceneObject* helper = Host::SceneObject::Create("Helper");
            helper->SetActive(false);
            helper->AddComponent<UI::UILevelSelector_SeparatorItem_HelpItem>();
            // A catalogue entry pairs a helper's id with its own template, so the gate can find
            // what to instantiate for the ids in its HelpItems.
            helpers.ItemDesc.push_back({"Helper", kHelper[i], helper});
        }

        Host::SceneObject* object = Host::SceneObject::Create("Gate");
        gate = object->AddComponent<UI::UILevelSelector_SeparatorItem>();
        // The renderer sits on the gate's own object, and its colour is how the tests see the
        // gate's tint.
        renderer = object->AddComponent<Host::CanvasRenderer>();
        gate->AvailableId = kAvailable;
        gate->AvailableColor = {1, 1, 1, 1};
        gate->NotAvailableColor = {0.2f, 0.2f, 0.2f, 1};
        gate->QuestItemTemplate = entry;
        gate->HelpersDefines = &helpers;
        // Each entry has an id of its own and the quest that marks it complete; the tests drive
        // the entries through those quests.
        gate->Items = {{UI::UILevelSelector_SeparatorItem::ItemType::QuestItem, GuidEx(0x61, 0, 0, 1), kDelivered[0], {}},
                       {UI::UILevelSelector_SeparatorItem::ItemType::QuestItem, GuidEx(0x61, 0, 0, 2), kDelivered[1], {}}};
        // The middle id has no catalogue entry and gets no instance. The two real helpers are
        // therefore instances 0 and 1, although the second of them is the third item here.
        gate->HelpItems = {{kHelper[0], kTold[0]}, {GuidEx(0x61, 0, 0, 9), kTold[0]}, {kHelper[1], kTold[1]}};
        // Must come last: the instances are built from the items, template and catalogue assigned
        // above.
        gate->ManualAwake();
    }

    // The entries' states as N (not available), n (not complete) or C, then the shown helpers' indexes.
    std::string Look() const {
        // The skins are tested from complete down to not available, and '?' stands for an entry
        // with none of them active. With both entries complete and the second helper showing, the
        // result is "CC 1"; the space is there even when no helper is shown, as in "NN ".
        std::string look;
        for (const auto& [info, entry] : gate->ItemInstances())
            look += entry->CompleteSkin->activeSelf()      ? 'C'
                    : entry->NotCompleteSkin->activeSelf() ? 'n'
                    : entry->NotAvailableSkin->activeSelf() ? 'N'
                                                            : '?';
        look += ' ';
        for (std::size_t i = 0; i < gate->HelpItemInstances().size(); ++i)
            if (gate->HelpItemInstances()[i].second->sceneObject().activeSelf()) look += std::to_string(i);
        return look;
    }

    // These are made-up quest and helper ids. kAvailable makes the gate available, kDelivered
    // completes the entries, kTold marks a helper as having spoken, and kUnlock is put to use at
    // the end of the test.
    const GuidEx kAvailable{0x62, 0, 0, 1};
    const GuidEx kUnlock{0x62, 0, 0, 2};
    const GuidEx kDelivered[2] = {{0x62, 0, 0, 3}, {0x62, 0, 0, 4}};
    const GuidEx kHelper[2] = {{0x62, 0, 0, 5}, {0x62, 0, 0, 6}};
    const GuidEx kTold[2] = {{0x62, 0, 0, 7}, {0x62, 0, 0, 8}};
    Host::SceneObject* entryTemplate = nullptr;
    // The gate keeps a pointer to this catalogue, so it is a member and not a local of the
    // constructor.
    UISeparator_HelpersDefines helpers;
    UI::UILevelSelector_SeparatorItem* gate = nullptr;
    Host::CanvasRenderer* renderer = nullptr;
};

TEST_F(GateTest, EntriesOpenTheGateAndTheHelpersSpeakInTurnOnceItIsOpen) {
    // Asserted, not merely expected, because Look() and the table below depend on exactly two
    // entries and two helpers.
    ASSERT_EQ(gate->ItemInstances().size(), 2u);
    ASSERT_EQ(gate->HelpItemInstances().size(), 2u) << "a helper missing from the catalogue is left out";
    ProgressManager& progress = GameContext::Current().Progress();
    // Availability comes first: with both deliveries done but kAvailable missing, the entries
    // still read N and the gate stays closed and tinted. Once open, the first helper not yet told
    // is shown alone; with only kTold[1] done that is still helper 0, and with both done there is
    // none.
    const struct {
        std::vector<GuidEx> done;
        bool open;
        const char* look;
        bool tinted;
    } cases[] = {
        {{}, false, "NN ", true},
        {{kDelivered[0], kDelivered[1]}, false, "NN ", true},
        {{kAvailable}, false, "nn ", false},
        {{kAvailable, kDelivered[1]}, false, "nC ", false},
        {{kAvailable, kDelivered[0], kDelivered[1]}, true, "CC 0", false},
        {{kAvailable, kDelivered[0], kDelivered[1], kTold[0]}, true, "CC 1", false},
        {{kAvailable, kDelivered[0], kDelivered[1], kTold[1]}, true, "CC 0", false},
        {{kAvailable, kDelivered[0], kDelivered[1], kTold[0], kTold[1]}, true, "CC ", false},
    };
    for (const auto& c : cases) {
        // All quests are reset before each row, so a row does not depend on the one before it. No
        // refresh is requested from the gate between the quest changes and the checks.
        for (const GuidEx& key : {kAvailable, kDelivered[0], kDelivered[1], kTold[0], kTold[1]}) progress.ResetQuest(key);
        for (const GuidEx& key : c.done) progress.CompleteQuest(key);
        EXPECT_EQ(gate->IsComplete(), c.open) << c.look;
        EXPECT_EQ(Look(), c.look);
        EXPECT_EQ(renderer->color, c.tinted ? gate->NotAvailableColor : gate->AvailableColor) << c.look;
    }

    // With an unlock quest the entries no longer decide.
    gate->UnlockId = kUnlock;
    // The last row left both entries complete, which was enough to open the gate until the unlock
    // quest was set.
    EXPECT_FALSE(gate->IsComplete());
    // Undoing a delivery proves the other direction too: the gate opens on the unlock quest
    // although one entry is incomplete again.
    progress.ResetQuest(kDelivered[0]);
    progress.CompleteQuest(kUnlock);
    EXPECT_TRUE(gate->IsComplete());
    // The entry skins go on following their own quests. No helper appears because both kTold
    // quests are still done from the last row.
    EXPECT_EQ(Look(), "nC ");
}


const GuidEx kB03 = Progress::Part1::WeldingMachine::B03LevelId;
// An id that is not added to the catalogue; its anchor stands for a level the game knows nothing
// about.
const GuidEx kGhost{0x63, 0, 0, 1};

// The level map over the hub terminal of a level: a 100 by 100 view over a map 400 by 300 whose top left
// corner is its pivot, with anchors of S01, S02 and B03 along it, one of a level the catalogue lacks, and an
// open gate between the groups.
class LevelPanelTest : public Tests::ProgressRulesTest {
protected:
    LevelPanelTest() {
        Assets::Scripts::DeclareGameClasses(engine.classes());
        LevelDefineDesc& s01 = AddLevel("S01-First steps", kS01);
        // Set before the next AddLevel call, so the reference is not used after the catalogue has
        // grown. This is the 5 in the "2/5" expected later.
        s01.AvailableLoot = 5;
        AddLevel("S02-Second steps", kS02);
        AddLevel("B03-Third steps", kB03);
        Start();

        Host::SceneObject* levelObject = Host::SceneObject::Create("Level");
        level = levelObject->AddComponent<GameplayTests::TestLevel>();
        // The terminal is placed under this root, so it belongs to the level and remains when a
        // panel is destroyed.
        level->Root = Host::SceneObject::Create("Root", &levelObject->transform());
        Host::SceneObject* terminalObject = Host::SceneObject::Create("Selector", &level->Root->transform());
        terminal = terminalObject->AddComponent<LevelSelectorModel>();
        terminal->Rect = terminalObject->AddComponent<Assets::Scripts::Utils::BoundsRect>();

        // The template is owned by the fixture through the unique_ptr, and the panel receives a
        // plain pointer to its button component; it has to outlive the panels made from it.
        buttonTemplate = std::make_unique<Host::SceneObject>("Button");
        auto* buttonRect = buttonTemplate->AddComponent<Host::RectTransform>();
        buttonRect->sizeDelta = {10, 10};
        buttonTemplate->AddComponent<UI::UILevelSelector_LevelInfoItem>()->RootTransform = buttonRect;
    }
    ~LevelPanelTest() override {
        // Tears down only what Show() brought up. This runs before the base fixture's destructor,
        // while the engine the level lives in still exists.
        if (up) level->TearDown();
    }

    // A panel made and shown, its scrolls recorded from the showing on.
    UI::UILevelSelectorPanel& Show(ProgressEventType mode = ProgressEventType::Normal) {
        // A test may call Show() again after Hide(). The level is brought up on the first call
        // alone, while the panel is built anew each time.
        if (!up) {
            level->BringUp();
            up = true;
        }
        Host::SceneObject* object = Object("Map", nullptr, {100, 100});
        object->SetActive(false);
        panel = object->AddComponent<UI::UILevelSelectorPanel>();
        panel->AccessChangingMode = mode;
        Host::SceneObject* viewport = Object("Viewport", &object->transform(), {100, 100});
        Host::SceneObject* content = Object("Content", &viewport->transform(), {400, 300});
        auto* contentRect = content->GetComponent<Host::RectTransform>();
        // With anchors and pivot at the top left, the content's left edge lines up with the view's
        // at scroll 0. The content is 400 wide and the view 100, which leaves 300 to scroll: a
        // target at x is centred at (x - 50) / 300.
        contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0, 1};
        scroll = object->AddComponent<UI::ScrollRectExtended>();
        scroll->viewport = viewport->GetComponent<Host::RectTransform>();
        scroll->content = contentRect;
        scroll->horizontal = true;
        std::vector<UI::UILevelSelector_LevelInfoItemAnchor*> anchors;
        // The order matters for the links below, which go by index: 0 is S01, 1 is S02, 2 the
        // unknown level and 3 B03.
        for (const auto& [id, x] : {std::pair{kS01, 260.0f}, std::pair{kS02, 350.0f}, std::pair{kGhost, 100.0f},
                                    std::pair{kB03, 50.0f}}) {
            anchors.push_back(Place(content, "Anchor", x)->AddComponent<UI::UILevelSelector_LevelInfoItemAnchor>());
            anchors.back()->LevelId = id;
        }
        // The links are deliberately incomplete: S01 has just a right neighbour and S02 has none
        // above or to the right, so the navigation test meets both linked and missing sides.
        anchors[0]->Right = anchors[1];
        anchors[1]->Left = anchors[0];
        anchors[1]->Bottom = anchors[3];
        gate = Place(content, "Gate", 300.0f)->AddComponent<UI::UILevelSelector_SeparatorItem>();
        gate->MyRectTransform = gate->sceneObject().GetComponent<Host::RectTransform>();
        // The gate has no entries and no unlock quest, so completing this quest is enough to open
        // it.
        gate->AvailableId = Progress::Part1::Glue::Intro;
        panel->Separators = {gate};
        panel->LevelsPanelRoot = contentRect;
        panel->ScrollRect = scroll;
        panel->LevelInfoItemTemplate = buttonTemplate->GetComponent<UI::UILevelSelector_LevelInfoItem>();
        panel->CloseBtn = Object("Close", &object->transform(), {10, 10})->AddComponent<UI::UIButton>();
        panel->SelectLevelBtn = Object("Play", &object->transform(), {10, 10})->AddComponent<UI::UIButton>();
        panel->StatsInfoGroup = Host::SceneObject::Create("Stats", &object->transform());
        panel->BestTimeGroup = Host::SceneObject::Create("BestTime", &object->transform());
        panel->LevelNameLabel = Label(object, "Name");
        panel->BestTimeLabel = Label(object, "Time");
        panel->DeathsCountLabel = Label(object, "Deaths");
        panel->LootFoundCountLabel = Label(object, "Loot");
        panel->LevelNotPlayingIcon = Host::SceneObject::Create("NotPlaying", &object->transform())->AddComponent<Host::Image>();
        panel->LockedLevelPreview = &lockedPreview;
        panel->UnknownLevelPreview = &unknownPreview;
        object->SetActive(true);
        // Cleared after activation and before the listener is added, so the list holds just the
        // scrolls caused by Show() and whatever follows it.
        scrolls.clear();
        scroll->onValueChanged.Add([this](Host::Vector2 value) { scrolls.push_back(value.x); });
        // The selector comes before Show(), which reads the access and puts the selection into
        // this terminal.
        panel->SetSelector(terminal);
        panel->Show(nullptr);
        return *panel;
    }

    static Host::SceneObject* Object(const std::string& name, Host::Transform* parent, Host::Vector2 size) {
        Host::SceneObject* object = Host::SceneObject::Create(name, parent);
        object->AddComponent<Host::RectTransform>()->sizeDelta = size;
        return object;
    }
    static Host::SceneObject* Place(Host::SceneObject* content, const std::string& name, float x) {
        Host::SceneObject* object = Object(name, &content->transform(), {10, 10});
        auto* rect = object->GetComponent<Host::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 1};
        // Anchored to the content's top left, so x is measured from the left edge; y is half of
        // the 300 height and plays no part in the horizontal scroll.
        rect->anchoredPosition = {x, -150.0f};
        return object;
    }
    static Host::Text* Label(Host::SceneObject* parent, const std::string& name) {
        return Host::SceneObject::Create(name, &parent->transform())->AddComponent<Host::Text>();
    }
    // Looks among the buttons of the current panel, so the result is valid only until Hide(); an
    // id without a button gives null.
    UI::UILevelSelector_LevelInfoItem* Button(const GuidEx& id) const {
        for (UI::UILevelSelector_LevelInfoItem* button : panel->LevelInfoItemBtns())
            if (button->LevelId() == id) return button;
        return nullptr;
    }
    // The selected buttons' levels.
    std::vector<GuidEx> Selected() const {
        std::vector<GuidEx> selected;
        for (UI::UILevelSelector_LevelInfoItem* button : panel->LevelInfoItemBtns())
            if (button->Selected()) selected.push_back(button->LevelId());
        return selected;
    }
    static std::vector<GuidEx> Opened(const GuidEx& quest) {
        std::vector<GuidEx> levels;
        // Lists all levels open now, in the order of the access list, or nothing while the quest
        // is incomplete. It equals the just-opened list only if no level was open before the
        // quest.
        for (const auto& entry : GameContext::Current().Progress().GetLevelsAccess())
            if (GameContext::Current().Progress().IsQuestCompleted(quest) && entry.State == LevelAccessState::Open)
                levels.push_back(entry.LevelId);
        return levels;
    }
    void Hide() {
        // The panel is closed in two steps and then destroyed at once, so the next Show() cannot
        // find remains of it. Both panel and scroll point at destroyed objects until then.
        panel->Deactivate();
        panel->Hide();
        Host::DestroyImmediate(&panel->sceneObject());
    }

    GameplayTests::TestLevel* level = nullptr;
    LevelSelectorModel* terminal = nullptr;
    std::unique_ptr<Host::SceneObject> buttonTemplate;
    UI::UILevelSelectorPanel* panel = nullptr;
    UI::ScrollRectExtended* scroll = nullptr;
    UI::UILevelSelector_SeparatorItem* gate = nullptr;
    Host::Sprite lockedPreview, unknownPreview;
    std::vector<float> scrolls;
    bool up = false;
};

TEST_F(LevelPanelTest, TheFirstShowingOfAGameAnimatesEverythingOpenThenCentresOnTheSelection) {
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    std::ostringstream out;
    std::ostringstream err;
    const Assets::Scripts::DevTools::GameOptions options;
    Assets::Scripts::DevTools::RunSections sections(out);
    Assets::Scripts::DevTools::RunContext run{engine, options, out, err, {}, sections};
    Assets::Scripts::DevTools::LevelMapReport report(out);
    // The report has to be attached before Show(), since it writes its lines about the first
    // showing into out.
    report.StoresRead(run);
    UI::UILevelSelectorPanel& map = Show();
    // The counts cover the map's four buttons, not all levels: S01 and S02 are open, B03 and the
    // unknown one are not. Loot totals read "?" because S01 has not been completed.
    EXPECT_EQ(out.str(), "level map at start-up: 4 levels, 2 open, 2 just opened, 1 gates open; selected S01-First steps\n"
                         "level info at start-up: S01-First steps, open, best none, deaths 0, loot 0/?, items 0/?\n");
    ASSERT_EQ(map.LevelInfoItemBtns().size(), 4u) << "the anchor of a level the catalogue lacks still gets a button";
    EXPECT_EQ(map.JustOpenedLevels(), Opened(Progress::Part1::Glue::Intro));
    // The access rules reach beyond the three levels in the catalogue, hence eleven here against
    // two in the report. The middle one is index 5.
    EXPECT_EQ(map.JustOpenedLevels().size(), 11u);
    EXPECT_EQ(map.JustOpenedSeparators(), std::vector<GuidEx>{Progress::Part1::Glue::Intro});
    // The middle one of the eleven has no button; the gate and then the selection (the first open level) do.
    ASSERT_EQ(scrolls.size(), 2u);
    // The gate at 300 gives 250 / 300, about 0.833, and S01 at 260 gives 210 / 300 = 0.7. The
    // selection comes last, so it decides where the map rests.
    EXPECT_NEAR(scrolls[0], (300.0f - 50.0f) / 300.0f, 0.001f);
    EXPECT_NEAR(scrolls[1], (260.0f - 50.0f) / 300.0f, 0.001f);
    EXPECT_FALSE(scroll->Gliding()) << "the scrolls of a showing jump";
    EXPECT_EQ(terminal->SelectedLevelId, kS01);
    // The panel's Selected() is the cursor's target, while the fixture's Selected() lists the
    // highlighted buttons; the two must agree here.
    EXPECT_EQ(map.Selected(), Button(kS01));
    EXPECT_EQ(Selected(), std::vector<GuidEx>{kS01});
    EXPECT_EQ(map.ShownLevelId(), kS01);
    EXPECT_TRUE(map.SelectLevelBtn->enabled());
    EXPECT_EQ(Button(kGhost)->NormalColor, UI::UILevelSelector_LevelInfoItem::BackgroundLockColor);
    const std::vector<std::string> warnings = LogTexts(Host::LogKind::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& text) { return text.find(kGhost.ToString()) != std::string::npos; }),
              1);

    // The next showing animates only what opened since; while shown, an opening glides to its middle level.
    Hide();
    ClearLogs();
    // The same report goes on writing into this stream, so it is emptied to hold the second
    // showing's text alone.
    out.str("");
    UI::UILevelSelectorPanel& again = Show();
    EXPECT_EQ(out.str(), "level map at start-up: 4 levels, 2 open, 0 just opened, 1 gates open; selected S01-First steps\n")
        << "the same information is not told again";
    // What was animated is remembered outside the destroyed panel, so a new panel over the same
    // progress has nothing left to animate.
    EXPECT_TRUE(again.JustOpenedLevels().empty());
    EXPECT_TRUE(again.JustOpenedSeparators().empty());
    EXPECT_TRUE(LogTexts(Host::LogKind::Warning).empty()) << "a missing level is told once in a game";
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::WeldingMachine::Intro);
    // Six levels have two middles, indexes 2 and 3, and the lower one is used: (6 - 1) / 2 = 2 in
    // whole numbers.
    ASSERT_EQ(again.JustOpenedLevels().size(), 6u);
    EXPECT_EQ(again.JustOpenedLevels()[2], kB03) << "the earlier of the two middles";
    // The glide's destination; the test's frames have no length, so it moves nothing and ends at once.
    EXPECT_NEAR(scroll->DerivedScrollValue().x, 0.0f, 0.001f);
}

TEST_F(LevelPanelTest, ReloadAllAnimatesNothingAndReadsTheAccessOfTheLastNormalRefresh) {
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    UI::UILevelSelectorPanel& map = Show(ProgressEventType::ReloadAll);
    EXPECT_TRUE(map.JustOpenedLevels().empty());
    EXPECT_TRUE(map.JustOpenedSeparators().empty());
    // The button and the panel disagree on purpose in this mode: the button's look takes the
    // current access, while the play button and the name use the access kept from the last normal
    // refresh, and there has been none.
    EXPECT_EQ(Button(kS01)->NormalColor, UI::UILevelSelector_LevelInfoItem::BackgroundOpenColor);
    EXPECT_FALSE(map.SelectLevelBtn->enabled()) << "no normal refresh yet: every level reads as locked";
    EXPECT_EQ(map.LevelNameLabel->text, "");
}

TEST_F(LevelPanelTest, ALockedPickKeepsPlayDisabledAndTheCursorShowsInformationWithoutPicking) {
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    // S02 has three deaths and an elapsed time but no best time, so it counts as entered; S01 has
    // a best time and counts as completed.
    Storage::UserLevelInfo entered = Record(kS02, 3);
    entered.ElapsedTime = 4.0f;
    Storage::UserLevelInfo passed = Record(kS01, 1, 3725.0f, 2);
    passed.ElapsedTime = 3725.0f;
    SetRecords({entered, passed});
    UI::UILevelSelectorPanel& map = Show();

    // A locked level can still be picked: the terminal and the highlight move to it, while play
    // stays disabled and the statistics give way to the locked preview.
    map.LevelItemBtn_OnClick(Button(kB03));
    EXPECT_EQ(terminal->SelectedLevelId, kB03);
    EXPECT_EQ(Selected(), std::vector<GuidEx>{kB03});
    EXPECT_FALSE(map.SelectLevelBtn->enabled());
    EXPECT_FALSE(map.StatsInfoGroup->activeSelf());
    EXPECT_EQ(map.LevelNotPlayingIcon->sprite, &lockedPreview);

    // Entered, never completed: deaths shown, no best time, totals unknown.
    map.ManualSelect(Button(kS02));
    EXPECT_EQ(terminal->SelectedLevelId, kB03) << "the cursor does not pick";
    EXPECT_EQ(map.ShownLevelId(), kS02);
    // Play follows the level whose information is shown, not the one picked, so it is enabled for
    // S02 while B03 is still the terminal's choice.
    EXPECT_TRUE(map.SelectLevelBtn->enabled());
    EXPECT_TRUE(map.StatsInfoGroup->activeSelf());
    EXPECT_FALSE(map.BestTimeGroup->activeSelf());
    EXPECT_EQ(map.DeathsCountLabel->text, "3");
    EXPECT_EQ(map.LootFoundCountLabel->text, "0/?");

    EXPECT_EQ(Assets::Scripts::DevTools::LevelMapReport::InfoText(map),
              "S02-Second steps, open, best none, deaths 3, loot 0/?, items 0/?");
    map.ManualSelect(Button(kS01));
    // 3725 seconds are 62 minutes and 5 seconds; the text carries the minutes within the hour,
    // hence 02:05. The level is completed, so its totals are known: 5 for loot and 0 for items.
    EXPECT_EQ(Assets::Scripts::DevTools::LevelMapReport::InfoText(map),
              "S01-First steps, open, best 02:05, deaths 1, loot 2/5, items 0/0");
    EXPECT_TRUE(map.BestTimeGroup->activeSelf());
    EXPECT_EQ(map.BestTimeLabel->text, "02:05");
    EXPECT_EQ(map.LootFoundCountLabel->text, "2/5");
    EXPECT_EQ(map.DeathsCountLabel->text, "1");

    // The cursor's neighbours are the anchors' buttons, else the close and play buttons, which lead to the
    // button under the cursor.
    const UI::UINavigation* s01 = Button(kS01)->Navigation;
    const UI::UINavigation* s02 = Button(kS02)->Navigation;
    ASSERT_NE(s01, nullptr);
    ASSERT_NE(s02, nullptr);
    EXPECT_EQ(s01->Right, Button(kS02));
    // Only the vertical directions fall back to the panel's buttons: S01 has no link to the left,
    // above or below, and its left side stays empty while the other two lead to close and play.
    EXPECT_EQ(s01->Left, nullptr);
    EXPECT_EQ(s01->Top, map.CloseBtn);
    EXPECT_EQ(s01->Bottom, map.SelectLevelBtn);
    EXPECT_EQ(s02->Left, Button(kS01));
    EXPECT_EQ(s02->Bottom, Button(kB03));
    // S01 was the last level given to ManualSelect, so both panel buttons lead back to it; moving
    // to S02 below must redirect them both.
    EXPECT_EQ(map.CloseBtn->Navigation->Bottom, Button(kS01));
    EXPECT_EQ(map.SelectLevelBtn->Navigation->Top, Button(kS01));
    map.ManualSelect(Button(kS02));
    EXPECT_EQ(map.CloseBtn->Navigation->Bottom, Button(kS02));
    EXPECT_EQ(map.SelectLevelBtn->Navigation->Top, Button(kS02));

    // Pressing a level with the cursor picks it and moves the cursor to play.
    map.ChangeSelectionCursorActiveState(true);
    // The first click in this test came before the cursor was switched on and was checked for the
    // pick alone; with it active, the same call also moves the cursor on to play.
    map.LevelItemBtn_OnClick(Button(kS02));
    EXPECT_EQ(terminal->SelectedLevelId, kS02);
    EXPECT_EQ(map.Selected(), map.SelectLevelBtn);

    // The anchor of a level the catalogue lacks shows nothing.
    map.ManualSelect(Button(kGhost));
    // The information shown before stays in place, but play is disabled, so the level still on
    // display cannot be started from this button.
    EXPECT_EQ(map.ShownLevelId(), kS02);
    EXPECT_FALSE(map.SelectLevelBtn->enabled());
}

} // namespace
} // namespace LevelMapTests
