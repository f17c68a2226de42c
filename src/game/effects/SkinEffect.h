#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <utility>
#include <vector>

namespace Host {
class Material;
class Renderer;
} // namespace Host

namespace Assets::Scripts::Effects {

class AudioSourceExtended;
class FragmentsFromExplosionEffect;

// An overlay drawn in its own material over every renderer of an object: a copy of each, beside it, hidden
// until the skin is shown.
class SkinEffect : public Host::SceneComponent {
public:
    Host::Material* Material = nullptr;
    AudioSourceExtended* Sound = nullptr;

    // Makes the copies; particle renderers get none. Asked again for the same root it keeps the copies it has.
    void ManagedEnable(Host::SceneObject& objectRoot);
    // Shows the copies where their sources are now, and plays the sound.
    void Activate();
    void Deactivate();

    // (copy, source), in the order found.
    const std::vector<std::pair<Host::Renderer*, Host::Renderer*>>& Clones() const { return mClones; }
    int Activations() const { return mActivations; }
    int Sounds() const { return mSounds; }
    // Copies whose renderer is on.
    int Shown() const;

    static void Declare(ClassTable& table);

private:
    bool IsClone(const Host::Renderer* renderer) const;

    Host::SceneObject* mRoot = nullptr;
    // The renderer search reuses one list, so that a second root allocates no new one.
    std::vector<Host::Renderer*> mScratch;
    std::vector<std::pair<Host::Renderer*, Host::Renderer*>> mClones;
    int mActivations = 0;
    int mSounds = 0;
};

// A death's look that covers the figure with a skin and lets it fall away whole over a length: the virus
// and the electricity kinds.
class SkinFallDestructionEffect : public Host::SceneComponent {
public:
    Host::SceneObject* SkinEffectTemplate = nullptr;
    Host::SceneObject* FallingEffectTemplate = nullptr;

    void Activate(Host::SceneObject& rootObject, float length);

    // How many times it was started, and on what with which length the last time.
    int Activations() const { return mActivations; }
    const Host::SceneObject* Root() const { return mRoot; }
    float Length() const { return mLength; }
    // The instances made by the last start; none without their templates.
    SkinEffect* Skin() const { return mSkin; }
    FragmentsFromExplosionEffect* Falling() const { return mFalling; }

    static void Declare(ClassTable& table);

private:
    int mActivations = 0;
    Host::SceneObject* mRoot = nullptr;
    float mLength = 0.0f;
    SkinEffect* mSkin = nullptr;
    FragmentsFromExplosionEffect* mFalling = nullptr;
};

class VirusDestructionEffect : public SkinFallDestructionEffect {
public:
    static void Declare(ClassTable& table);
};

class ElectricityDestructionEffect : public SkinFallDestructionEffect {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
