/*
 * Gives a quest item an optional landing strategy and hands it a starting speed. The class table
 * switches the strategy through a yes-or-no property, and it must be on before Initialization for
 * a speed to reach it.
 */
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/levelobjects/models/common/IInitialSpeedData.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/strategies/ItemLandingStandardStrategy.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// Constructor and destructor are defined here, where the strategy's full type is included, because
// unique_ptr needs it to delete the object.
QuestItemMapItemModel::QuestItemMapItemModel() = default;

QuestItemMapItemModel::~QuestItemMapItemModel() = default;

void QuestItemMapItemModel::SetHasStrategy(bool value) {
    if (!value) {
        mStrategy.reset();
    } else if (!mStrategy) {
        // Reached just when there is no strategy yet, so a repeated true keeps the present one and
        // any speed already given to it.
        mStrategy = std::make_unique<Strategies::ItemLandingStandardStrategy>();
        // A plain pointer back is enough, since the item owns the strategy.
        mStrategy->Model = this;
    }
}

void QuestItemMapItemModel::Initialization(Common::InitializationData& data) {
    CollectibleModel::Initialization(data);
    // Data that carries no initial speed, or an item without a strategy, is passed over silently.
    if (auto* speed = dynamic_cast<Common::IInitialSpeedData*>(&data); speed != nullptr && mStrategy)
        mStrategy->AddLocalSpeed(speed->GetLocalSpeed());
}

void QuestItemMapItemModel::Declare(ClassTable& table) {
    table.Class<QuestItemMapItemModel, CollectibleModel>("QuestItemMapItemModel")
        .Field("mId", &QuestItemMapItemModel::mId)
        .Property("Strategy", &QuestItemMapItemModel::HasStrategy, &QuestItemMapItemModel::SetHasStrategy);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected
