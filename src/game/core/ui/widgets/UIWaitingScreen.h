#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

// A backdrop that fades in over the screen and out again on real time, catching pointer hits from its first
// use; faded out, its object is switched off.
class UIWaitingScreen : public Host::SceneComponent {
public:
    // Template-set.
    Host::Image* Background = nullptr;

    // Starts a fade to shown (active) or hidden over changeTime seconds; no time jumps to the end.
    void SetActive(bool active, float changeTime);
    bool Completed() const { return mCompleted; }
    float Visibility() const { return mVisibilityValue; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void ApplyVisibility();

    float mActiveValue = 0.5f;
    float mInactiveValue = 0.0f;
    float mVisibilityValue = 0.0f;
    bool mActiveState = false;
    float mChangeTime = 0.0f;
    bool mCompleted = true;
    bool mInitialized = false;
};

} // namespace Assets::Scripts::Core::UI
