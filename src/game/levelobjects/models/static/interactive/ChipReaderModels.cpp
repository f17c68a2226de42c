#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

void ChipReaderModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mTrigger.Create(*this, *this);
}

void ChipReaderModel::OnManagedDisable() {
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

void ChipReaderModel::Declare(ClassTable& table) {
    table.Class<ChipReaderModel, Common::PositionedModel>("ChipReaderModel")
        .Field("InsertedPort", &ChipReaderModel::InsertedPort)
        .Field("InteractionAnchor", &ChipReaderModel::InteractionAnchor);
}

void StoryChipReaderModel::Declare(ClassTable& table) {
    table.Class<StoryChipReaderModel, ChipReaderModel>("StoryChipReaderModel");
}

void CodeChipReaderModel::Declare(ClassTable& table) {
    table.Class<CodeChipReaderModel, ChipReaderModel>("CodeChipReaderModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
