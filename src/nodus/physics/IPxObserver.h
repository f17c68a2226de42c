#pragma once

#include "nodus/physics/PxFwd.h"

namespace Nodus {
struct Bounds2f;
struct Segment2f;
} // namespace Nodus

namespace Nodus::Physics {

// What a debug viewer, a report or a digest sees of a physics scene. A scene
// has none attached by default and then reports nothing and builds nothing.
// Every call comes on the scene's thread; an observer must not create, destroy
// or move bodies from it.
class IPxObserver {
public:
    virtual ~IPxObserver() = default;

    // Asked before every body and cast report: false skips it, so a viewer link
    // without viewers costs one call per report.
    virtual bool Watching() const = 0;

    // After the body was created and listed.
    virtual void OnBodyCreated(const PxBody& body) = 0;
    // At every direct placement: each move of a step, each push, each setter.
    virtual void OnBodyChanged(const PxBody& body) = 0;
    // While the body still holds its last values, before it ends its contacts.
    virtual void OnBodyDestroyed(const PxBody& body) = 0;
    // Casts made with their debug argument while the scene is in debug mode;
    // a ray of zero length is not reported.
    virtual void OnAreaCast(const Bounds2f& bounds) = 0;
    virtual void OnRayCast(const Segment2f& segment) = 0;
    // At the end of every working step, and when the scene's last body goes.
    virtual void OnEndFrame() = 0;
    // The scene's debug mode was switched; off also when the scene tears down.
    virtual void OnDebug(bool on) = 0;
    // At the end of every update of the scene, working or held.
    virtual void OnUpdate(bool work) = 0;
};

} // namespace Nodus::Physics
