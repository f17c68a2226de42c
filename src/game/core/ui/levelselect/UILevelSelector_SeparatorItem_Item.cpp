/*
 * Draws a gate entry in one of three states by switching between skin objects, with the repair and
 * code variants adding a number of their own. The icon and the state are set separately: SetIcon
 * fills the icons of every skin, so a later SetSkin needs no sprite. Nothing here stores the
 * state; it lives only in which scene objects are active.
 */
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_Item.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <fmt/format.h>

namespace Assets::Scripts::Core::UI {

void UILevelSelector_SeparatorItem_Item::SetIcon(Host::Sprite* sprite) {
    for (Host::Image* image : {NotAvailableIconStroke, NotAvailableIcon, NotCompleteIcon, CompleteIcon})
        if (image != nullptr) image->sprite = sprite;
}

void UILevelSelector_SeparatorItem_Item::SetSkin(SeparatorItem_Item_State state) {
    const struct {
        Host::SceneObject* skin;
        SeparatorItem_Item_State state;
    } skins[] = {{NotAvailableSkin, SeparatorItem_Item_State::NotAvailable},
                 {NotCompleteSkin, SeparatorItem_Item_State::NotComplete},
                 {CompleteSkin, SeparatorItem_Item_State::Complete}};
    // Every skin is visited, not just the matching one, so the previous state's skin is switched
    // off in the same pass. For NotComplete the three calls get false, true, false.
    for (const auto& entry : skins)
        if (entry.skin != nullptr) entry.skin->SetActive(entry.state == state);
}

void UILevelSelector_SeparatorItem_RepairItem::SetRepairCost(std::int32_t cost) {
    if (SpentCost != nullptr) SpentCost->text = fmt::format("{0}", cost);
}

void UILevelSelector_SeparatorItem_RepairItem::SetSkin(SeparatorItem_Item_State state) {
    // The base call is needed to switch the three skins; this override only adds the cost label.
    UILevelSelector_SeparatorItem_Item::SetSkin(state);
    // The cost stays visible for Complete as well as NotComplete, since only NotAvailable hides
    // it.
    if (SpentCost != nullptr) SpentCost->sceneObject().SetActive(state != SeparatorItem_Item_State::NotAvailable);
}

void UILevelSelector_SeparatorItem_CodeItem::SetCodeValue(std::int32_t value) {
    // Writes the value as a plain decimal with no padding, so 7 becomes "7".
    if (Code != nullptr) Code->text = fmt::format("{0}", value);
}

void UILevelSelector_SeparatorItem_Item::Declare(ClassTable& table) {
    table.Class<UILevelSelector_SeparatorItem_Item, UIItem>("UILevelSelector_SeparatorItem_Item")
        .Field("NotAvailableIconStroke", &UILevelSelector_SeparatorItem_Item::NotAvailableIconStroke)
        .Field("NotAvailableIcon", &UILevelSelector_SeparatorItem_Item::NotAvailableIcon)
        .Field("NotCompleteIcon", &UILevelSelector_SeparatorItem_Item::NotCompleteIcon)
        .Field("CompleteIcon", &UILevelSelector_SeparatorItem_Item::CompleteIcon)
        .Field("NotAvailableSkin", &UILevelSelector_SeparatorItem_Item::NotAvailableSkin)
        .Field("NotCompleteSkin", &UILevelSelector_SeparatorItem_Item::NotCompleteSkin)
        .Field("CompleteSkin", &UILevelSelector_SeparatorItem_Item::CompleteSkin);
}

void UILevelSelector_SeparatorItem_RepairItem::Declare(ClassTable& table) {
    // Names the entry class as the base and lists only the field added here; the icons and skins
    // are declared by that base.
    table.Class<UILevelSelector_SeparatorItem_RepairItem, UILevelSelector_SeparatorItem_Item>(
             "UILevelSelector_SeparatorItem_RepairItem")
        .Field("SpentCost", &UILevelSelector_SeparatorItem_RepairItem::SpentCost);
}

void UILevelSelector_SeparatorItem_CodeItem::Declare(ClassTable& table) {
    table.Class<UILevelSelector_SeparatorItem_CodeItem, UILevelSelector_SeparatorItem_Item>(
             "UILevelSelector_SeparatorItem_CodeItem")
        .Field("MaskImg", &UILevelSelector_SeparatorItem_CodeItem::MaskImg)
        .Field("Code", &UILevelSelector_SeparatorItem_CodeItem::Code);
}

} // namespace Assets::Scripts::Core::UI
