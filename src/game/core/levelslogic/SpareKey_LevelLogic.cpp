/*
 * Runs one room in which a first walk out of the entrance plays a short camera tour and a spoken
 * line. Enabling registers the door listener, then picks the start: the door port in ordinary
 * play, or the base class's start-menu path on the application's first start. The tour records its
 * quest as its last step, and the door listener reads that quest to decide whether to play it.
 */
#include "game/core/levelslogic/SpareKey_LevelLogic.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::LevelsLogic {

namespace {

namespace Progress = CMDefines::Progress;

// The hero's comment on the bridge: "SpareKey_LevelLogic.FirstEnter[0]".
constexpr Nodus::GuidEx FirstEnterText = FixedGuid("7745979156e9ed4eaaf1f118923e3b45");

} // namespace

void SpareKey_LevelLogic::OnManagedEnable() {
    RootLevelLogic::OnManagedEnable();
    if (Door == nullptr) throw Nodus::NullReferenceException();
    // The quest is tested at each signal, not at registration, so once the introduction is
    // recorded later walks start nothing. Registering before SetDoorOrCutScene means a signal
    // raised by the start itself is heard.
    ListenTo(Door->WentOutPort, [this] {
        if (!Game().Progress().IsQuestCompleted(Progress::Part2::BackupKey::Intro))
            StartScene("FirstEnter", FirstEnter());
    });
    SetDoorOrCutScene();
}

void SpareKey_LevelLogic::OnManagedDisable() {
    StopAllRoutines();
    StopListening();
}

void SpareKey_LevelLogic::SetDoorOrCutScene() {
    if (StartLevel == nullptr) throw Nodus::NullReferenceException();
    if (!Game().Progress().IsFirstStart()) {
        if (StartLevel->DoorPort == nullptr) throw Nodus::NullReferenceException();
        StartLevel->DoorPort->Execute();
        return;
    }
    StartUnderStartMenu(StartLevel, Hero.get(), AnchorPointOfHeroStartup);
}

// The fixed waits add up to 1 + 2 + 2.5 + 0.5 = 6 s of game time before the hero speaks.
Host::Routine SpareKey_LevelLogic::FirstEnter() {
    InputOff();
    BeginCustomInteraction(Hero.get());
    SetViewModeDialog();
    co_await Wait(1.0f);

    CameraResetAccumulatedParams(true);
    // If the key object is already gone, this look falls back to the hero and the tour goes on.
    CameraLookAt(Key, true);
    co_await Wait(2.0f);

    CameraLookAt(BridgeDestroyLookAnchor, true);
    co_await Wait(2.5f);

    ResetCameraLookAt(true);
    co_await Wait(0.5f);

    co_await ShowDialog(Hero.get(), FirstEnterText);

    SetViewModeGame();
    EndCustomInteraction(Hero.get());
    InputOn();
    // Recorded last, so a tour dropped halfway leaves the quest open and plays again on the next
    // walk out.
    Game().Progress().CompleteQuest(Progress::Part2::BackupKey::Intro);
}

void SpareKey_LevelLogic::Declare(ClassTable& table) {
    table.Class<SpareKey_LevelLogic, RootLevelLogic>("SpareKey_LevelLogic")
        .Field("Hero", &SpareKey_LevelLogic::Hero)
        .Field("Key", &SpareKey_LevelLogic::Key)
        .Field("BridgeDestroyLookAnchor", &SpareKey_LevelLogic::BridgeDestroyLookAnchor)
        .Field("StartLevel", &SpareKey_LevelLogic::StartLevel)
        .Field("AnchorPointOfHeroStartup", &SpareKey_LevelLogic::AnchorPointOfHeroStartup)
        .Field("Door", &SpareKey_LevelLogic::Door);
}

} // namespace Assets::Scripts::Core::LevelsLogic
