/*
 * Runs the keyhole's small state machine. The normal insert passes through Inserting and executes
 * the signal port, while the two fast handlers jump straight to Inserted or Empty and tell only
 * the listeners of the event. Since CanInteract depends on the state alone, these handlers also
 * decide whether the hero can use the keyhole.
 */
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

void KeyholeModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    // Runs after the new group is stored, so that a rebuild that asks GetColorGroup gets the new
    // value.
    RebuildDependencies();
}

void KeyholeModel::OnHighInsertPort() {
    // Set before the port and the event, so that code run by either of them already finds
    // CanInteract false.
    mState = KeyholeInsertKeyState::Inserting;
    if (SignalPort != nullptr) SignalPort->Execute();
    OnKeyInsertStateChanged.Raise(this, KeyholeInsertKeyState::Inserting);
    // No second event follows: listeners of a normal insert hear Inserting only, yet State() gives
    // Inserted once this handler has returned.
    mState = KeyholeInsertKeyState::Inserted;
}

// Fills the keyhole without executing SignalPort, so what is wired to that port does not react.
void KeyholeModel::OnHighFastInsertPort() {
    mState = KeyholeInsertKeyState::Inserted;
    OnKeyInsertStateChanged.Raise(this, mState);
}

void KeyholeModel::OnHighFastRemovePort() {
    // With the state back at Empty, CanInteract answers true again and another key can be taken.
    mState = KeyholeInsertKeyState::Empty;
    OnKeyInsertStateChanged.Raise(this, mState);
}

void KeyholeModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mTrigger.Create(*this, *this);
}

void KeyholeModel::OnManagedDisable() {
    // Destroyed before the base part is disabled, the reverse of the order in OnManagedEnable. The
    // insert state is left alone, so a filled keyhole is still filled when enabled again.
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

void KeyholeModel::Declare(ClassTable& table) {
    table.Class<KeyholeModel, Common::PositionedModel>("KeyholeModel")
        .Field("mColorGroup", &KeyholeModel::mColorGroup)
        .Field("mFilter", &KeyholeModel::mFilter)
        .Field("mKeyId", &KeyholeModel::mKeyId)
        .Field("mLabel", &KeyholeModel::mLabel)
        .Field("InteractionAnchor", &KeyholeModel::InteractionAnchor)
        .Field("InsertPort", &KeyholeModel::InsertPort)
        .Field("FastInsertPort", &KeyholeModel::FastInsertPort)
        .Field("FastRemovePort", &KeyholeModel::FastRemovePort)
        .Field("SignalPort", &KeyholeModel::SignalPort)
        .Port("OnHighInsertPort", &KeyholeModel::OnHighInsertPort)
        .Port("OnHighFastInsertPort", &KeyholeModel::OnHighFastInsertPort)
        .Port("OnHighFastRemovePort", &KeyholeModel::OnHighFastRemovePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
