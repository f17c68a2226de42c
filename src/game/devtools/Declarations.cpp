/*
 * Registers the developer tools' classes, from panels and block models to small test components,
 * in the class table the caller hands in. Each class describes itself through its own static
 * Declare, and DeclareDevTools calls these one after another on the same table. A class left out
 * of the list is not registered from here, so a new one needs both its header among the includes
 * and its call in the list.
 */
#include "game/core/GameClasses.h"

#include "game/devtools/SimLevel.h"
#include "game/devtools/TestBlockModel.h"
#include "game/devtools/TestWalkerModel.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "game/devtools/panels/UIAppConsole_TextLine.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel_Label.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel_Item.h"
#include "game/devtools/panels/UIDevelopersPanel.h"
#include "game/devtools/panels/UIMiniAppConsole.h"
#include "game/devtools/testcomponents/Baking.h"
#include "game/devtools/testcomponents/Debug_GetDotRotation.h"
#include "game/devtools/testcomponents/Debug_LightMap_Switcher.h"
#include "game/devtools/testcomponents/LookAtPlayer.h"
#include "game/devtools/testcomponents/NoiseTexGen.h"
#include "game/devtools/testcomponents/PongCtrl.h"
#include "game/devtools/testcomponents/SpringMove.h"
#include "game/devtools/testcomponents/SpringTrigger.h"
#include "game/devtools/testcomponents/TestMesh.h"
#include "game/devtools/testcomponents/Zad.h"
#include "game/devtools/testcomponents/ctrl.h"
#include "game/devtools/testcomponents/ctrlHero.h"

namespace Assets::Scripts {

// Lies in Assets::Scripts, one level outside the classes it names, hence the using directive kept
// inside the body. It has no state of its own: a second call runs each Declare again on the table
// given.
void DeclareDevTools(ClassTable& table) {
    using namespace DevTools;
    SimLevel::Declare(table);
    TestBlockModel::Declare(table);
    TestWalkerModel::Declare(table);
    UIAppConsole::Declare(table);
    UIAppConsole_TextLine::Declare(table);
    UIMiniAppConsole::Declare(table);
    UIDevelopersPanel::Declare(table);
    UIDeveloperLevelSelectionPanel::Declare(table);
    UIDeveloperLevelSelectionPanel_Label::Declare(table);
    UIDeveloperQuestsPanel::Declare(table);
    UIDeveloperQuestsPanel_Item::Declare(table);
    // These three row kinds have no include under their own names; they come in through the
    // headers included above.
    UIDeveloperQuestsPanel_BoolItem::Declare(table);
    UIDeveloperQuestsPanel_IntItem::Declare(table);
    UIDeveloperQuestsPanel_DropdownItem::Declare(table);
    Debug_LightMap_Switcher::Declare(table);
    Debug_GetDotRotation::Declare(table);
    ctrl::Declare(table);
    ctrlHero::Declare(table);
    LookAtPlayer::Declare(table);
    NoiseTexGen::Declare(table);
    PongCtrl::Declare(table);
    TestMesh::Declare(table);
    Zad::Declare(table);
    Baking::Declare(table);
    SpringTrigger::Declare(table);
    SpringMove::Declare(table);
}

} // namespace Assets::Scripts
