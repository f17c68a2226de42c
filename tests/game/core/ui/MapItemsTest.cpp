/*
 * Checks the small items drawn on the level select map: a repair entry with its skins and cost, a
 * story marker, a help character and a module frame. No panel or application is involved. Each
 * test builds the scene objects by hand, assigns them to the item's public fields, calls one of
 * its setters and reads back which objects are active and which alphas, colours or material values
 * were set. An engine held by the fixture keeps these objects alive while a test runs.
 */
#include "game/core/ui/levelselect/UILevelSelectorPanel_ModuleItem.h"
#include "game/core/ui/levelselect/UILevelSelector_PlotItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_HelpItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_Item.h"
#include "host/core/SceneObject.h"
#include "host/core/Engine.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasRenderer.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace MapItemsTests {
namespace {

namespace UI = Assets::Scripts::Core::UI;
using State = UI::SeparatorItem_Item_State;

// A repair entry with its three skins, four icons and cost text.
class MapItemsTest : public ::testing::Test {
protected:
    MapItemsTest() {
        // The engine member is initialised before this body runs, so scene objects can be created
        // here already.
        Host::SceneObject* root = Host::SceneObject::Create("Entry");
        entry = root->AddComponent<UI::UILevelSelector_SeparatorItem_RepairItem>();
        entry->NotAvailableSkin = Host::SceneObject::Create("NotAvailable", &root->transform());
        entry->NotCompleteSkin = Host::SceneObject::Create("NotComplete", &root->transform());
        entry->CompleteSkin = Host::SceneObject::Create("Complete", &root->transform());
        // The loop goes over the addresses of the four fields, so that it can store a new image in
        // each of them.
        for (Host::Image** icon : {&entry->NotAvailableIconStroke, &entry->NotAvailableIcon, &entry->NotCompleteIcon,
                                   &entry->CompleteIcon})
            *icon = Host::SceneObject::Create("Icon", &root->transform())->AddComponent<Host::Image>();
        entry->SpentCost = Host::SceneObject::Create("Cost", &root->transform())->AddComponent<Host::Text>();
    }
    // Which skins are shown, and whether the cost is.
    std::string Shown() const {
        // Three digits in the order not available, not complete, complete, followed by "+cost"
        // while the cost text is on. "010+cost" thus means the middle skin with its cost.
        std::string shown;
        for (Host::SceneObject* skin : {entry->NotAvailableSkin, entry->NotCompleteSkin, entry->CompleteSkin})
            shown += skin->activeSelf() ? '1' : '0';
        return shown + (entry->SpentCost->sceneObject().activeSelf() ? "+cost" : "");
    }

    Host::Engine engine{Host::EngineOptions{}};
    UI::UILevelSelector_SeparatorItem_RepairItem* entry = nullptr;
};

TEST_F(MapItemsTest, AnEntryShowsTheSkinOfItsStateAndARepairItsCostOnlyWhileAvailable) {
    // The cost is off for NotAvailable alone; a completed repair still shows what was spent. Going
    // through NotAvailable in the middle shows that the cost comes back on.
    const struct {
        State state;
        const char* shown;
    } cases[] = {{State::NotComplete, "010+cost"}, {State::NotAvailable, "100"}, {State::Complete, "001+cost"}};
    for (const auto& c : cases) {
        entry->SetSkin(c.state);
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.state);
    }
    // The cost is written as the bare number, with no sign or unit.
    entry->SetRepairCost(250);
    EXPECT_EQ(entry->SpentCost->text, "250");

    Host::Sprite sprite;
    entry->SetIcon(&sprite);
    // The icon goes to the four images at once, whichever skin is up, so a later change of state
    // needs no new icon.
    for (Host::Image* icon :
         {entry->NotAvailableIconStroke, entry->NotAvailableIcon, entry->NotCompleteIcon, entry->CompleteIcon})
        EXPECT_EQ(icon->sprite, &sprite);
}

TEST_F(MapItemsTest, AStoryMarkerIsLitWhenAvailableAndDarkOtherwise) {
    Host::SceneObject* object = Host::SceneObject::Create("Marker");
    auto* marker = object->AddComponent<UI::UILevelSelector_PlotItem>();
    marker->IconImg = object->AddComponent<Host::Image>();
    // A half-transparent grey is neither of the two results, so both calls have to set the colour,
    // its alpha included.
    marker->IconImg->color = {0.5f, 0.5f, 0.5f, 0.5f};
    marker->UpdateSkin(UI::UILevelSelector_PlotItem::Skin::NotAvailable);
    EXPECT_EQ(marker->IconImg->color, Host::Color(0, 0, 0, 1));
    marker->UpdateSkin(UI::UILevelSelector_PlotItem::Skin::Available);
    EXPECT_EQ(marker->IconImg->color, Host::Color(1, 1, 1, 1));
}

TEST_F(MapItemsTest, AHelpCharacterShowsOnlyWhileActiveAndItsQuestIsOpen) {
    using HelpState = UI::SeparatorItem_HelpItem_State;
    auto* helper = Host::SceneObject::Create("Helper")->AddComponent<UI::UILevelSelector_SeparatorItem_HelpItem>();
    // Both conditions must hold. The last case repeats the second after two hidden ones, so
    // completing a quest must not hide the character for good.
    const struct {
        bool active;
        HelpState skin;
        bool shown;
    } cases[] = {{false, HelpState::NotComplete, false},
                 {true, HelpState::NotComplete, true},
                 {true, HelpState::Complete, false},
                 {false, HelpState::Complete, false},
                 {true, HelpState::NotComplete, true}};
    for (const auto& c : cases) {
        // Both values are set in every round, and the object is checked after the second call. The
        // result must come from the two together and not from the latest call alone.
        helper->SetActive(c.active);
        helper->SetSkin(c.skin);
        EXPECT_EQ(helper->sceneObject().activeSelf(), c.shown) << c.active << " " << static_cast<int>(c.skin);
    }
}

TEST_F(MapItemsTest, AModuleFrameZoomsItsGroupsAndDrawsItsOverFrameWithAMaterialOfItsOwn) {
    using UI::ModuleItem_SelectionMode;
    Host::SceneObject* root = Host::SceneObject::Create("Module");
    auto* module = root->AddComponent<UI::UILevelSelectorPanel_ModuleItem>();
    // Makes a child of the module's root with a canvas group, so that each alpha can be read
    // separately.
    const auto group = [root](const char* name) {
        return Host::SceneObject::Create(name, &root->transform())->AddComponent<Host::CanvasGroup>();
    };
    module->BitsCanvasGroup = group("Bits");
    module->LevelsCanvasGroup = group("Levels");
    module->OverframeGroup = group("Overframe");
    module->CommonGroup = group("Common");
    Host::SceneObject* frame = Host::SceneObject::Create("Frame", &root->transform());
    module->OverframeImg = frame->AddComponent<Host::Image>();
    module->Overframe = frame->AddComponent<Host::CanvasRenderer>();
    // Stands for a material that several frames would use together. It is compared and inspected
    // after the calls to see that it stayed untouched.
    Host::Material shared;
    module->OverframeImg->material = &shared;
    // The image must have its material by now, as ManualAwake swaps it for one of the module's
    // own. Without that swap, writing one frame's amount would change every frame that uses the
    // shared material.
    module->ManualAwake();
    ASSERT_NE(module->OverframeImg->material, &shared);
    ASSERT_NE(module->OverframeImg->material, nullptr);
    // The renderer is given the same material by hand, because the checks below read the frame
    // amount through the renderer.
    module->Overframe->material = module->OverframeImg->material;
    const std::string_view amount = UI::UILevelSelectorPanel_ModuleItem::FrameAmountMaterialParameterName;

    // Zoom is held between 0 and 1, so -2 acts as 0 and 3 as 1. The bits fade from 0.2 to 1: at
    // 0.5 that is 0.2 + 0.8 * 0.5 = 0.6. The levels follow the zoom itself and the over-frame its
    // opposite, 1 - zoom.
    const struct {
        float zoom;
        float bits, levels, overframe;
    } cases[] = {{0.0f, 0.2f, 0.0f, 1.0f}, {0.5f, 0.6f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.0f},
                 {-2.0f, 0.2f, 0.0f, 1.0f}, {3.0f, 1.0f, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        module->ZoomValue(c.zoom);
        EXPECT_FLOAT_EQ(module->BitsCanvasGroup->alpha, c.bits) << c.zoom;
        EXPECT_FLOAT_EQ(module->LevelsCanvasGroup->alpha, c.levels) << c.zoom;
        EXPECT_FLOAT_EQ(module->OverframeGroup->alpha, c.overframe) << c.zoom;
        EXPECT_FLOAT_EQ(module->Overframe->material->GetFloat(amount), c.overframe) << c.zoom;
    }
    EXPECT_FALSE(shared.HasProperty(amount)) << "the shared material is never written";

    // The scale runs backwards: 1 dims the whole module to half and 0 shows it fully.
    module->EnableValue(1.0f);
    EXPECT_FLOAT_EQ(module->CommonGroup->alpha, 0.5f);
    module->EnableValue(0.0f);
    EXPECT_FLOAT_EQ(module->CommonGroup->alpha, 1.0f);
    // The last zoom left the amount at 0, so the 1 read here comes from the selection.
    module->Selected(true);
    EXPECT_FLOAT_EQ(module->Overframe->material->GetFloat(amount), 1.0f);
    // Here the group's alpha is the opposite of the amount, 1 - 0.25 = 0.75, whereas ZoomValue
    // sets both to the same value.
    module->OverframeAmountValue(0.25f);
    EXPECT_FLOAT_EQ(module->Overframe->material->GetFloat(amount), 0.25f);
    EXPECT_FLOAT_EQ(module->OverframeGroup->alpha, 0.75f);

    // The over-frame belongs to the Module mode alone, while both selecting modes let the module
    // catch the pointer.
    const struct {
        ModuleItem_SelectionMode mode;
        bool overframe, blocks;
    } modes[] = {{ModuleItem_SelectionMode::None, false, false},
                 {ModuleItem_SelectionMode::Module, true, true},
                 {ModuleItem_SelectionMode::Levels, false, true}};
    // Levels comes last and leaves the over-frame hidden, which the final check depends on.
    for (const auto& m : modes) {
        module->SetSelectionMode(m.mode);
        EXPECT_EQ(frame->activeSelf(), m.overframe) << static_cast<int>(m.mode);
        EXPECT_EQ(module->CommonGroup->blocksRaycasts, m.blocks) << static_cast<int>(m.mode);
    }
    // A hidden over-frame keeps its amount.
    module->Selected(true);
    // The same call set the amount to 1 while the over-frame was shown. Now it must leave the 0.25
    // from OverframeAmountValue.
    EXPECT_FLOAT_EQ(module->Overframe->material->GetFloat(amount), 0.25f);
}

} // namespace
} // namespace MapItemsTests
