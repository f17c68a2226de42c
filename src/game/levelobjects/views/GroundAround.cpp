#include "game/levelobjects/views/GroundAround.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

#include <cstddef>

namespace Assets::Scripts::LevelObjects::Views {

void GroundAround::ShowSecret(std::int32_t area) {
    Cover(area).SetActive(false);
}

void GroundAround::HideSecret(std::int32_t area) {
    Cover(area).SetActive(true);
}

bool GroundAround::IsSecretShown(std::int32_t area) const {
    return !Cover(area).activeSelf();
}

Host::SceneObject& GroundAround::Cover(std::int32_t area) const {
    if (area < 0 || static_cast<std::size_t>(area) >= SecretCovers.size())
        throw Nodus::ArgumentOutOfRangeException();
    Host::SceneObject* cover = SecretCovers[static_cast<std::size_t>(area)];
    if (cover == nullptr) throw Nodus::NullReferenceException();
    return *cover;
}

void GroundAround::Declare(ClassTable& table) {
    table.Class<GroundAround>("GroundAround").Field("SecretCovers", &GroundAround::SecretCovers);
}

} // namespace Assets::Scripts::LevelObjects::Views
