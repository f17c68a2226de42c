#pragma once

#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Common {

// A physical object moved by a direction strategy. It keeps its own orientation, always at quarter turn 0:
// only the flip of a new orientation is kept, and the scene object's rotation is left to its view.
class StrategyDirectionModel : public PhysicalModel {
public:
    StrategyDirectionModel();
    ~StrategyDirectionModel() override;

    Strategies::ManagedObjectBehaviorStrategyDirection* Strategy() const { return mStrategy.get(); }

    Nodus::Orientation2 Orientation() const override { return mOrientation; }
    void SetOrientation(const Nodus::Orientation2& orientation) override;
    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Strategies::ManagedObjectBehaviorStrategyDirection> mStrategy;
    Nodus::Orientation2 mOrientation;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
