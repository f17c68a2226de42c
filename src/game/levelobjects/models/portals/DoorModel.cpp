/*
 * Adds to the portal's task-driven opening and closing what a door needs: an active switch that
 * gates its ports, a destination, and interaction triggers and panels for the hero. Level doors
 * lend a results panel, while the hub door lends a level selector and tracks which levels are
 * open. Lent panels and triggers are given back on disable, before the base class shuts down.
 */
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/gameplay/ILentPanel.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Portals {

// An opened door with a task still queued, such as a close waiting its turn, refuses interaction
// until the queue is empty.
bool DoorModel::CanInteract() {
    return mState == PortalStates::Opened && mHardwareTasksQueue.empty();
}

// Going back into play only sets the flag and rebuilds dependencies; the door stays closed until
// something opens it.
void DoorModel::SetActive(bool active) {
    mActive = active;
    if (!active) {
        // A stroke under way would otherwise carry the door back into play.
        ClearQueue();
        ResetClosed();
        DestroyTrigger();
    }
    // Runs for both directions and after the flag is set, so dependents see the new value.
    RebuildDependencies();
}

Core::Gameplay::Level* DoorModel::Owner() const {
    return Level();
}

// A custom destination wins only while its flag is set; otherwise the current hub is looked up at
// each call, so the answer follows progress.
Nodus::GuidEx DoorModel::GetDestinationLevel() const {
    return mUseCustomDestination ? mCustomDestination : Game().Progress().GetCurrentHub();
}

void DoorModel::Enter(Common::Model* model, Nodus::Object*) {
    Raise(EnteredPort);
    OnSomethingEnter.Raise(model);
}

// A signal that arrives while the door is out of play is dropped, not remembered: opening it then
// and activating it later leaves it closed. The close and change ports follow the same rule.
void DoorModel::OnHighOpenPort() {
    if (mActive) PortalModel::OnHighOpenPort();
}

void DoorModel::OnHighClosePort() {
    if (mActive) PortalModel::OnHighClosePort();
}

void DoorModel::OnHighChangePort() {
    if (mActive) PortalModel::OnHighChangePort();
}

PortalModel::TaskPtr DoorModel::InnerBuildCloseTask() {
    // Something in the door: open fully, wait until it has gone, then close again.
    return MakeCloseTask(true);
}

void DoorModel::OnManagedEnable() {
    PortalModel::OnManagedEnable();
    // The door joins the step list for as long as it is enabled, in play or not, because its
    // queued tasks advance in StepLogic.
    AddFixedUpdateToList();
}

void DoorModel::OnManagedDisable() {
    DestroyTrigger();
    RemoveUpdateFromList();
    PortalModel::OnManagedDisable();
}

void DoorModel::ManagedFixedUpdate() {
    StepLogic();
}

void DoorModel::Declare(ClassTable& table) {
    table.Class<DoorModel, PortalModel>("DoorModel")
        .Field("mDoor", &DoorModel::mDoor)
        .Field("mUseCustomDestination", &DoorModel::mUseCustomDestination)
        .Field("mCustomDestination", &DoorModel::mCustomDestination)
        .Field("mPassThrough", &DoorModel::mPassThrough)
        .Field("InteractionAnchor", &DoorModel::InteractionAnchor)
        .Field("EnteredPort", &DoorModel::EnteredPort)
        .Field("OnLampPort", &DoorModel::OnLampPort)
        .Field("OffLampPort", &DoorModel::OffLampPort)
        .Port("OnHighOnLampPort", &DoorModel::OnHighOnLampPort)
        .Port("OnHighOffLampPort", &DoorModel::OnHighOffLampPort);
}

void CustomDoorModel::Declare(ClassTable& table) {
    table.Class<CustomDoorModel, DoorModel>("CustomDoorModel");
}

// Throws when no template is set. The instance is kept as well as returned, so that a disable can
// take back a panel still on loan.
Core::Gameplay::ILentPanel* LevelDoorModel::GetInteractionInterface(const void*) {
    if (InteractionUITemplate == nullptr) throw Nodus::NullReferenceException();
    mUIInstance = Core::Gameplay::InstantiatePanel(*InteractionUITemplate);
    // The handler captures this door, so the subscription is held in a member and must be reset
    // before the panel or the door goes.
    mHomeClick =
        mUIInstance->HomeClickEvent().Subscribe([this](Core::UI::UIGameSuccessPanel*) { Panel_HomeClick(); });
    mHide = mUIInstance->HideEvent().Subscribe([](Core::UI::UIPanel*) {});
    return mUIInstance;
}

void LevelDoorModel::ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) {
    // Subscriptions are dropped before the panel is destroyed, so no click can reach the door
    // during teardown.
    mHomeClick.Reset();
    mHide.Reset();
    Core::Gameplay::DestroyPanel(panel);
    mUIInstance = nullptr;
}

void LevelDoorModel::OnManagedDisable() {
    // A door disabled while its panel is lent out takes the panel back itself; a null instance
    // means nothing is on loan.
    if (mUIInstance != nullptr) ReturnInteractionInterface(mUIInstance);
    DoorModel::OnManagedDisable();
}

void LevelDoorModel::Declare(ClassTable& table) {
    table.Class<LevelDoorModel, DoorModel>("LevelDoorModel")
        .Field("InteractionUITemplate", &LevelDoorModel::InteractionUITemplate);
}

void StartDoorModel::Declare(ClassTable& table) {
    table.Class<StartDoorModel, LevelDoorModel>("StartDoorModel");
}

// The show and hide ports call SetActive directly and skip the active check of the other ports,
// which is how a hidden door can be shown again.
void FinishDoorModel::Declare(ClassTable& table) {
    table.Class<FinishDoorModel, LevelDoorModel>("FinishDoorModel")
        .Field("ShowPort", &FinishDoorModel::ShowPort)
        .Field("HidePort", &FinishDoorModel::HidePort)
        .Port("OnHighShowPort", &FinishDoorModel::OnHighShowPort)
        .Port("OnHighHidePort", &FinishDoorModel::OnHighHidePort);
}

// An empty access list gives false, so the hub door refuses interaction until ChangeLevelsAccess
// has delivered at least one open level.
bool HubDoorModel::CanInteract() {
    return std::any_of(mAccessStateOfLevels.begin(), mAccessStateOfLevels.end(),
                       [](const AccessEntry& entry) { return entry.second == Core::LevelAccessState::Open; });
}

Core::Gameplay::ILentPanel* HubDoorModel::GetInteractionInterface(const void*) {
    if (InteractionUITemplate == nullptr) throw Nodus::NullReferenceException();
    // The caller hands the panel its level selector before it shows it.
    mUIInstance = Core::Gameplay::InstantiatePanel(*InteractionUITemplate);
    return mUIInstance;
}

void HubDoorModel::ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) {
    Core::Gameplay::DestroyPanel(panel);
    mUIInstance = nullptr;
}

// The outgoing trigger is destroyed before the other is created, so the two do not overlap.
// Opening passes through Offer(false) at its start and Offer(true) at its end, so the selector
// stays on offer during the stroke.
void HubDoorModel::Offer(bool door) {
    if (door) {
        mSelectorTrigger.Destroy(*this);
        CreateTrigger();
    } else {
        DestroyTrigger();
        mSelectorTrigger.Create(*this, *this);
    }
}

// Saves the choice under the same variable that OnManagedEnable reads, so it outlives a disable.
// The event comes last, when listeners can already read the new destination.
void HubDoorModel::ChangeSelectedLevel(const Nodus::GuidEx& id) {
    mCustomDestination = id;
    Game().Progress().SetGuidVariable(Core::CMDefines::LastSelectedLevelId, id,
                                                     Core::ProgressEventType::Normal,
                                                     Core::Storage::SaveType::Storage);
    OnDestinationChanged.Raise(this);
}

// Replaces the whole access list and picks a destination only if none is set. With A not open and
// B open, B is chosen; with neither open, A is, as the first entry. A destination already set is
// kept even if its level is not open.
void HubDoorModel::ChangeLevelsAccess(const std::vector<AccessEntry>& list, Core::ProgressEventType eventType) {
    mAccessStateOfLevels = list;
    mAccessChangingMode = eventType;
    const auto open = std::find_if(list.begin(), list.end(),
                                   [](const AccessEntry& entry) { return entry.second == Core::LevelAccessState::Open; });
    if (mCustomDestination == Nodus::GuidEx::Empty) {
        if (open != list.end())
            mCustomDestination = open->first;
        else if (!list.empty())
            mCustomDestination = list.front().first;
    }
    // The lamp goes on when at least one level is open and off otherwise, including for an empty
    // list; an unset port is skipped.
    if (Common::InPort* lamp = open != list.end() ? OnLampPort : OffLampPort; lamp != nullptr) lamp->Execute();
    OnAccessChanged.Raise(this);
}

void HubDoorModel::OnManagedEnable() {
    DoorModel::OnManagedEnable();
    mSelectorTrigger.Create(*this, *this);
    // Forces the custom destination so that GetDestinationLevel returns the selected level instead
    // of the current hub. The saved selection then overwrites any value set in the editor.
    mUseCustomDestination = true;
    mCustomDestination = Game().Progress().GetGuidVariable(Core::CMDefines::LastSelectedLevelId);
}

void HubDoorModel::OnManagedDisable() {
    // The base class knows only the door's own trigger, so the selector's has to be destroyed
    // here.
    mSelectorTrigger.Destroy(*this);
    if (mUIInstance != nullptr) ReturnInteractionInterface(mUIInstance);
    DoorModel::OnManagedDisable();
}

void HubDoorModel::Declare(ClassTable& table) {
    table.Class<HubDoorModel, DoorModel>("HubDoorModel")
        .Field("InteractionUITemplate", &HubDoorModel::InteractionUITemplate);
}

} // namespace Assets::Scripts::LevelObjects::Models::Portals
