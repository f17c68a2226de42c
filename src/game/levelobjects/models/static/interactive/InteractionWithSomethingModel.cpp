/*
 * Ties the hero's interaction trigger to the enabled time of the model and lists the model's
 * members for the class table. The trigger exists from enable to disable, whatever the on and off
 * signals say, because those change a flag and not the trigger.
 */
#include "game/levelobjects/models/static/interactive/InteractionWithSomethingModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

void InteractionWithSomethingModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mTrigger.Create(*this, *this);
}

// Undoes OnManagedEnable in reverse: the trigger goes while the base part is still enabled.
void InteractionWithSomethingModel::OnManagedDisable() {
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

// mInteract is not listed, so its starting value comes from the initializer in the class.
void InteractionWithSomethingModel::Declare(ClassTable& table) {
    table.Class<InteractionWithSomethingModel, Common::PositionedModel>("InteractionWithSomethingModel")
        .Field("InteractOnPort", &InteractionWithSomethingModel::InteractOnPort)
        .Field("InteractOffPort", &InteractionWithSomethingModel::InteractOffPort)
        .Field("OutPort", &InteractionWithSomethingModel::OutPort)
        .Field("mLabel", &InteractionWithSomethingModel::mLabel)
        .Field("InteractionAnchor", &InteractionWithSomethingModel::InteractionAnchor)
        .Port("OnHighInteractOnPort", &InteractionWithSomethingModel::OnHighInteractOnPort)
        .Port("OnHighInteractOffPort", &InteractionWithSomethingModel::OnHighInteractOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
