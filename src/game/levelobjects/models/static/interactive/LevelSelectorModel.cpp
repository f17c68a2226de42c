#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

void LevelSelectorModel::OnManagedDisable() {
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

void LevelSelectorModel::Declare(ClassTable& table) {
    table.Class<LevelSelectorModel, Common::PositionedModel>("LevelSelectorModel")
        .Field("mLabel", &LevelSelectorModel::mLabel)
        .Field("InteractionAnchor", &LevelSelectorModel::InteractionAnchor)
        .Field("EnablePort", &LevelSelectorModel::EnablePort)
        .Field("DisablePort", &LevelSelectorModel::DisablePort)
        .Field("WelcomePort", &LevelSelectorModel::WelcomePort)
        .Port("OnHighOnPort", &LevelSelectorModel::OnHighOnPort)
        .Port("OnHighOffPort", &LevelSelectorModel::OnHighOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
