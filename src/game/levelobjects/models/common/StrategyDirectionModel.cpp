#include "game/levelobjects/models/common/StrategyDirectionModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyDirection.h"
#include "nodus/physics/PxBody.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

StrategyDirectionModel::StrategyDirectionModel() = default;

StrategyDirectionModel::~StrategyDirectionModel() = default;

void StrategyDirectionModel::SetOrientation(const Nodus::Orientation2& orientation) {
    mOrientation = {Nodus::Rotation2::Angle0, orientation.Flip};
    if (mBody != nullptr) mBody->SetOrientation(Orientation());
    if (mStrategy) mStrategy->ChangeOrientation(Orientation());
}

void StrategyDirectionModel::OnManagedEnable() {
    PhysicalModel::OnManagedEnable();
    mStrategy = std::make_unique<Strategies::ManagedObjectBehaviorStrategyDirection>(*this);
}

void StrategyDirectionModel::OnManagedDisable() {
    if (mStrategy) mStrategy->OnManagedDisable();
    mStrategy.reset();
    PhysicalModel::OnManagedDisable();
}

void StrategyDirectionModel::Declare(ClassTable& table) {
    table.Class<StrategyDirectionModel, PhysicalModel>("StrategyDirectionModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
