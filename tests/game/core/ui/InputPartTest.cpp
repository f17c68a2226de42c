/*
 * Checks that the on-screen buttons follow the player's stored layout and that the tool and use
 * buttons mirror the hero's inventory. The layout reaches the input part through the level's
 * services, so it has to be set before the level wakes; afterwards changes arrive through the
 * store's notifications. Inventory changes are made on the hero and read back from the icons at
 * once, without running a frame.
 */
#include "support/HeroFixture.h"

#include "game/core/ApplicationController.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/Control.h"
#include "game/core/storage/UserTouchInfo.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/widgets/UIInventoryItemDatabase.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "host/ui/Image.h"
#include "host/core/Transform.h"
#include "host/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace InputPartTests {
namespace {

namespace UI = Assets::Scripts::Core::UI;
using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::Core::Storage::AreaPosition;

// The hero room with a layout store of the test's own; it may go before the part, whose subscriptions are
// then left empty.
class InputPartTest : public HeroTests::HeroTest {
protected:
    // Declared before touch, which is built on it and therefore has to be destroyed first.
    Assets::Scripts::Core::Storage::BaseStorage storage;
    Assets::Scripts::Core::Storage::UserTouchInfo touch{storage};
};

TEST_F(InputPartTest, ThePlayersLayoutAndScaleMoveTheButtonsWhenTheyChange) {
    Load();
    // Works on a copy of the present services, so that setting them again adds the layout and
    // keeps the rest.
    Assets::Scripts::Core::Gameplay::LevelServices services = level->Services();
    services.TouchLayout = &touch;
    level->SetServices(services);
    level->ManualAwake();
    UI::UIGameInputPart& input = *level->UIPart()->GamePanel->InputPart;
    Assets::Scripts::Core::Storage::UserTouchInfo* store = &touch;
    // Remembered because MoveLeft gets no entry in the layout below and must not move.
    const Host::Vector2 left = input.MoveLeftBtn->RectTransform()->anchoredPosition;
    // The Use action belongs to the second action button, so its entry moves Action2Btn.
    store->Change(std::vector<AreaPosition>{{InputAction::Jump, {500, 250}}, {InputAction::Use, {-90, 410}}}, {});
    EXPECT_EQ(input.JumpBtn->RectTransform()->anchoredPosition, (Host::Vector2{500, 250}));
    EXPECT_EQ(input.Action2Btn->RectTransform()->anchoredPosition, (Host::Vector2{-90, 410}));
    EXPECT_EQ(input.MoveLeftBtn->RectTransform()->anchoredPosition, left) << "an action without an entry keeps its place";

    store->SetScale(1.25f);
    for (const UI::UIScreenInputButton* button : {input.MoveLeftBtn, input.MoveRightBtn, input.SitDownBtn,
                                                  input.JumpBtn, input.Action1Btn, input.Action2Btn})
        EXPECT_EQ(button->RectTransform()->sceneObject().transform().localScale(), (Host::Vector3{1.25f, 1.25f, 1.25f}));

    // Covered, the part follows the store no more.
    input.OnDeactivate();
    // The new place differs from the old one, so a subscription still alive would move the button
    // to 100, 100.
    store->Change(std::vector<AreaPosition>{{InputAction::Jump, {100, 100}}}, {});
    EXPECT_EQ(input.JumpBtn->RectTransform()->anchoredPosition, (Host::Vector2{500, 250}));
}

TEST_F(InputPartTest, TheToolAndUseButtonsShowWhatTheHeroCanDoNow) {
    Up();
    UI::UIGameInputPart& input = *level->UIPart()->GamePanel->InputPart;
    // Both lambdas read the image anew at each call, so they show the icon after the latest
    // inventory change.
    const auto tool = [&] { return input.Action1BtnIconImg->sprite; };
    const auto use = [&] { return input.Action2BtnIconImg->sprite; };
    ASSERT_NE(input.FermaGunIcon, nullptr);
    // If the two icons were the same, the checks below could not tell an empty hand from a held
    // gun.
    ASSERT_NE(input.Action1NotAvailable, input.FermaGunIcon);
    EXPECT_EQ(hero->RightHandWeaponSlot()->Item(), nullptr);
    EXPECT_EQ(tool(), input.Action1NotAvailable);
    EXPECT_FALSE(input.Action1Btn->enabled());

    auto* gun = hero->AddToInventory(std::make_unique<HeroTests::HeroMisc::FermaGunInventoryItem>());
    // Adding the gun is enough to put it into the right hand; the key further down has to be
    // selected before its button shows it.
    ASSERT_EQ(hero->RightHandWeaponSlot()->Item(), gun);
    EXPECT_EQ(tool(), input.FermaGunIcon);
    EXPECT_TRUE(input.Action1Btn->enabled());
    hero->RemoveFromInventory(gun);
    EXPECT_EQ(tool(), input.Action1NotAvailable);
    EXPECT_FALSE(input.Action1Btn->enabled());

    EXPECT_EQ(use(), input.Action2NotAvailable);
    EXPECT_FALSE(input.Action2Btn->enabled());
    auto* key = hero->AddToInventory(std::make_unique<HeroTests::HeroMisc::KeyInventoryItem>());
    hero->SelectActiveAdds(key);
    EXPECT_EQ(use(), input.ItemDatabase->GetSprite(key)) << "the selected item's sprite";
    // Guards the comparison above, which would also hold if the database had no sprite and both
    // sides were null.
    EXPECT_NE(use(), nullptr);
    EXPECT_TRUE(input.Action2Btn->enabled());
}

} // namespace
} // namespace InputPartTests
