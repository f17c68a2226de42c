/*
 * Turns the first contact or port signal of a run into a recorded secret. Enabling hooks the
 * trigger's begin event to Activate, which marks the run flag, tells the progress, then fires the
 * Found port and the event, so listeners run when the progress has already been told.
 */
#include "game/levelobjects/models/static/SecretModel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void SecretModel::Activate() {
    // Both must hold to stop here: if the progress has lost the key, the next touch records and
    // signals again; after re-enabling, a secret already held signals once more.
    if (mFound && Game().Progress().IsSecretFound(mVariableName)) return;
    mFound = true;
    Game().Progress().SecretFound(mVariableName);
    if (FoundPort != nullptr) FoundPort->Execute();
    OnSecretFirstFound.Raise();
}

Nodus::Vector2f SecretModel::GetWholeSize() const {
    const Nodus::Bounds2f box = LocalBounds();
    return {box.Width(), box.Height()};
}

void SecretModel::SetWholeSize(const Nodus::Vector2f& size) {
    if (Rect == nullptr) throw Nodus::NullReferenceException();
    // The minimum corner stays put: MinX -1 and width 3 give MaxX 2.
    Rect->SetMaxX(Rect->MinX() + size.X);
    Rect->SetMaxY(Rect->MinY() + size.Y);
}

void SecretModel::FirstInitializationInEditor() {
    // An existing key is kept, because the progress is asked by it.
    if (mVariableName == Nodus::GuidEx::Empty) mVariableName = Nodus::GuidEx::NewGuid();
    mExternalLabels = {"Hero"};
}

void SecretModel::OnManagedEnable() {
    mFound = false;
    SimpleTriggerModel::OnManagedEnable();
    mBegin = OnBegin.Subscribe([this](SimpleTriggerModel*, Nodus::Physics::PxBody*) { Activate(); });
}

void SecretModel::OnManagedDisable() {
    // Dropped before the base shuts the trigger down, so Activate can no longer be reached from
    // it.
    mBegin.Reset();
    SimpleTriggerModel::OnManagedDisable();
}

void SecretModel::Declare(ClassTable& table) {
    table.Class<SecretModel, SimpleTriggerModel>("SecretModel")
        .Field("mVariableName", &SecretModel::mVariableName)
        .Field("ActivatePort", &SecretModel::ActivatePort)
        .Field("OnPort", &SecretModel::OnPort)
        .Field("OffPort", &SecretModel::OffPort)
        .Field("FoundPort", &SecretModel::FoundPort)
        .Port("OnHighActivatePort", &SecretModel::OnHighActivatePort)
        .Port("OnHighOnPort", &SecretModel::OnHighOnPort)
        .Port("OnHighOffPort", &SecretModel::OnHighOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
