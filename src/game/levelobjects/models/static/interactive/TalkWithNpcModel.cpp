/*
 * Runs the conversation spot: enabling creates an interaction trigger for the model, disabling
 * destroys it, and moving the model moves the trigger body too. Activity is the scene object's own
 * flag, so no copy is kept here.
 */
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/physics/PxBody.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

void TalkWithNpcModel::SetPosition(const Nodus::Vector2f& position) {
    PositionedModel::SetPosition(position);
    // The trigger may have no body yet, as when the position is set before enabling.
    if (mTrigger.Body() != nullptr) mTrigger.Body()->SetPosition(Position());
}

bool TalkWithNpcModel::CanInteract() {
    // The std::function tests false when empty; the quest in the pair's second half is not
    // checked.
    return sceneObject().activeSelf() && static_cast<bool>(DialogProcess.first);
}

void TalkWithNpcModel::SetActive(bool value) {
    sceneObject().SetActive(value);
}

bool TalkWithNpcModel::GetActive() const {
    return sceneObject().activeSelf();
}

void TalkWithNpcModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mTrigger.Create(*this, *this);
}

void TalkWithNpcModel::OnManagedDisable() {
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

void TalkWithNpcModel::Declare(ClassTable& table) {
    table.Class<TalkWithNpcModel, Common::PositionedModel>("TalkWithNpcModel")
        .Field("InteractionAnchor", &TalkWithNpcModel::InteractionAnchor);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
