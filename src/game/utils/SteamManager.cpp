#include "game/utils/SteamManager.h"

#include "host/content/TypeRegistry.h"

namespace Assets::Steam {

void SteamManager::Register(Host::TypeRegistry& types) {
    types.Register<SteamManager>("SteamManager")
        .Field("AppId", &SteamManager::AppId)
        .Field("Texture", &SteamManager::Texture);
}

} // namespace Assets::Steam
