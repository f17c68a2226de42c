#include "support/LevelFixture.h"
#include "support/ProgressRulesFixture.h"

#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/UISeparator_HelpersDefines.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_HelpItem.h"
#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/CanvasRenderer.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LevelMapTests {
namespace {

using namespace Assets::Scripts::Core;
namespace Progress = CMDefines::Progress;
using Nodus::GuidEx;
using Assets::Scripts::LevelObjects::Models::Static::Interactive::LevelSelectorModel;

const GuidEx kS01 = Progress::Part1::Education::S01LevelId;
const GuidEx kS02 = Progress::Part1::Education::S02LevelId;
const GuidEx kB01 = Progress::Part1::WeldingMachine::B01LevelId;

TEST(LevelMapNameTest, TheShortNameIsTheCodeBeforeAHyphenAtTheFourthUnit) {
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
        level.AvailableLoot = 4;
        level.GoldRunTime = 10.0f;
        level.SilverRunTime = 20.0f;
        level.BronzeRunTime = 30.0f;
        clip.SetName("Open");
        clip.length = 1.0f;

        Host::SceneObject* object = Host::SceneObject::Create("Button");
        auto* anchorObject = Host::SceneObject::Create("Anchor");
        anchor = anchorObject->AddComponent<UI::UILevelSelector_LevelInfoItemAnchor>();
        anchor->LevelId = kS01;
        object->SetActive(false);
        button = object->AddComponent<UI::UILevelSelector_LevelInfoItem>();
        button->BottomHideSkin = Child(object, "BottomHide");
        button->BottomInfoSkin = Child(object, "BottomInfo");
        button->HideSkinImg = Image(object);
        button->AllLootCollectedAchievementImg = Image(object);
        button->AllSecretsFoundAchievementImg = Image(object);
        button->RunTimeAchievementImg = Image(object);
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
        animation->clips = {&clip};
        button->Animation = animation;
        button->OpenClip = &clip;
        object->SetActive(true);
        Start();
        button->ManualAwake();
        button->SetAnchorItem(anchor);
    }

    static Host::SceneObject* Child(Host::SceneObject* parent, const std::string& name) {
        return Host::SceneObject::Create(name, &parent->transform());
    }
    static Host::Image* Image(Host::SceneObject* parent) {
        return Child(parent, "Image")->AddComponent<Host::Image>();
    }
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
    const auto record = [](float elapsed, std::int32_t deaths, std::optional<float> best, std::int32_t loot) {
        Storage::UserLevelInfo info = Record(kS01, deaths, best, loot);
        info.ElapsedTime = elapsed;
        return info;
    };
    const Case cases[] = {
        {"never entered", LevelAccessState::Open, std::nullopt, false, &unknown, &timeNone, nullptr},
        {"entered, no death", LevelAccessState::Open, record(3.0f, 0, {}, 1), false, &breakIcon, &timeNone, nullptr},
        {"entered, died", LevelAccessState::Open, record(3.0f, 2, {}, 1), false, &notCompleted, &timeNone, nullptr},
        {"passed", LevelAccessState::Open, record(9.0f, 1, 15.0f, 4), true, &notCompleted, &silver, &lootAll},
        {"locked, never entered", LevelAccessState::Locked, std::nullopt, false, &locked, &timeNone, nullptr},
        {"locked, passed", LevelAccessState::Locked, record(9.0f, 0, 5.0f, 1), true, &locked, &gold, &lootNone},
    };
    for (const Case& c : cases) {
        SetRecords(c.record ? std::vector<Storage::UserLevelInfo>{*c.record} : std::vector<Storage::UserLevelInfo>{});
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
        EXPECT_EQ(button->NormalColor, background) << c.name;
        EXPECT_EQ(button->PressedColor, background) << c.name;
        EXPECT_EQ(button->HideSkinImg->color, background) << c.name;
    }
}

TEST_F(LevelButtonTest, TheOpeningClipStartsWhenJustOpenedAndIsFrozenAtAnEndOtherwise) {
    EXPECT_EQ(button->TitleTxt, nullptr);
    button->UpdateSkin(LevelAccessState::Open, false);
    EXPECT_EQ(ClipTime(), 1.0f);
    EXPECT_EQ(animation->GetState("Open")->speed, 0.0f);
    button->UpdateSkin(LevelAccessState::Locked, true);
    EXPECT_EQ(ClipTime(), 0.0f) << "a locked level never plays it";
    button->UpdateSkin(LevelAccessState::Open, true);
    EXPECT_EQ(ClipTime(), 0.0f);
    EXPECT_EQ(animation->GetState("Open")->speed, 1.0f);

    clip.length = 0.0f;
    button->UpdateSkin(LevelAccessState::Open, true);
    EXPECT_EQ(ClipTime(), 1.0f) << "a clip without length shows its end at once";
}

TEST_F(LevelButtonTest, SelectionPulsesTheColourAndDeselectionMakesItWhiteAgain) {
    button->Selected(true);
    // At the pulse's start the colour is half way to the selection colour.
    const Host::Color& pulse = UI::UILevelSelector_LevelInfoItem::SelectionEffectColor;
    EXPECT_FLOAT_EQ(button->ColorMultiplier.r, 1.0f + 0.5f * (pulse.r - 1.0f));
    EXPECT_FLOAT_EQ(button->ColorMultiplier.b, 1.0f + 0.5f * (pulse.b - 1.0f));
    EXPECT_TRUE(button->Selected());
    button->Selected(true);
    button->Selected(false);
    EXPECT_EQ(button->ColorMultiplier, Host::Color(1, 1, 1, 1));
    EXPECT_FALSE(button->Selected());
}

// A gate of two quest entries and two help characters (and one the catalogue lacks), available after a quest.
class GateTest : public Tests::ProgressRulesTest {
protected:
    GateTest() {
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Start();
        // Templates lie in the scene, inactive.
        entryTemplate = Host::SceneObject::Create("Entry");
        entryTemplate->SetActive(false);
        auto* entry = entryTemplate->AddComponent<UI::UILevelSelector_SeparatorItem_Item>();
        entry->NotAvailableSkin = Host::SceneObject::Create("NotAvailable", &entryTemplate->transform());
        entry->NotCompleteSkin = Host::SceneObject::Create("NotComplete", &entryTemplate->transform());
        entry->CompleteSkin = Host::SceneObject::Create("Complete", &entryTemplate->transform());
        for (int i = 0; i < 2; ++i) {
            Host::SceneObject* helper = Host::SceneObject::Create("Helper");
            helper->SetActive(false);
            helper->AddComponent<UI::UILevelSelector_SeparatorItem_HelpItem>();
            helpers.ItemDesc.push_back({"Helper", kHelper[i], helper});
        }

        Host::SceneObject* object = Host::SceneObject::Create("Gate");
        gate = object->AddComponent<UI::UILevelSelector_SeparatorItem>();
        renderer = object->AddComponent<Host::CanvasRenderer>();
        gate->AvailableId = kAvailable;
        gate->AvailableColor = {1, 1, 1, 1};
        gate->NotAvailableColor = {0.2f, 0.2f, 0.2f, 1};
        gate->QuestItemTemplate = entry;
        gate->HelpersDefines = &helpers;
        gate->Items = {{UI::UILevelSelector_SeparatorItem::ItemType::QuestItem, GuidEx(0x61, 0, 0, 1), kDelivered[0], {}},
                       {UI::UILevelSelector_SeparatorItem::ItemType::QuestItem, GuidEx(0x61, 0, 0, 2), kDelivered[1], {}}};
        gate->HelpItems = {{kHelper[0], kTold[0]}, {GuidEx(0x61, 0, 0, 9), kTold[0]}, {kHelper[1], kTold[1]}};
        gate->ManualAwake();
    }

    // The entries' states as N (not available), n (not complete) or C, then the shown helpers' indexes.
    std::string Look() const {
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

    const GuidEx kAvailable{0x62, 0, 0, 1};
    const GuidEx kUnlock{0x62, 0, 0, 2};
    const GuidEx kDelivered[2] = {{0x62, 0, 0, 3}, {0x62, 0, 0, 4}};
    const GuidEx kHelper[2] = {{0x62, 0, 0, 5}, {0x62, 0, 0, 6}};
    const GuidEx kTold[2] = {{0x62, 0, 0, 7}, {0x62, 0, 0, 8}};
    Host::SceneObject* entryTemplate = nullptr;
    UISeparator_HelpersDefines helpers;
    UI::UILevelSelector_SeparatorItem* gate = nullptr;
    Host::CanvasRenderer* renderer = nullptr;
};

TEST_F(GateTest, EntriesOpenTheGateAndTheHelpersSpeakInTurnOnceItIsOpen) {
    ASSERT_EQ(gate->ItemInstances().size(), 2u);
    ASSERT_EQ(gate->HelpItemInstances().size(), 2u) << "a helper missing from the catalogue is left out";
    ProgressManager& progress = GameContext::Current().Progress();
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
        for (const GuidEx& key : {kAvailable, kDelivered[0], kDelivered[1], kTold[0], kTold[1]}) progress.ResetQuest(key);
        for (const GuidEx& key : c.done) progress.CompleteQuest(key);
        EXPECT_EQ(gate->IsComplete(), c.open) << c.look;
        EXPECT_EQ(Look(), c.look);
        EXPECT_EQ(renderer->color, c.tinted ? gate->NotAvailableColor : gate->AvailableColor) << c.look;
    }

    // With an unlock quest the entries no longer decide.
    gate->UnlockId = kUnlock;
    EXPECT_FALSE(gate->IsComplete());
    progress.ResetQuest(kDelivered[0]);
    progress.CompleteQuest(kUnlock);
    EXPECT_TRUE(gate->IsComplete());
    EXPECT_EQ(Look(), "nC ");
}

} // namespace
} // namespace LevelMapTests
