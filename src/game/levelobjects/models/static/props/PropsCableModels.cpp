/*
 * Stores the colour and core count of cables and the offset and core count of their connectors,
 * rebuilding the dependants after each change. The two classes share the core type enum but no
 * state.
 */
#include "game/levelobjects/models/static/props/PropsCableModels.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void PropsCableModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

void PropsCableModel::SetPropsCableCoreType(PropsCableCoreType type) {
    mCoreType = type;
    RebuildDependencies();
}

// Only the members added here are listed; PropsModel is named as the base.
void PropsCableModel::Declare(ClassTable& table) {
    table.Class<PropsCableModel, PropsModel>("PropsCableModel")
        .Field("mColorGroup", &PropsCableModel::mColorGroup)
        .Field("mCoreType", &PropsCableModel::mCoreType);
}

void PropsCableConnectorModel::SetPropsWireConnectorOffsetType(PropsCableConnectorOffsetType type) {
    mOffsetType = type;
    RebuildDependencies();
}

// Changes this connector alone. A cable keeps its own mCoreType, so a joined pair has to be set on
// both sides.
void PropsCableConnectorModel::SetPropsCableCoreType(PropsCableCoreType type) {
    mCoreType = type;
    RebuildDependencies();
}

void PropsCableConnectorModel::Declare(ClassTable& table) {
    table.Class<PropsCableConnectorModel, PropsModel>("PropsCableConnectorModel")
        .Field("mOffsetType", &PropsCableConnectorModel::mOffsetType)
        .Field("mCoreType", &PropsCableConnectorModel::mCoreType);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
