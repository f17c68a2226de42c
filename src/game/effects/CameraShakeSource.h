#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::Effects {

// A blow that shakes the camera from the position of the transform it follows: every receiver of its game
// feels it, less the farther that position lies from the point the camera looks at. A machine's view
// activates it at each step or blow.
class CameraShakeSource : public Host::SceneComponent {
public:
    // Editor-set, with these defaults: beyond Distance nothing is felt; Amount is the strongest turn of the
    // camera in degrees, falling by Attenuation degrees a second.
    float Distance = 5.0f;
    float Amount = 0.4f;
    float Duration = 1.5f;
    float Attenuation = 0.4f;

    // Follows the transform given and switches itself off until the first blow.
    void ManagedEnable(Host::Transform& source);
    // Switches itself on, starts its timer and starts or restarts its shake on every receiver of its game.
    void Activate();

    // None before ManagedEnable and once the followed object is gone.
    Host::Transform* Source() const;
    float Timer() const { return mTimer; }
    float CurrentDuration() const { return mCurrentDuration; }
    int Activations() const { return mActivations; }

    static void Declare(ClassTable& table);

protected:
    // Once its shake has run its time it switches itself off and leaves the receivers' records to run out.
    void Update() override;

private:
    Core::GameContext* Game();

    Host::Transform* mSource = nullptr;
    // Watched: the followed transform may go before the source does.
    Host::Ref<Host::SceneObject> mSourceObject;
    Core::GameContext* mGame = nullptr;
    bool mGameLooked = false;
    float mTimer = 0.0f;
    float mCurrentDuration = 0.0f;
    int mActivations = 0;
};

} // namespace Assets::Scripts::Effects
