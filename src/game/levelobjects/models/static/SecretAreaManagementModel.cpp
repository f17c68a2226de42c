/*
 * Turns two port signals into calls that show or hide a secret area block of the model's level.
 * Both handlers read the same pair of indices, so a model hides the block it shows unless the
 * indices change in between. Declare registers the indices with their clamping setters, not as
 * plain fields.
 */
#include "game/levelobjects/models/static/SecretAreaManagementModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Static {

namespace {

// Throws when the model has no level, so a signal that arrives without one is not silently lost.
Core::Gameplay::Level& LevelOf(const Common::Model& model) {
    if (model.Level() == nullptr) throw Nodus::NullReferenceException();
    return *model.Level();
}

} // namespace

void SecretAreaManagementModel::OnHighShowPort() {
    LevelOf(*this).ShowSecretArea(mAreaIndex, mBlockIndex);
}

void SecretAreaManagementModel::OnHighHidePort() {
    LevelOf(*this).HideSecretArea(mAreaIndex, mBlockIndex);
}

// Values out of range are moved to the nearest end, not refused: -1 becomes 0.
void SecretAreaManagementModel::SetAreaIndex(std::int32_t index) {
    mAreaIndex = std::clamp(index, 0, MaxIndex);
}

void SecretAreaManagementModel::SetBlockIndex(std::int32_t index) {
    mBlockIndex = std::clamp(index, 0, MaxIndex);
}

void SecretAreaManagementModel::Declare(ClassTable& table) {
    table.Class<SecretAreaManagementModel, Common::PositionedModel>("SecretAreaManagementModel")
        .Field("mShowPort", &SecretAreaManagementModel::mShowPort)
        .Field("mHidePort", &SecretAreaManagementModel::mHidePort)
        .Property("mAreaIndex", &SecretAreaManagementModel::GetAreaIndex, &SecretAreaManagementModel::SetAreaIndex)
        .Property("mBlockIndex", &SecretAreaManagementModel::GetBlockIndex,
                  &SecretAreaManagementModel::SetBlockIndex)
        .Port("OnHighShowPort", &SecretAreaManagementModel::OnHighShowPort)
        .Port("OnHighHidePort", &SecretAreaManagementModel::OnHighHidePort);
}

// Adds no fields or ports to those of its base.
void SecretAreaModel::Declare(ClassTable& table) {
    table.Class<SecretAreaModel, Common::PositionedModel>("SecretAreaModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
