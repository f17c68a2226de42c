/*
 * Builds bricks whose solid shape is smaller than the brick: on enable each editor area becomes a
 * body of its own, and on disable those bodies go before the base is disabled. The chipped brick
 * has three areas, while the dash and dot bricks share a template with one.
 */
#include "game/levelobjects/models/static/bricks/PartBrickModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/static/props/SceneryBodies.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

namespace {

// Returns a copy of the bounds, so changing the area later does not reach a body already made. A
// null area throws here instead of being read.
Nodus::Bounds2f AreaOf(const Utils::BoundsRect* rect) {
    if (rect == nullptr) throw Nodus::NullReferenceException();
    return *rect;
}

} // namespace

void ChippedBrickModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mPart1 = CreateSceneryBody(*this, AreaOf(Rect1));
    mPart2 = CreateSceneryBody(*this, AreaOf(Rect2));
    mPart3 = CreateSceneryBody(*this, AreaOf(Rect3));
}

void ChippedBrickModel::OnManagedDisable() {
    DestroySceneryBody(*this, mPart1);
    DestroySceneryBody(*this, mPart2);
    DestroySceneryBody(*this, mPart3);
    Primary::OnManagedDisable();
}

void ChippedBrickModel::Declare(ClassTable& table) {
    table.Class<ChippedBrickModel, Common::PositionedModel>("ChippedBrickModel")
        .Field("Rect1", &ChippedBrickModel::Rect1)
        .Field("Rect2", &ChippedBrickModel::Rect2)
        .Field("Rect3", &ChippedBrickModel::Rect3);
}

template <class Self> void OnePartBrick<Self>::OnManagedEnable() {
    Common::Primary<Common::PositionedModel>::OnManagedEnable();
    mPart1 = CreateSceneryBody(*this, AreaOf(Rect1));
}

template <class Self> void OnePartBrick<Self>::OnManagedDisable() {
    DestroySceneryBody(*this, mPart1);
    Common::Primary<Common::PositionedModel>::OnManagedDisable();
}

// The template's methods are defined in this file and only declared in the header, so other files
// can link to them only through these instantiations. A further one-part brick needs its own line.
template class OnePartBrick<DashBrickModel>;
template class OnePartBrick<DotBrickModel>;

void DashBrickModel::Declare(ClassTable& table) {
    table.Class<DashBrickModel, Common::PositionedModel>("DashBrickModel")
        .Field("Rect1", &DashBrickModel::Rect1);
}

void DotBrickModel::Declare(ClassTable& table) {
    table.Class<DotBrickModel, Common::PositionedModel>("DotBrickModel")
        .Field("Rect1", &DotBrickModel::Rect1);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
