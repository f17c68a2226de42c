/*
 * Fills a host class table by running the folders' declaration lists over it in a fixed order.
 * Both entry points wrap the caller's table in a local ClassTable and hand that same wrapper to
 * each list, so later lists work on a table that already holds the earlier ones' classes.
 * Definitions and localization have an entry point of their own and can be declared separately.
 */
#include "game/core/GameClasses.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts {

// The order of the calls is the rule to keep here. A class listed by DeclareMobs may have its base
// in DeclareModelsCommon, which runs earlier, but not the other way round. A new folder needs its
// prototype in the header and a call placed after the folders that hold its bases.
void DeclareGameClasses(Host::ClassTable& classes) {
    ClassTable table(classes);
    DeclareUtils(table);
    DeclareShared(table);
    DeclareCore(table);
    DeclareCoreCommon(table);
    DeclareCamera(table);
    DeclareMusic(table);
    DeclareInput(table);
    DeclareUiCommon(table);
    DeclareUi(table);
    DeclareUiGame(table);
    DeclareUiPause(table);
    DeclareUiMenus(table);
    DeclareUiLayout(table);
    DeclareUiLevelSelect(table);
    DeclareUiChipReader(table);
    DeclareUiComics(table);
    DeclareUiInputSetup(table);
    DeclareModelsCommon(table);
    DeclarePorts(table);
    DeclareGameplay(table);
    DeclareShell(table);
    DeclareHeroMisc(table);
    DeclareCollected(table);
    DeclareStatic(table);
    DeclareStaticInteractive(table);
    DeclarePortals(table);
    DeclareMobs(table);
    DeclareBullets(table);
    DeclareLogicGates(table);
    DeclareLogicTiming(table);
    DeclareLogicProgress(table);
    DeclareActions(table);
    DeclareDevTools(table);
    // Before the views: the ground derives from the level post-processor.
    DeclareEffects(table);
    DeclareViews(table);
    DeclareStaticHazards(table);
    DeclareStaticProps(table);
    DeclareStaticBricks(table);
    DeclareStaticLamps(table);
    DeclareStaticPreviews(table);
    DeclareStaticFillers(table);
    DeclareStaticTriggers(table);
    DeclareStaticObservers(table);
    DeclareStaticTubes(table);
    DeclareStaticTraps(table);
    DeclareStaticMechanisms(table);
    DeclareStaticGuides(table);
    DeclareSpawners(table);
    DeclareStaticTurrets(table);
    DeclareLevelsLogic(table);
}

// The wrapper lives only for this call; what outlasts it is the caller's table.
void DeclareDefinitionClasses(Host::ClassTable& classes) {
    ClassTable table(classes);
    DeclareDefinitions(table);
    DeclareLocalization(table);
}

} // namespace Assets::Scripts
