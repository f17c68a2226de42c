#pragma once

namespace Host {
class ClassTable;
}

namespace Assets::Scripts {

class ClassTable;

// Every game class that content may name or machines and in-ports call by name, the definitions assets
// apart; the start-up calls it once per engine. Folders are listed so that every base is declared before the
// classes derived from it.
void DeclareGameClasses(Host::ClassTable& classes);
// The definitions assets, under their class names (the language list among them).
void DeclareDefinitionClasses(Host::ClassTable& classes);

// One list per source folder of classes, next to them in its Declarations.cpp.
void DeclareUtils(ClassTable& table);
void DeclareShared(ClassTable& table);
void DeclareCore(ClassTable& table);
void DeclareCoreCommon(ClassTable& table);
void DeclareShell(ClassTable& table);
void DeclareCamera(ClassTable& table);
void DeclareMusic(ClassTable& table);
void DeclareInput(ClassTable& table);
void DeclareUiCommon(ClassTable& table);
void DeclareUi(ClassTable& table);
void DeclareUiGame(ClassTable& table);
void DeclareUiPause(ClassTable& table);
void DeclareUiLayout(ClassTable& table);
void DeclareUiLevelSelect(ClassTable& table);
void DeclareUiChipReader(ClassTable& table);
void DeclareUiCloud(ClassTable& table);
void DeclareUiAccount(ClassTable& table);
void DeclareUiMenus(ClassTable& table);
void DeclareUiWidgets(ClassTable& table);
void DeclareUiComics(ClassTable& table);
void DeclareUiInputSetup(ClassTable& table);
void DeclareModelsCommon(ClassTable& table);
void DeclarePorts(ClassTable& table);
void DeclareGameplay(ClassTable& table);
void DeclareHeroMisc(ClassTable& table);
void DeclareCollected(ClassTable& table);
void DeclareStatic(ClassTable& table);
void DeclareStaticInteractive(ClassTable& table);
void DeclarePortals(ClassTable& table);
void DeclareMobs(ClassTable& table);
void DeclareBullets(ClassTable& table);
void DeclareLogicGates(ClassTable& table);
void DeclareLogicTiming(ClassTable& table);
void DeclareActions(ClassTable& table);
void DeclareLogicProgress(ClassTable& table);
void DeclareDevTools(ClassTable& table);
void DeclareViews(ClassTable& table);
void DeclareStaticHazards(ClassTable& table);
void DeclareStaticProps(ClassTable& table);
void DeclareEffects(ClassTable& table);
void DeclareStaticBricks(ClassTable& table);
void DeclareStaticLamps(ClassTable& table);
void DeclareStaticPreviews(ClassTable& table);
void DeclareStaticFillers(ClassTable& table);
void DeclareStaticTriggers(ClassTable& table);
void DeclareStaticObservers(ClassTable& table);
void DeclareStaticTubes(ClassTable& table);
void DeclareStaticTraps(ClassTable& table);
void DeclareStaticMechanisms(ClassTable& table);
void DeclareStaticGuides(ClassTable& table);
void DeclareSpawners(ClassTable& table);
void DeclareStaticTurrets(ClassTable& table);
void DeclareLevelsLogic(ClassTable& table);
void DeclareDefinitions(ClassTable& table);
void DeclareLocalization(ClassTable& table);

} // namespace Assets::Scripts
