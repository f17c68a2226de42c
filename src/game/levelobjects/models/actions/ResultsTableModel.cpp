/*
 * Runs the results screen as a routine that belongs to the block. A high signal starts it; it
 * completes the statistics, makes the panel, subscribes to the two clicks and waits until one of
 * them sets mResult. The click handlers do no more than set flags, and the routine acts on those
 * once it wakes. CloseScreen serves both a click and a disable, so it has to cope with no screen
 * being there.
 */
#include "game/levelobjects/models/actions/ResultsTableModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/gameplay/ILentPanel.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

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
    // Level and hero must both exist by the time the block is enabled; LevelOf and HeroOf throw
    // otherwise.
    mStatistics.StartedLevel(LevelOf(*this), HeroOf(*this));
}

void ResultsTableModel::OnManagedDisable() {
    // The routine is stopped before its screen goes, so it cannot wake afterwards and repeat the
    // level or raise HidePort.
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
    // Cleared before the new screen can be clicked: a true left over from the last showing would
    // end the wait below at once.
    mResult = false;
    mRepeat = false;
    if (InteractionUITemplate == nullptr) throw Nodus::NullReferenceException();
    Core::Gameplay::IInterfaceRoot* interface = level.Services().InterfaceRoot();
    if (interface == nullptr) throw Nodus::NullReferenceException();

    Core::Gameplay::IResultsScreen* screen = Core::Gameplay::InstantiatePanel(*InteractionUITemplate);
    mInteractionUI = screen;
    mHomeClick = screen->HomeClickEvent().Subscribe([this](Core::UI::UIGameSuccessPanel*) { mResult = true; });
    // Repeat sets both flags: mResult ends the wait and mRepeat picks the route after it. Home
    // leaves mRepeat false.
    mRepeatClick = screen->RepeatClickEvent().Subscribe([this](Core::UI::UIGameSuccessPanel*) {
        mResult = true;
        mRepeat = true;
    });
    interface->ShowLentPopup(*screen, level.InterfacePart());

    // Asked once per frame, on one wait for the whole time the screen is open.
    co_await Host::WaitUntil{[this] { return mResult; }};

    CloseScreen();
    if (mRepeat)
        level.RepeatWhenLevelIsCompleted();
    else
        Logic::Raise(HidePort);
}

void ResultsTableModel::CloseScreen() {
    // The pointer is taken before the reference is reset, because closing and destroying still
    // need it. Reference and click subscriptions are cleared ahead of the null test, so they go
    // even when no screen is left, and a second call finds nothing to do.
    Core::Gameplay::IResultsScreen* screen = mInteractionUI.get();
    mInteractionUI.reset();
    mHomeClick.Reset();
    mRepeatClick.Reset();
    if (screen == nullptr) return;
    // A level that is ending has taken its screens off the interface already.
    Core::Gameplay::IInterfaceRoot* interface =
        Level() != nullptr ? Level()->Services().InterfaceRoot() : nullptr;
    // Without an interface there is no popup to close, but the panel is still destroyed.
    if (interface != nullptr) interface->CloseLentPopup(*screen);
    Core::Gameplay::DestroyPanel(screen);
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
