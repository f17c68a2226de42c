#pragma once

#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "nodus/base/GuidEx.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Collected {

// A quest item lying in the level. Its landing strategy, when the item has one, is set up with the item;
// the item itself only hands it the initial speed of an item made during play.
class QuestItemMapItemModel : public CollectibleModel {
public:
    QuestItemMapItemModel();
    ~QuestItemMapItemModel() override;

    Nodus::GuidEx mId;

    Strategies::ItemLandingStandardStrategy* Strategy() const { return mStrategy.get(); }
    // Gives the item a landing strategy of its own, or takes it away.
    void SetHasStrategy(bool value);
    bool HasStrategy() const { return mStrategy != nullptr; }

    // The positioned part, then an initial speed of the data to the strategy.
    void Initialization(Common::InitializationData& data) override;

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Strategies::ItemLandingStandardStrategy> mStrategy;
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
