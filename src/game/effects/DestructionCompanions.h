#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Effects {

class AcidDestructionEffect;
class AudioSourceExtended;
class FragmentsFromExplosionEffect;
class LightmapSettingsCopy;
class SoundPlaylist;

// The life of an effect shown for a while: counted by frames rather than by a routine, whose frame would be
// made at each showing; at its end the object goes, or is put away when it is kept for reuse.
class ShownForAWhile {
public:
    void Start(float seconds);
    void Keep() { mKept = true; }
    void Frame(Host::SceneObject& object, float dt);

    int Shown() const { return mShown; }
    bool Kept() const { return mKept; }

private:
    float mLeft = 0.0f;
    bool mRunning = false;
    bool mKept = false;
    int mShown = 0;
};

// The pop of an acid bubble: its burst sounds and the object goes LifeTime seconds later.
class AcidBubbleDestructionEffect : public Host::SceneComponent {
public:
    float LifeTime = 2.0f;
    AudioSourceExtended* BurstSound = nullptr;

    void Activate();
    // At the end of its life the object is put away, not removed.
    void KeepForReuse() { mLife.Keep(); }
    const ShownForAWhile& Life() const { return mLife; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    ShownForAWhile mLife;
};

// The splash of an acid drop: the playlist's next clip sounds and the object goes LifeTime seconds later.
class AcidDropDestructionEffect : public Host::SceneComponent {
public:
    float LifeTime = 2.0f;
    AudioSourceExtended* DropSound = nullptr;
    SoundPlaylist* DropPlaylist = nullptr;

    void Activate();
    // At the end of its life the object is put away, not removed.
    void KeepForReuse() { mLife.Keep(); }
    const ShownForAWhile& Life() const { return mLife; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    ShownForAWhile mLife;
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
