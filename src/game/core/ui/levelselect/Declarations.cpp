/*
 * Registers the classes of the level map with the class table by calling the Declare of each in
 * turn. One header can hold several classes, as UIItem.h does with UIItem and UILink, so each
 * class needs its own call here. LevelStatsInfo and SessionStats have no Declare, since they are
 * plain values built in code.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/levelselect/LevelPreviewGenerator.h"
#include "game/core/ui/levelselect/UIItem.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/core/ui/levelselect/UILevelSelector_PlotItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_HelpItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_Item.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel_ModuleItem.h"

namespace Assets::Scripts {

void DeclareUiLevelSelect(ClassTable& table) {
    // A settings object loaded by name rather than a component on the map; it registers under its
    // ClassName constant.
    Core::UI::LevelPreviewGenerator::Declare(table);
    Core::UI::UILevelSelectorPanel::Declare(table);
    Core::UI::UIItem::Declare(table);
    Core::UI::UILink::Declare(table);
    Core::UI::UILevelSelector_SeparatorItem_Item::Declare(table);
    Core::UI::UILevelSelector_SeparatorItem_RepairItem::Declare(table);
    Core::UI::UILevelSelector_SeparatorItem_CodeItem::Declare(table);
    Core::UI::UILevelSelector_PlotItem::Declare(table);
    Core::UI::UILevelSelector_SeparatorItem_HelpItem::Declare(table);
    Core::UI::UILevelSelector_LevelInfoItemAnchor::Declare(table);
    Core::UI::UILevelSelector_LevelInfoItem::Declare(table);
    Core::UI::UILevelSelector_SeparatorItem::Declare(table);
    Core::UI::UILevelSelectorPanel_ModuleItem::Declare(table);
    Core::UI::UILevelSelectorPanel_ModuleBtn::Declare(table);
}

} // namespace Assets::Scripts
