#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

// The interface root's full-screen fade: darkness from 0 (clear) to 1 (black), shown as the alpha of a
// full-screen overlay. Fades move at ChangingSpeed darkness units per second of clamped unscaled time, so
// they run while the game is paused.
class UIDarknessEffect : public Host::SceneComponent {
public:
    static constexpr float DefaultChangingSpeed = 0.5f;

    // Template-set: the overlay that shows the darkness; switched on by a fade to dark, off once clear
    // again.
    Host::SceneObject* Overlay = nullptr;

    float Darkness() const { return mDarkness; }
    bool IsFading() const { return mFading; }

    float ChangingSpeed() const { return mChangingSpeed; }
    // A speed of 0 or less (or none at all) fails with ArgumentException.
    void SetChangingSpeed(float value);

    // The speed that reaches full darkness in that many seconds; 0 when it is fully dark already.
    float CalculateDarknessSpeed(float desiredTime) const;
    // Seconds a fade to full darkness still takes at the current speed.
    float CalculateDarknessRestTime() const;
    // Seconds a fade back to clear still takes at the current speed.
    float CalculateBackToLightRestTime() const;

    // Fades to full darkness, or without smoothing is dark at once.
    void PlungeIntoDarkness(bool smooth = true);
    // Fades back to clear after two frames, or without smoothing is clear at once with the overlay off.
    void BackToTheLight(bool smooth = true);

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void SetOverlay(bool visible);

    float mDarkness = 0.0f;
    float mChangingSpeed = DefaultChangingSpeed;
    float mTarget = 0.0f;
    int mFramesToWait = 0;
    bool mFading = false;
};

} // namespace Assets::Scripts::Core::UI
