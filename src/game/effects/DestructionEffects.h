#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Vector2f.h"

namespace Assets::Scripts::Effects {

// The acid, rust and radiation look of a thing falling apart: off until it is activated at a point.
class DissolveDestructionEffect : public Host::SceneComponent {
public:
    void ManagedOnEnable() { mActive = false; }
    void Activate(const Nodus::Vector2f& point);

    bool IsActive() const { return mActive; }
    const Nodus::Vector2f& Point() const { return mPoint; }

    static void Declare(ClassTable& table);

private:
    bool mActive = false;
    Nodus::Vector2f mPoint;
};

// Fire's look of a thing falling apart, from a point.
class MeltingDestructionEffect : public Host::SceneComponent {
public:
    void Activate(const Nodus::Vector2f& point);

    bool IsActive() const { return mActive; }
    const Nodus::Vector2f& Point() const { return mPoint; }

    static void Declare(ClassTable& table);

private:
    bool mActive = false;
    Nodus::Vector2f mPoint;
};

// Fragments flying from a made copy: the particle systems under the effect start after the delay.
class FragmentsFromExplosionEffect : public Host::SceneComponent {
public:
    void Activate(float delay);
    bool Started() const { return mStarted; }

    static void Declare(ClassTable& table);

private:
    Host::Routine StartAfter(float delay);
    void StartNow();

    bool mStarted = false;
};

// A death's look that covers the figure and lets it fall away whole over a length: the virus and the
// electricity kinds. For now it keeps what it was started on.
class SkinFallDestructionEffect : public Host::SceneComponent {
public:
    void Activate(Host::SceneObject& rootObject, float length);

    // How many times it was started, and on what with which length the last time.
    int Activations() const { return mActivations; }
    const Host::SceneObject* Root() const { return mRoot; }
    float Length() const { return mLength; }

private:
    int mActivations = 0;
    Host::SceneObject* mRoot = nullptr;
    float mLength = 0.0f;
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
