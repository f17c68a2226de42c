#include "game/levelobjects/models/common/StrategyFlipModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

StrategyFlipModel::StrategyFlipModel() = default;

StrategyFlipModel::~StrategyFlipModel() = default;

void StrategyFlipModel::SetOrientation(const Nodus::Orientation2& orientation) {
    PhysicalModel::SetOrientation(orientation);
    if (mStrategy) mStrategy->ChangeOrientation(Orientation());
}

void StrategyFlipModel::OnManagedEnable() {
    PhysicalModel::OnManagedEnable();
    mStrategy = std::make_unique<Strategies::ManagedObjectBehaviorStrategyFlip>(*this);
}

void StrategyFlipModel::OnManagedDisable() {
    if (mStrategy) mStrategy->OnManagedDisable();
    mStrategy.reset();
    PhysicalModel::OnManagedDisable();
}

void StrategyFlipModel::Declare(ClassTable& table) {
    table.Class<StrategyFlipModel, PhysicalModel>("StrategyFlipModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
