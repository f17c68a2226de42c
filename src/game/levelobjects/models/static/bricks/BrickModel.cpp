/*
 * Registers the brick classes in the class table, three of them through one shared template
 * because they offer the same editor field.
 */
#include "game/levelobjects/models/static/bricks/BrickModel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

namespace {

// T inherits mDisablePhysics from SwitchableBrick. The table is given PhysicalModel as the base,
// so that template layer does not appear in it.
template <class T> void DeclareBrick(ClassTable& table, const char* name) {
    table.Class<T, Common::PhysicalModel>(name).Field("mDisablePhysics", &T::mDisablePhysics);
}

} // namespace

void BrickModel::Declare(ClassTable& table) {
    DeclareBrick<BrickModel>(table, "BrickModel");
}

void SecretBrick1Model::Declare(ClassTable& table) {
    DeclareBrick<SecretBrick1Model>(table, "SecretBrick1Model");
}

void SecretBrick2Model::Declare(ClassTable& table) {
    DeclareBrick<SecretBrick2Model>(table, "SecretBrick2Model");
}

void CrackedBrickModel::Declare(ClassTable& table) {
    // Has no mDisablePhysics, so DeclareBrick would not compile for it.
    table.Class<CrackedBrickModel, Common::PhysicalModel>("CrackedBrickModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
