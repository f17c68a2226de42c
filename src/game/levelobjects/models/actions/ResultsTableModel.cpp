#include "game/levelobjects/models/actions/ResultsTableModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/game/UIGameSuccessPanel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Actions {

namespace {

Core::Gameplay::Level& LevelOf(const Common::Model& block) {
    if (block.Level() == nullptr) throw Nodus::NullReferenceException();
    return *block.Level();
}

HeroMisc::HeroModel& HeroOf(const Common::Model& block) {
    HeroMisc::HeroModel* hero = LevelOf(block).Hero();
    if (hero == nullptr) throw Nodus::NullReferenceException();
    return *hero;
}

} // namespace

void ResultsTableModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mStatistics.StartedLevel(LevelOf(*this), HeroOf(*this));
}

void ResultsTableModel::OnManagedDisable() {
    StopRoutine(mSequence);
    CloseScreen();
    PositionedModel::OnManagedDisable();
}

void ResultsTableModel::OnHighInPort() {
    if (mInteractionUI) return;
    mSequence = StartRoutine(ResultsSequence());
}

Host::Routine ResultsTableModel::ResultsSequence() {
    if (mInteractionUI) co_return;
    Core::Gameplay::Level& level = LevelOf(*this);
    mStatistics.FinishedLevel(level, HeroOf(*this));
    mResult = false;
    mRepeat = false;
    if (InteractionUITemplate == nullptr) throw Nodus::NullReferenceException();
    Core::UI::UIController* interface = level.Services().Interface.get();
    if (interface == nullptr) throw Nodus::NullReferenceException();

    Core::UI::UIGameSuccessPanel* screen = Host::Instantiate(*InteractionUITemplate);
    mInteractionUI = screen;
    screen->SetOwner(level.UIPart());
    mHomeClick = screen->OnHomeClick.Subscribe([this](Core::UI::UIGameSuccessPanel*) { mResult = true; });
    mRepeatClick = screen->OnRepeatClick.Subscribe([this](Core::UI::UIGameSuccessPanel*) {
        mResult = true;
        mRepeat = true;
    });
    interface->ShowPopup(screen, nullptr);

    // Asked once per frame, on one wait for the whole time the screen is open.
    co_await Host::WaitUntil{[this] { return mResult; }};

    CloseScreen();
    if (mRepeat)
        level.RepeatWhenLevelIsCompleted();
    else
        Logic::Raise(HidePort);
}

void ResultsTableModel::CloseScreen() {
    Core::UI::UIGameSuccessPanel* screen = mInteractionUI.get();
    mInteractionUI.reset();
    mHomeClick.Reset();
    mRepeatClick.Reset();
    if (screen == nullptr) return;
    // A level that is ending has taken its screens off the interface already.
    Core::UI::UIController* interface = Level() != nullptr ? Level()->Services().Interface.get() : nullptr;
    if (interface != nullptr) {
        const std::vector<Core::UI::UIPanel*> popups = interface->Popups();
        if (std::find(popups.begin(), popups.end(), screen) != popups.end()) interface->ReturnToPreviousPanel(nullptr);
    }
    Host::Destroy(&screen->sceneObject());
}

void ResultsTableModel::Declare(ClassTable& table) {
    table.Class<ResultsTableModel, Common::PositionedModel>("ResultsTableModel")
        .Field("mLabel", &ResultsTableModel::mLabel)
        .Field("ShowPort", &ResultsTableModel::ShowPort)
        .Field("HidePort", &ResultsTableModel::HidePort)
        .Field("InteractionUITemplate", &ResultsTableModel::InteractionUITemplate)
        .Port("OnHighInPort", &ResultsTableModel::OnHighInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Actions
