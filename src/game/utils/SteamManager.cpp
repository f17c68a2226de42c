/*
 * Registers the component class and its two fields in the class table, binding each name to its
 * member.
 */
#include "game/utils/SteamManager.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Steam {

void SteamManager::Declare(Scripts::ClassTable& table) {
    table.Class<SteamManager>("SteamManager")
        .Field("AppId", &SteamManager::AppId)
        .Field("Texture", &SteamManager::Texture);
}

} // namespace Assets::Steam
