/*
 * Stores a props piece's colour group, rebuilds its dependants when the group is set, and
 * registers the field on top of PropsModel.
 */
#include "game/levelobjects/models/static/props/PropsModelColor.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void PropsModelColor::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    // Comes after the store, so that dependants read the new group.
    RebuildDependencies();
}

void PropsModelColor::Declare(ClassTable& table) {
    table.Class<PropsModelColor, PropsModel>("PropsModelColor")
        .Field("mColorGroup", &PropsModelColor::mColorGroup);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
