/*
 * Enters the level script classes into the ClassTable by calling their static Declare functions in
 * turn. LevelLogicExtension goes in before IntroLevel1 and IntroLevel2, whose own Declare names it
 * as their base; a class without a line here is not declared by this function.
 */
#include "game/core/GameClasses.h"

#include "game/core/levelslogic/ComputingNode_LevelLogic.h"
#include "game/core/levelslogic/IntroLevel1.h"
#include "game/core/levelslogic/IntroLevel2.h"
#include "game/core/levelslogic/CodeDisplay.h"
#include "game/core/levelslogic/LevelLogicExtension.h"
#include "game/core/levelslogic/RootLevelLogic.h"
#include "game/core/levelslogic/SpareKey_LevelLogic.h"
#include "game/core/levelslogic/Terminal.h"
#include "game/core/levelslogic/Workshop.h"

namespace Assets::Scripts {

void DeclareLevelsLogic(ClassTable& table) {
    using namespace Core::LevelsLogic;
    CodeDisplay::Declare(table);
    LevelLogicExtension::Declare(table);
    RootLevelLogic::Declare(table);
    SpareKey_LevelLogic::Declare(table);
    Terminal::Declare(table);
    IntroLevel1::Declare(table);
    IntroLevel2::Declare(table);
    ComputingNode_LevelLogic::Declare(table);
    Workshop::Declare(table);
}

} // namespace Assets::Scripts
