#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Effects {

class AcidDestructionEffect;
class AudioSourceExtended;
class FragmentsFromExplosionEffect;
class LightmapSettingsCopy;
class SoundPlaylist;

// The pop of an acid bubble: its burst sounds and the object goes LifeTime seconds later.
class AcidBubbleDestructionEffect : public Host::SceneComponent {
public:
    float LifeTime = 2.0f;
    AudioSourceExtended* BurstSound = nullptr;

    void Activate();

    static void Declare(ClassTable& table);

private:
    Host::Routine RemoveAfter(float seconds);
};

// The splash of an acid drop: the playlist's next clip sounds and the object goes LifeTime seconds later.
class AcidDropDestructionEffect : public Host::SceneComponent {
public:
    float LifeTime = 2.0f;
    AudioSourceExtended* DropSound = nullptr;
    SoundPlaylist* DropPlaylist = nullptr;

    void Activate();

    static void Declare(ClassTable& table);

private:
    Host::Routine RemoveAfter(float seconds);
};

// Beside a girder block's acid look: made with its object, it has the look remove that object at its end.
class FermaAcidDestructionEffect : public Host::SceneComponent {
public:
    AcidDestructionEffect* Effect = nullptr;
    Effects::LightmapSettingsCopy* LightmapSettingsCopy = nullptr;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
};

// On a girder block's shards: they fly at once, and their object is the fragments' control object.
class FermaShardsDestructionEffect : public Host::SceneComponent {
public:
    Effects::LightmapSettingsCopy* LightmapSettingsCopy = nullptr;
    FragmentsFromExplosionEffect* Effect = nullptr;

    void ManualAwake();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
