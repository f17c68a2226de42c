#pragma once

#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Common {

// A physical object moved by a flip strategy, made at enable and dropped at disable; a turn also tells the
// strategy.
class StrategyFlipModel : public PhysicalModel {
public:
    StrategyFlipModel();
    ~StrategyFlipModel() override;

    Strategies::ManagedObjectBehaviorStrategyFlip* Strategy() const { return mStrategy.get(); }

    void SetOrientation(const Nodus::Orientation2& orientation) override;
    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Strategies::ManagedObjectBehaviorStrategyFlip> mStrategy;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
