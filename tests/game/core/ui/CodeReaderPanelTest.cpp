/*
 * Sets up a reader panel with three anchors, three digit texts and one slot template, then checks
 * what the panel makes of them once it is switched on. The panel stays inactive while the fixture
 * fills its fields, and a test that wants found cards writes their states before it calls Open.
 * The checks compare slots, anchors and digit texts by index, slot i belonging to anchor i and
 * text i.
 */
#include "support/ShellFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/chipreader/UIChipReaderPanels.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ShellTests {
namespace CodeReaderPanelTests {
namespace {

using Core::ProgressManager;
using Core::UI::ChipItemSkin;
using Core::UI::UICodeChipReaderPanel;
using Core::UI::UICodeChipReaderPanel_ChipItem;
using Core::UI::UICodeChipReaderPanel_ChipItemAnchor;
namespace CodeDoor = Assets::Scripts::Core::CMDefines::Progress::Part3::CodeDoor;

// A card the code card catalogue lacks.
const Nodus::GuidEx Unlisted("c0de0000000000000000000000000099");

// A code reader panel of three slots, for the cards 0 and 1 of the catalogue and one it lacks, each anchor at a
// place of its own; made (and so set up) by Open, over the game's progress at that moment.
class CodeReaderPanelTest : public ShellTest {
protected:
    // The comma expression starts the application before Progress() is asked for: progress is a
    // reference and has to be bound in the initializer list, so the start cannot wait for the
    // constructor's body.
    CodeReaderPanelTest() : progress((StartApplication(), Core::GameContext::Current().Progress())) {
        root = Host::SceneObject::Create("Reader");
        // Switched off before the panel component is added, so that the panel does not wake with
        // its lists still empty.
        root->SetActive(false);
        root->AddComponent<Host::RectTransform>();
        panel = root->AddComponent<UICodeChipReaderPanel>();
        Host::SceneObject* anchors = Host::SceneObject::Create("Anchors", &root->transform());
        const Nodus::GuidEx ids[] = {CodeDoor::CodeChip0, CodeDoor::CodeChip1, Unlisted};
        for (int i = 0; i < 3; ++i) {
            Host::SceneObject* object = Host::SceneObject::Create("Anchor" + std::to_string(i), &anchors->transform());
            // The anchors stand at x = 0, 100 and 200, so a slot placed at the wrong anchor shows
            // in its position.
            object->transform().SetPosition({100.0f * static_cast<float>(i), 50.0f, 0.0f});
            auto* anchor = object->AddComponent<UICodeChipReaderPanel_ChipItemAnchor>();
            anchor->Id = ids[i];
            panel->ItemsAnchors.push_back(anchor);
            // Pushed in the same turn of the loop as the anchor, which keeps the text for a slot's
            // digit at the same index as its anchor.
            panel->ItemsText.push_back(Host::SceneObject::Create("Digit", &root->transform())->AddComponent<Host::Text>());
        }
        Host::SceneObject* slotObject = Host::SceneObject::Create("Slot");
        // The template itself stays inactive; the first test expects the slots made from it to be
        // active.
        slotObject->SetActive(false);
        auto* slot = slotObject->AddComponent<UICodeChipReaderPanel_ChipItem>();
        slot->RootTransform = slotObject->AddComponent<Host::RectTransform>();
        slot->NotFoundSkin = Part(slotObject, "NotFound");
        slot->AvailableSkin = Part(slotObject, "Available");
        slot->AvailableSkinContentStrokeImg = Host::SceneObject::Create("Stroke", &slotObject->transform())->AddComponent<Host::Image>();
        slot->AvailableSkinContentImg = Host::SceneObject::Create("Content", &slotObject->transform())->AddComponent<Host::Image>();
        slot->AvailableSkinDefaultMainIcon = &defaultIcon;
        panel->ChipItemTemplate = slot;
    }

    static Host::RectTransform* Part(Host::SceneObject* parent, const std::string& name) {
        return Host::SceneObject::Create(name, &parent->transform())->AddComponent<Host::RectTransform>();
    }
    void Open() { root->SetActive(true); }
    // Gives the texts in slot order. As slot 0 holds the units, a combination reads from back to
    // front here.
    std::vector<std::string> Digits() const {
        std::vector<std::string> digits;
        for (const Host::Text* text : panel->ItemsText) digits.push_back(text->text);
        return digits;
    }

    ProgressManager& progress;
    Host::Sprite defaultIcon;
    Host::Sprite codeIcon;
    Host::SceneObject* root = nullptr;
    UICodeChipReaderPanel* panel = nullptr;
};

TEST_F(CodeReaderPanelTest, WithNothingFoundEverySlotIsLockedAndTheFirstOpeningMakesTheCombination) {
    // The fixture has built the panel but not opened it, so a combination found here would not
    // come from the opening under test.
    ASSERT_FALSE(progress.GetBoolVariable(CodeDoor::CodeGenerated));
    Open();
    EXPECT_TRUE(progress.GetBoolVariable(CodeDoor::CodeGenerated));
    ASSERT_EQ(panel->ChipItems().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const UICodeChipReaderPanel_ChipItem* slot = panel->ChipItems()[i];
        EXPECT_EQ(slot->ItemAnchor(), panel->ItemsAnchors[i]);
        EXPECT_EQ(panel->ItemsAnchors[i]->Item(), slot);
        EXPECT_EQ(slot->transform().parent(), panel->ItemsAnchors[i]->transform().parent()) << "beside its anchor";
        // The three slots must stand at three different places at once, which they can only do if
        // each RootTransform is the slot's own and not the template's.
        EXPECT_EQ(slot->RootTransform->transform().position().x, 100.0f * static_cast<float>(i));
        EXPECT_TRUE(slot->sceneObject().activeSelf());
        EXPECT_EQ(slot->Skin(), ChipItemSkin::Locked);
        EXPECT_TRUE(slot->NotFoundSkin->sceneObject().activeSelf());
        EXPECT_FALSE(slot->AvailableSkin->sceneObject().activeSelf());
    }
    EXPECT_EQ(Digits(), (std::vector<std::string>{"-", "-", "-"}));
}

// Collected but never inserted already counts; a found card the catalogue lacks gets the default icon; the
// digit of each slot is the combination's digit of its place, the units first.
TEST_F(CodeReaderPanelTest, FoundCardsShowTheirDigitAndIcon) {
    // The two found cards carry different states, Collected and Read, and both have to unlock
    // their slot; CodeChip1 is left untouched and stays locked.
    progress.SetStoryState(CodeDoor::CodeChip0, ProgressManager::CardState::Collected);
    progress.SetStoryState(Unlisted, ProgressManager::CardState::Read);
    // The headless catalogue keeps only the paths of its sprites.
    Core::GameContext::Current().Definitions()->CodeChipsItemsDefines->Types.at(0).UIIcon.SetValue(&codeIcon);
    // Taken before Open, to be compared with the value after it. With 427, slot 0 shows 427 % 10 =
    // 7, slot 2 shows 427 / 100 % 10 = 4, and slot 1 hides the 2 behind a dash.
    const std::int32_t combination = progress.GetCodeCombination();
    Open();
    EXPECT_EQ(progress.GetCodeCombination(), combination) << "an existing combination is kept";
    EXPECT_EQ(Digits(), (std::vector<std::string>{std::to_string(combination % 10), "-",
                                                  std::to_string(combination / 100 % 10)}));
    const auto& slots = panel->ChipItems();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->Skin(), ChipItemSkin::Unlocked);
    EXPECT_TRUE(slots[0]->AvailableSkin->sceneObject().activeSelf());
    EXPECT_FALSE(slots[0]->NotFoundSkin->sceneObject().activeSelf());
    EXPECT_EQ(slots[0]->AvailableSkinContentImg->sprite, &codeIcon) << "the icon of the card's kind";
    // The stroke and the content image are separate components, and both must get the same sprite.
    EXPECT_EQ(slots[0]->AvailableSkinContentStrokeImg->sprite, slots[0]->AvailableSkinContentImg->sprite);
    EXPECT_EQ(slots[1]->Skin(), ChipItemSkin::Locked);
    EXPECT_EQ(slots[2]->Skin(), ChipItemSkin::Unlocked);
    EXPECT_EQ(slots[2]->AvailableSkinContentImg->sprite, &defaultIcon);
    EXPECT_EQ(slots[2]->AvailableSkinContentStrokeImg->sprite, &defaultIcon);
}

} // namespace
} // namespace CodeReaderPanelTests
} // namespace ShellTests
