#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

Core::UI::UIHeroInteraction* LevelSelectorModel::GetInteractionInterface(const void*) {
    if (InteractionUITemplate == nullptr) throw Nodus::NullReferenceException();
    mUIInstance = Host::Instantiate(*InteractionUITemplate);
    mUIInstance->Selector = this;
    return mUIInstance;
}

void LevelSelectorModel::ReturnInteractionInterface(Core::UI::UIHeroInteraction* panel) {
    if (auto* selector = dynamic_cast<Core::UI::UILevelSelectorPanel*>(panel)) selector->Selector = nullptr;
    if (panel != nullptr) Host::Destroy(&panel->sceneObject());
    mUIInstance = nullptr;
}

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
        .Field("InteractionUITemplate", &LevelSelectorModel::InteractionUITemplate)
        .Port("OnHighOnPort", &LevelSelectorModel::OnHighOnPort)
        .Port("OnHighOffPort", &LevelSelectorModel::OnHighOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
