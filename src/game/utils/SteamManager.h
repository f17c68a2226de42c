#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Steam {

// Placed in scenes for the desktop store; it keeps its editor-set values and does nothing with them.
class SteamManager : public Host::SceneComponent {
public:
    std::uint32_t AppId = 0;
    // An image of the store page.
    Host::Asset* Texture = nullptr;

    static void Declare(Scripts::ClassTable& table);

protected:
    void Start() override {}
    void Update() override {}
    void OnDestroy() override {}
};

} // namespace Assets::Steam
