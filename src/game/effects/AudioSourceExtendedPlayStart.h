#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Effects {

class AudioSourceExtended;

// Makes a sound follow the on and off state of the object that carries it: switched on, it plays its target
// at once; switched off, it stops it at once.
class AudioSourceExtendedPlayStart : public Host::SceneComponent {
public:
    AudioSourceExtended* Target = nullptr;

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Assets::Scripts::Effects
