/*
 * Ties a cabinet to the player's progress: the fuse quest decides whether it can be used, the
 * result quest whether it comes up already restored. Otherwise enabling creates an interaction
 * trigger, and Restore later sets the flag, raises the event and fires the signal port.
 */
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

bool WiringCabinetModel::CanInteract() {
    // Progress is asked on each call, so the cabinet becomes usable once the fuse quest completes,
    // without being enabled again.
    return !mRestored && Game().Progress().IsQuestCompleted(mFuseName);
}

void WiringCabinetModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

// Changes the flag first so listeners see it; progress itself is not written here, and a repeated
// call signals again.
void WiringCabinetModel::Restore() {
    mRestored = true;
    OnRestoredStateChanged.Raise();
    if (SignalPort != nullptr) SignalPort->Execute();
}

void WiringCabinetModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    if (Game().Progress().IsQuestCompleted(mResultName)) {
        mRestored = true;
        // Leaves without creating a trigger, raising the event or firing the port, as the repair
        // was already recorded in progress.
        return;
    }
    mTrigger.Create(*this, *this);
}

void WiringCabinetModel::OnManagedDisable() {
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

void WiringCabinetModel::Declare(ClassTable& table) {
    table.Class<WiringCabinetModel, Common::PositionedModel>("WiringCabinetModel")
        .Field("mFuseName", &WiringCabinetModel::mFuseName)
        .Field("mResultName", &WiringCabinetModel::mResultName)
        .Field("mColorGroup", &WiringCabinetModel::mColorGroup)
        .Field("mLabel", &WiringCabinetModel::mLabel)
        .Field("SignalPort", &WiringCabinetModel::SignalPort)
        .Field("InteractionAnchor", &WiringCabinetModel::InteractionAnchor);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
